/*
 * Holds pixels on the CPU as straight RGBA bytes and converts them: from premultiplied words, from
 * premultiplied render output, through a blur, and to and from PNG. The code relies on one layout,
 * four bytes a pixel in row order with no padding, so a pixel starts at (y * width + x) * 4. The
 * blur works on a premultiplied float copy and divides alpha out again at the end. PNG reading and
 * writing go through a temporary SDL surface that is freed before the function returns.
 */
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/core/Log.h"

namespace px {

// Negative sizes become 0, so the buffer size cannot wrap round and the image is simply empty.
Image::Image(int w, int h, Color fill) : width(std::max(0, w)), height(std::max(0, h)) {
    rgba.resize(std::size_t(width) * height * 4);  // zeros: a clear image is done
    if (fill == Color{0, 0, 0, 0}) return;
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = fill.r; rgba[i + 1] = fill.g; rgba[i + 2] = fill.b; rgba[i + 3] = fill.a;
    }
}

Color Image::at(int x, int y) const {
    // Outside the image every point reads as clear, so callers may sample past the edges; set()
    // ignores such points.
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const std::size_t i = (std::size_t(y) * width + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

void Image::set(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    const std::size_t i = (std::size_t(y) * width + x) * 4;
    rgba[i] = c.r; rgba[i + 1] = c.g; rgba[i + 2] = c.b; rgba[i + 3] = c.a;
}

Image Image::fromPremultipliedArgb(const std::uint8_t* data, int w, int h, int stride) {
    Image img(w, h);
    // Whole rows at a time (a level's land runs to millions of pixels): an
    // opaque or clear pixel only changes its byte order, from ARGB in a
    // native word to R, G, B, A in memory; the partly transparent edge pixels
    // also need the division.
    static_assert(std::endian::native == std::endian::little, "pixels are reordered as little-endian words");
    const int width = img.width, height = img.height;
    std::uint8_t* out = img.rgba.data();
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride);
        for (int x = 0; x < width; ++x, out += 4) {
            const std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24;
            if (a == 0 || a == 255) {
                // Swaps red and blue, keeps alpha and green: 0xFF112233 becomes 0xFF332211, which
                // lies in memory as 11 22 33 FF.
                const std::uint32_t rgba = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
                std::memcpy(out, &rgba, 4);
                continue;
            }
            // Adding a / 2 rounds to nearest: 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128.
            // The min catches a channel larger than its alpha, which would otherwise wrap in the
            // byte.
            out[0] = std::uint8_t(std::min(255u, (((p >> 16) & 0xFF) * 255 + a / 2) / a));
            out[1] = std::uint8_t(std::min(255u, (((p >> 8) & 0xFF) * 255 + a / 2) / a));
            out[2] = std::uint8_t(std::min(255u, ((p & 0xFF) * 255 + a / 2) / a));
            out[3] = std::uint8_t(a);
        }
    }
    return img;
}

void Image::unpremultiply() {
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        const int a = rgba[i + 3];
        // Alpha 0 would divide by zero, and at 255 the division changes nothing.
        if (a == 0 || a == 255) continue;
        for (int k = 0; k < 3; ++k) rgba[i + k] = std::uint8_t(std::min(255, (rgba[i + k] * 255 + a / 2) / a));
    }
}

namespace {
// One box pass along rows (horizontal) or columns, on premultiplied floats.
void boxPass(std::vector<float>& px, int w, int h, int radius, bool horizontal) {
    if (radius <= 0) return;
    const int len = horizontal ? w : h, lines = horizontal ? h : w;
    // A copy of the line is needed because results overwrite px while the running sum still
    // subtracts original values.
    std::vector<float> line(std::size_t(len) * 4);
    const float inv = 1.0f / float(2 * radius + 1);
    for (int l = 0; l < lines; ++l) {
        auto idx = [&](int i) { return horizontal ? (std::size_t(l) * w + i) * 4 : (std::size_t(i) * w + l) * 4; };
        for (int i = 0; i < len; ++i) std::memcpy(&line[std::size_t(i) * 4], &px[idx(i)], 4 * sizeof(float));
        float sum[4] = {0, 0, 0, 0};
        // The first window is centred on pixel 0; indices past either end repeat the edge pixel,
        // so the borders do not fade.
        for (int i = -radius; i <= radius; ++i) {
            const int j = std::clamp(i, 0, len - 1);
            for (int k = 0; k < 4; ++k) sum[k] += line[std::size_t(j) * 4 + k];
        }
        for (int i = 0; i < len; ++i) {
            for (int k = 0; k < 4; ++k) px[idx(i) + k] = sum[k] * inv;
            // Slides the window instead of summing it anew, so the cost does not grow with the
            // radius: at i = 5 with radius 2, pixel 3 leaves and pixel 8 enters.
            const int out = std::clamp(i - radius, 0, len - 1), in = std::clamp(i + radius + 1, 0, len - 1);
            for (int k = 0; k < 4; ++k) sum[k] += line[std::size_t(in) * 4 + k] - line[std::size_t(out) * 4 + k];
        }
    }
}
} // namespace

void Image::blur(int radiusX, int radiusY) {
    if (empty() || (radiusX <= 0 && radiusY <= 0)) return;
    std::vector<float> px(rgba.size());
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        // Weighting by alpha keeps the unseen colour of clear pixels from bleeding into their
        // neighbours.
        const float a = rgba[i + 3] / 255.0f;
        px[i] = rgba[i] * a; px[i + 1] = rgba[i + 1] * a; px[i + 2] = rgba[i + 2] * a; px[i + 3] = rgba[i + 3];
    }
    // The radius is split over the passes, the remainder going to the first ones: 8 runs as 3, 3
    // and 2.
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(px, width, height, radiusX / 3 + (pass < radiusX % 3 ? 1 : 0), true);
        boxPass(px, width, height, radiusY / 3 + (pass < radiusY % 3 ? 1 : 0), false);
    }
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        const float a = px[i + 3];
        rgba[i + 3] = std::uint8_t(std::clamp(a + 0.5f, 0.0f, 255.0f));
        for (int k = 0; k < 3; ++k)
            rgba[i + k] = a > 0 ? std::uint8_t(std::clamp(px[i + k] / (a / 255.0f) + 0.5f, 0.0f, 255.0f)) : 0;
    }
}

bool savePng(const Image& image, const std::string& path) {
    if (image.empty()) {
        logError("cannot write " + path + ": the image is empty");
        return false;
    }
    // The surface borrows the image's buffer instead of copying it, so the image must outlive it;
    // freeing the surface leaves the buffer alone.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                                        image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        logError("cannot write " + path + ": " + SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) logError("cannot write " + path + ": " + IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

bool loadPng(const std::string& path, Image& out) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) {
        logError("cannot read image " + path + ": " + IMG_GetError());
        return false;
    }
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!c) {
        logError("cannot read image " + path + ": " + SDL_GetError());
        return false;
    }
    // Until here out is untouched, so a failed load leaves it as it was.
    out = Image(c->w, c->h);
    // Copied row by row, since the surface's pitch may be larger than width * 4.
    for (int y = 0; y < c->h; ++y)
        std::memcpy(&out.rgba[std::size_t(y) * c->w * 4], static_cast<std::uint8_t*>(c->pixels) + y * c->pitch,
                    std::size_t(c->w) * 4);
    SDL_FreeSurface(c);
    return true;
}

} // namespace px
