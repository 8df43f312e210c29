/*
 * Draws textures, polygons and lines through an SDL renderer, on a window or on a memory surface.
 * Placed draws combine their matrix with the view transform, or with none while a target is set,
 * and go out as triangles; unscaled copies skip the matrices. Each renderer has a serial and a
 * lifetime token that its textures carry, so a draw with a texture of another or a dead renderer
 * does nothing. Tiles are taken from a pool of spares before new ones are made. A snapshot
 * switches to a temporary target, draws, reads the pixels back and restores the earlier target.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <atomic>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace px {

// SDL frees a renderer's textures along with it, so destroying one after the token has expired
// would free it twice.
Texture::~Texture() {
    if (raw_ && !rendererAlive_.expired()) SDL_DestroyTexture(raw_);
}

namespace {
// Starts at 1 because a texture made without a renderer carries serial 0, which must match none.
std::atomic<std::uint64_t> nextRendererSerial{1};

// What the spare tiles of a renderer may hold: about a screen of each of a
// level's three large layers at 1920x1080, which the next level reuses.
constexpr std::size_t kTilePoolBytes = std::size_t(24) << 20;

// Cairo's words are 0xAARRGGBB; an output of that layout (alpha ignored)
// takes opaque tiles in its own format, so copying them converts nothing.
std::uint32_t opaqueTileFormatFor(SDL_Renderer* renderer, std::uint32_t outputFormat) {
    // SDL's RGB888 is a 32-bit word with an unused top byte, so cairo's words fit it as they are.
    if (outputFormat != SDL_PIXELFORMAT_RGB888 && outputFormat != SDL_PIXELFORMAT_ARGB8888)
        return SDL_PIXELFORMAT_ARGB8888;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return SDL_PIXELFORMAT_ARGB8888;
    // The output's format is used only if the renderer lists it for textures; otherwise SDL would
    // pick another one and convert on upload.
    for (Uint32 i = 0; i < info.num_texture_formats; ++i)
        if (info.texture_formats[i] == outputFormat) return outputFormat;
    return SDL_PIXELFORMAT_ARGB8888;
}

bool namesSoftware(const char* driver) { return driver && SDL_strcasecmp(driver, "software") == 0; }

// SDL's software renderer on a window of X11 (and others) presents through
// an OpenGL texture unless told not to, which loads the GL driver (about
// 100 MiB with Mesa's llvmpipe). It reads the hint when the window's
// framebuffer is first made, that is when the software renderer is; a
// setting of the user's (the environment) still wins.
void presentSoftwareWithoutGl() {
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
}
} // namespace

// Takes over the SDL renderer and, for an offscreen one, its surface; the destructor frees both.
// What alive_ points to has no meaning: only its lifetime counts, which textures watch through
// weak pointers.
Renderer::Renderer(SDL_Renderer* renderer, void* ownedSurface, std::uint32_t outputFormat)
    : renderer_(renderer), ownedSurface_(ownedSurface), alive_(std::make_shared<char>(0)),
      serial_(nextRendererSerial++), opaqueTileFormat_(opaqueTileFormatFor(renderer, outputFormat)),
      tilePool_(std::make_shared<TexturePool>(kTilePoolBytes)) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// The order matters. The target and the spare tiles go first, while alive_ still holds, so
// textures with no other owner are destroyed through SDL. Resetting alive_ then stops textures
// held elsewhere from touching SDL once SDL_DestroyRenderer has freed them. The surface goes last,
// because the software renderer draws into it.
Renderer::~Renderer() {
    target_.reset();
    tilePool_.reset();
    alive_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (ownedSurface_) SDL_FreeSurface(static_cast<SDL_Surface*>(ownedSurface_));
}

std::unique_ptr<Renderer> Renderer::forWindow(SDL_Window* window) {
    // SDL_RENDER_DRIVER=software makes even the accelerated request a
    // software renderer.
    if (namesSoftware(SDL_GetHint(SDL_HINT_RENDER_DRIVER))) presentSoftwareWithoutGl();
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!r) {
        presentSoftwareWithoutGl();
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!r) {
        logError(std::string("cannot create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(r, nullptr, SDL_GetWindowPixelFormat(window)));
}

std::unique_ptr<Renderer> Renderer::offscreen(int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        logError(std::string("cannot create an offscreen surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (!r) {
        logError(std::string("cannot create a software renderer: ") + SDL_GetError());
        // No Renderer owns the surface yet, so it has to be freed here.
        SDL_FreeSurface(s);
        return nullptr;
    }
    // RGBA32 is not a layout that opaqueTileFormatFor() accepts, so opaque tiles stay ARGB8888
    // offscreen.
    return std::unique_ptr<Renderer>(new Renderer(r, s, SDL_PIXELFORMAT_RGBA32));
}

int Renderer::outputWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int Renderer::outputHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

TexturePtr Renderer::createTexture(const Image& image) {
    if (image.empty()) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width,
                                       image.height);
    if (!t) {
        logError("cannot create a texture of " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                 ": " + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(t, nullptr, image.rgba.data(), image.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return std::make_shared<Texture>(t, image.width, image.height, alive_, serial_);
}

TexturePtr Renderer::createTarget(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!t) {
        logError(std::string("cannot create a render target: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return std::make_shared<Texture>(t, width, height, alive_, serial_);
}

TexturePtr Renderer::createTile(int width, int height, bool opaque) {
    if (width <= 0 || height <= 0) return nullptr;
    // A reused tile still shows its old picture until updateTile() replaces the pixels.
    if (TexturePtr spare = tilePool_->take(width, height, opaque)) return spare;
    const std::uint32_t format = opaque ? opaqueTileFormat_ : std::uint32_t(SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* t = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!t) {
        logError("cannot create a tile of " + std::to_string(width) + "x" + std::to_string(height) + ": " +
                 SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    auto tile = std::make_shared<Texture>(t, width, height, alive_, serial_);
    tile->setOpaque(opaque);
    return tile;
}

bool Renderer::updateTile(Texture& tile, const std::uint32_t* pixels, int pitch) {
    // A tile of another renderer is refused without a log line; raw() answers null once the tile's
    // own renderer is gone.
    if (!tile.raw() || tile.rendererSerial() != serial_) return false;
    // The null rectangle means the whole tile, so pixels must hold the tile's height in rows of
    // pitch bytes.
    if (SDL_UpdateTexture(tile.raw(), nullptr, pixels, pitch) != 0) {
        logError(std::string("cannot fill a tile: ") + SDL_GetError());
        return false;
    }
    return true;
}

PixelRect Renderer::drawArea() const {
    if (target_) return {0, 0, target_->width(), target_->height()};
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {0, 0, w, h};
}

void Renderer::setTarget(const TexturePtr& target) {
    // Holding a shared reference keeps the texture alive while SDL draws into it, even if the
    // caller drops its own.
    target_ = target;
    SDL_SetRenderTarget(renderer_, target ? target->raw() : nullptr);
}

Matrix Renderer::current() const { return target_ ? Matrix{} : view_; }

void Renderer::clear(Color c) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
    // Polygons are drawn without a texture and so take this mode; left at none, their alpha would
    // no longer blend.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// alphaMod is the fade SDL applies to the whole texture, shownAlpha the fade finally seen.
// copyTexture() passes the same value for both, while drawTextureRegion() passes 255 and puts the
// fade in the vertices, so it is not applied twice. Both settings stick to the SDL texture, which
// several users may share, so each draw has to set them again.
void Renderer::useBlending(const Texture& tex, std::uint8_t alphaMod, std::uint8_t shownAlpha) const {
    SDL_SetTextureAlphaMod(tex.raw(), alphaMod);
    // Blending costs more than the copy itself: an opaque picture shown
    // whole needs none.
    if (tex.opaque())
        SDL_SetTextureBlendMode(tex.raw(), shownAlpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

void Renderer::copyTexture(const Texture& tex, const PixelRect& src, int x, int y, double alpha) {
    if (alpha <= 0.0 || src.w <= 0 || src.h <= 0) return;
    if (!tex.raw() || tex.rendererSerial() != serial_) return;
    // Rounds to nearest, so 0.5 becomes 127.5 and then 128; the min keeps an alpha above 1 from
    // wrapping in the byte.
    const std::uint8_t a = std::uint8_t(std::lround(std::min(1.0, alpha) * 255.0));
    useBlending(tex, a, a);
    const SDL_Rect from{src.x, src.y, src.w, src.h};
    const SDL_Rect to{x, y, src.w, src.h};
    SDL_RenderCopy(renderer_, tex.raw(), &from, &to);
}

void Renderer::drawTexture(const Texture& tex, const Matrix& m, double alpha) {
    drawTextureRegion(tex, {0, 0, double(tex.width()), double(tex.height())}, m, alpha);
}

void Renderer::drawTextureRegion(const Texture& tex, const Rect& src, const Matrix& m, double alpha) {
    if (alpha <= 0.0 || src.empty()) return;
    // A texture of another (or a dead) renderer would draw as a white quad.
    if (!tex.raw() || tex.rendererSerial() != serial_) return;
    const Matrix full = current() * m;
    const std::uint8_t a = std::uint8_t(std::lround(std::min(1.0, alpha) * 255.0));
    // The fade is the vertices' alpha here.
    useBlending(tex, 255, a);
    // Texture coordinates are fractions of the whole texture: a source from 64 to 128 in one 256
    // wide gives u0 = 0.25 and u1 = 0.5.
    const double u0 = src.left() / tex.width(), u1 = src.right() / tex.width();
    const double v0 = src.top() / tex.height(), v1 = src.bottom() / tex.height();
    // The corners start at (0,0) rather than at the source's own position, so m places a region as
    // if it were a picture by itself. They run in the same order as the uv pairs below.
    const Point corners[4] = {full.apply({0, 0}), full.apply({src.width, 0}), full.apply({src.width, src.height}),
                              full.apply({0, src.height})};
    const double uv[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i].position = {float(corners[i].x), float(corners[i].y)};
        v[i].color = {255, 255, 255, a};
        v[i].tex_coord = {float(uv[i][0]), float(uv[i][1])};
    }
    // Two triangles that share the diagonal from corner 0 to corner 2.
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, tex.raw(), v, 4, indices, 6);
}

void Renderer::fillPolygon(const std::vector<Point>& points, const Matrix& m, Color c) {
    if (points.size() < 3 || c.a == 0) return;
    // The indices refer to points, so each point is transformed once however many triangles use
    // it.
    const std::vector<int> tris = triangulate(points);
    if (tris.empty()) return;
    const Matrix full = current() * m;
    std::vector<SDL_Vertex> v(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point p = full.apply(points[i]);
        v[i].position = {float(p.x), float(p.y)};
        v[i].color = {c.r, c.g, c.b, c.a};
        v[i].tex_coord = {0, 0};
    }
    SDL_RenderGeometry(renderer_, nullptr, v.data(), int(v.size()), tris.data(), int(tris.size()));
}

void Renderer::drawLine(Point a, Point b, double width, const Matrix& m, Color c) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len = std::hypot(dx, dy);
    if (len <= 0.0 || width <= 0.0) return;
    // The line's normal, scaled to half the width: from (0,0) to (10,0) with width 4 it is (0,2),
    // which gives a quad from y = -2 to y = 2 with its ends flush at x = 0 and x = 10. A zero
    // length has no direction and was turned away above.
    const double nx = -dy / len * width / 2, ny = dx / len * width / 2;
    fillPolygon({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}}, m, c);
}

void Renderer::present() { SDL_RenderPresent(renderer_); }

Image Renderer::readPixels() {
    int w = 0, h = 0;
    if (target_) {
        w = target_->width();
        h = target_->height();
    } else {
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    }
    Image img(w, h);
    // On failure the caller still gets an image of the full size, after one log line.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), w * 4) != 0)
        logError(std::string("cannot read the rendered pixels: ") + SDL_GetError());
    return img;
}

Image Renderer::snapshot(int width, int height, Color ground, const std::function<void()>& draw) {
    // This reference keeps the earlier target alive until it is restored, so a snapshot may be
    // taken inside another one's draw.
    TexturePtr previous = target_;
    TexturePtr t = createTarget(width, height);
    // Without a target, draw is never called and the answer is a plain image of the ground colour.
    if (!t) return Image(width, height, ground);
    setTarget(t);
    clear(ground);
    // Runs without the view transform, so matrices count in the target's pixels. It has to leave
    // this target set, since readPixels() reads whichever one is current.
    draw();
    Image img = readPixels();
    setTarget(previous);
    // Blending onto a transparent ground leaves the colours multiplied by
    // their coverage; undo it so the snapshot draws like the art itself.
    if (ground.a == 0) img.unpremultiply();
    return img;
}

// Cuts off one ear at a time: a convex corner whose triangle holds no other vertex is put out and
// its middle vertex removed, until three vertices remain. The square 0, 1, 2, 3 gives {3, 0, 1}
// and then {1, 2, 3}. Fewer than three points give an empty list.
std::vector<int> triangulate(const std::vector<Point>& poly) {
    const int n = int(poly.size());
    std::vector<int> out;
    if (n < 3) return out;
    // Twice the signed area (shoelace formula), of which only the sign is used. (0,0), (1,0),
    // (1,1) gives 1 and the reverse order -1; multiplying by orient makes convex corners positive
    // for either winding.
    double area = 0;
    for (int i = 0; i < n; ++i) {
        const Point& p = poly[i];
        const Point& q = poly[(i + 1) % n];
        area += p.x * q.y - q.x * p.y;
    }
    const double orient = area >= 0 ? 1.0 : -1.0;
    std::vector<int> idx(n);
    for (int i = 0; i < n; ++i) idx[i] = i;
    auto cross = [](Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    auto inside = [&](Point p, Point a, Point b, Point c) {
        const double d1 = cross(a, b, p) * orient, d2 = cross(b, c, p) * orient, d3 = cross(c, a, p) * orient;
        // Strict on purpose of the clipping: a vertex on an edge, or equal to a corner, gives a
        // zero and does not block the ear.
        return d1 > 0 && d2 > 0 && d3 > 0;
    };
    int guard = 0;
    // Each round removes one vertex, by clipping or by the drop below, so the loop ends; guard is
    // a second bound.
    while (idx.size() > 3 && guard++ < n * n) {
        bool clipped = false;
        const int m = int(idx.size());
        for (int i = 0; i < m; ++i) {
            // Neighbours wrap round the ring; adding m keeps the index from going negative at i =
            // 0.
            const int ia = idx[(i + m - 1) % m], ib = idx[i], ic = idx[(i + 1) % m];
            const Point a = poly[ia], b = poly[ib], c = poly[ic];
            if (cross(a, b, c) * orient <= 0) continue;  // reflex or flat
            bool empty = true;
            for (int j = 0; j < m && empty; ++j) {
                const int k = idx[j];
                if (k == ia || k == ib || k == ic) continue;
                if (inside(poly[k], a, b, c)) empty = false;
            }
            if (!empty) continue;
            out.insert(out.end(), {ia, ib, ic});
            idx.erase(idx.begin() + i);
            clipped = true;
            // idx has shrunk and m no longer matches it, so the search starts again from the
            // front.
            break;
        }
        if (!clipped) {
            // Degenerate remainder (collinear or self-touching): drop a flat vertex.
            idx.erase(idx.begin());
        }
    }
    if (idx.size() == 3) out.insert(out.end(), {idx[0], idx[1], idx[2]});
    return out;
}

} // namespace px
