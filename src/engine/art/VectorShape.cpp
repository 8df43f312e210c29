/*
 * Measures, hit-tests and rasterises a list of vector paths with cairo. finish() computes bounds_,
 * which the other steps rely on, so it must run after the paths change and before they are used.
 * paint() does the drawing for both raster routes: texture() at a uniform scale, which may be
 * lowered, and shownTexture() at an exact linear transform. Each route has a cache of weak
 * references keyed by renderer serial, so a texture lives only while someone else holds it.
 */
#include "engine/art/VectorShape.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/ArgbPixels.h"
#include "engine/render/Renderer.h"

namespace px::art {

namespace {
// The biggest texture side we make; a larger picture is made at a lower
// resolution (it is drawn stretched, which is only ever a little blurry).
constexpr int kMaxTextureSide = 4096;

// Replaces the context's current path, including one left by a preserving fill or stroke. Points
// pass through the context's matrix, so the caller sets any scale beforehand.
void addPath(cairo_t* cr, const VectorPath& p) {
    cairo_new_path(cr);
    for (const PathStep& s : p.steps) {
        switch (s.kind) {
        case PathStep::Kind::Move: cairo_move_to(cr, s.to.x, s.to.y); break;
        case PathStep::Kind::Line: cairo_line_to(cr, s.to.x, s.to.y); break;
        case PathStep::Kind::Cubic: cairo_curve_to(cr, s.c1.x, s.c1.y, s.c2.x, s.c2.y, s.to.x, s.to.y); break;
        // Cairo moves its current point back to the subpath's start itself, so the step's own end
        // point is not needed.
        case PathStep::Kind::Close: cairo_close_path(cr); break;
        }
    }
    cairo_set_fill_rule(cr, p.evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
}

void strokeStyle(cairo_t* cr, const VectorPath& p) {
    // The width is in the shape's units and is scaled by the matrix in force when stroking.
    cairo_set_line_width(cr, p.strokeWidth);
    cairo_set_line_cap(cr, p.cap == VectorPath::Cap::Butt    ? CAIRO_LINE_CAP_BUTT
                           : p.cap == VectorPath::Cap::Round ? CAIRO_LINE_CAP_ROUND
                                                             : CAIRO_LINE_CAP_SQUARE);
    cairo_set_line_join(cr, p.join == VectorPath::Join::Miter   ? CAIRO_LINE_JOIN_MITER
                            : p.join == VectorPath::Join::Round ? CAIRO_LINE_JOIN_ROUND
                                                                : CAIRO_LINE_JOIN_BEVEL);
}

bool painted(const Paint& p) { return p.kind != Paint::Kind::None; }

// Call only when painted() is true: any kind other than Solid or Linear is built as a radial
// gradient.
void setSource(cairo_t* cr, const Paint& paint) {
    // Channels go from 0..255 to cairo's 0..1, so 51 becomes 0.2.
    auto rgba = [](const Color& c, auto&& set) { set(c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0); };
    if (paint.kind == Paint::Kind::Solid) {
        rgba(paint.color, [&](double r, double g, double b, double a) { cairo_set_source_rgba(cr, r, g, b, a); });
        return;
    }
    cairo_pattern_t* pat = paint.kind == Paint::Kind::Linear
                               ? cairo_pattern_create_linear(paint.from.x, paint.from.y, paint.to.x, paint.to.y)
                               : cairo_pattern_create_radial(paint.focus.x, paint.focus.y, 0, paint.center.x,
                                                             paint.center.y, paint.radius);
    for (const auto& s : paint.stops)
        rgba(s.color, [&](double r, double g, double b, double a) {
            cairo_pattern_add_color_stop_rgba(pat, s.offset, r, g, b, a);
        });
    cairo_pattern_set_extend(pat, CAIRO_EXTEND_PAD);
    cairo_set_source(cr, pat);
    // The context took its own reference in cairo_set_source, so this releases only ours.
    cairo_pattern_destroy(pat);
}

// Extents and hit tests need a context but draw no pixels, so one pixel is enough. cr is built
// from surface, which must stay declared first.
struct Scratch {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(surface);
    ~Scratch() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
};
} // namespace

void VectorShape::finish() {
    Scratch s;
    Rect out;
    for (const auto& p : paths) {
        if (p.steps.empty()) continue;
        addPath(s.cr, p);
        double x1, y1, x2, y2;
        cairo_path_extents(s.cr, &x1, &y1, &x2, &y2);
        out = out.united({x1, y1, x2 - x1, y2 - y1});
        // The path's box leaves out the line width. A line from (0, 0) to (10, 0) has no height,
        // but with width 4 its stroke reaches from -2 to 2.
        if (painted(p.stroke) && p.strokeWidth > 0) {
            strokeStyle(s.cr, p);
            cairo_stroke_extents(s.cr, &x1, &y1, &x2, &y2);
            out = out.united({x1, y1, x2 - x1, y2 - y1});
        }
    }
    bounds_ = out;
}

bool VectorShape::hit(Point pt) const {
    // A cheap way out before any path is built. It loses no hits on strokes because finish()
    // includes them in the box.
    if (!bounds_.contains(pt)) return false;
    Scratch s;
    for (const auto& p : paths) {
        if (p.steps.empty()) continue;
        addPath(s.cr, p);
        // Looks at the kind of paint, not its alpha, so a fully transparent solid fill still
        // counts as a hit.
        if (painted(p.fill) && cairo_in_fill(s.cr, pt.x, pt.y)) return true;
        if (painted(p.stroke) && p.strokeWidth > 0) {
            strokeStyle(s.cr, p);
            if (cairo_in_stroke(s.cr, pt.x, pt.y)) return true;
        }
    }
    return false;
}

// origin receives the image's top-left corner in the shape's units, margin included, and is set
// even when the image comes back empty.
Image VectorShape::rasterize(double scale, Point& origin) const {
    origin = {bounds_.x, bounds_.y};
    if (bounds_.empty()) return {};
    // One pixel of margin keeps the antialiased edges whole.
    const double pad = 1.0 / scale;
    origin = {bounds_.x - pad, bounds_.y - pad};
    // The 2 is one margin pixel on each side: a width of 10.2 at scale 2 gives 21 + 2 = 23.
    const int w = int(std::ceil(bounds_.width * scale)) + 2, h = int(std::ceil(bounds_.height * scale)) + 2;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    // Cairo reports failure through the status of a surface object, not a null pointer, and that
    // object still has to be destroyed.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        logError("art: cannot make a picture of " + std::to_string(w) + "x" + std::to_string(h) + " pixels");
        cairo_surface_destroy(surface);
        return {};
    }
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, scale, scale);
    // Given after the scale, so the shift is in the shape's units.
    cairo_translate(cr, -origin.x, -origin.y);
    paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    // The pixels belong to the surface, so they are read after the flush and before it is
    // destroyed.
    Image img = Image::fromPremultipliedArgb(cairo_image_surface_get_data(surface), w, h,
                                             cairo_image_surface_get_stride(surface));
    cairo_surface_destroy(surface);
    return img;
}

// Later paths cover earlier ones, and a path's stroke covers its own fill. The preserving fill
// keeps the path for the stroke, and the context is left with no path at the end.
void VectorShape::paint(cairo_t* cr) const {
    for (const auto& p : paths) {
        if (p.steps.empty()) continue;
        addPath(cr, p);
        if (painted(p.fill)) {
            setSource(cr, p.fill);
            cairo_fill_preserve(cr);
        }
        if (painted(p.stroke) && p.strokeWidth > 0) {
            strokeStyle(cr, p);
            setSource(cr, p.stroke);
            cairo_stroke_preserve(cr);
        }
    }
    cairo_new_path(cr);
}

// Output pixels the shape covers under the transform, with a pixel of margin. Bounds from 0 to 10
// at scale 1.5 start at -1 and are 17 wide.
PixelBox VectorShape::pixelBox(const Matrix& linear) const {
    if (bounds_.empty()) return {};
    const Rect shown = Matrix{linear.a, linear.b, linear.c, linear.d, 0, 0}.applyToRect(bounds_);
    const int x0 = int(std::floor(shown.left())) - 1, y0 = int(std::floor(shown.top())) - 1;
    const int x1 = int(std::ceil(shown.right())) + 1, y1 = int(std::ceil(shown.bottom())) + 1;
    return {x0, y0, x1 - x0, y1 - y0};
}

VectorShape::ShownRaster VectorShape::shownTexture(Renderer& renderer, const Matrix& linear) const {
    const PixelBox box = pixelBox(linear);
    // Unlike texture(), this does not lower the resolution: a box over the limit gives an empty
    // result, which the caller must handle.
    if (box.width <= 0 || box.height <= 0 || box.width > kMaxTextureSide || box.height > kMaxTextureSide) return {};
    // Rounds to steps of 1/4096 so that tiny differences share an entry: 1.5 and 1.50001 both
    // become 6144.
    const auto step = [](double v) { return std::llround(v * 4096.0); };
    const ShownKey key{renderer.serial(), step(linear.a), step(linear.b), step(linear.c), step(linear.d)};
    if (auto it = shown_.find(key); it != shown_.end())
        if (TexturePtr t = it->second.texture.lock(); t && t->raw())
            return {t, it->second.originX, it->second.originY, linear};
    std::erase_if(shown_, [](const auto& e) { return e.second.texture.expired(); });
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.width, box.height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        logError("art: cannot make a picture of " + std::to_string(box.width) + "x" + std::to_string(box.height) +
                 " pixels");
        cairo_surface_destroy(surface);
        return {};
    }
    cairo_t* cr = cairo_create(surface);
    cairo_translate(cr, -box.x, -box.y);
    const cairo_matrix_t m{linear.a, linear.b, linear.c, linear.d, 0, 0};
    cairo_transform(cr, &m);
    paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
    const int stride = cairo_image_surface_get_stride(surface);
    // This call takes the row length in pixels, while updateTile below takes it in bytes.
    const Coverage coverage = straightenArgb(pixels, box.width, box.height, stride / 4);
    TexturePtr t = renderer.createTile(box.width, box.height, coverage == Coverage::Opaque);
    if (t && !renderer.updateTile(*t, pixels, stride)) t.reset();
    // Must follow the upload, because pixels points into the surface.
    cairo_surface_destroy(surface);
    if (!t) return {};
    // The map does not keep the texture alive; the returned reference does.
    shown_[key] = {t, box.x, box.y};
    return {t, box.x, box.y, linear};
}

VectorShape::Raster VectorShape::texture(Renderer& renderer, double scale) const {
    if (bounds_.empty()) return {};
    // Halves the scale until the longer side fits, with 2 pixels left for the margin. A side of
    // 3000 asked for at scale 2 would need 6000, so it is made at 1.
    const double side = std::max(bounds_.width, bounds_.height);
    while (scale > 1.0 / 64 && side * scale > kMaxTextureSide - 2) scale /= 2;
    // Built from the lowered scale, so requests that end at the same scale share a texture. The
    // result carries that scale, and the caller must place the texture by it, not by the one it
    // asked for.
    const auto key = std::make_pair(renderer.serial(), scale);
    auto it = cache_.find(key);
    if (it != cache_.end()) {
        if (TexturePtr t = it->second.texture.lock(); t && t->raw()) return {t, it->second.origin, scale};
    }
    // Drop entries whose textures are gone, so the map does not grow with renderers.
    std::erase_if(cache_, [](const auto& e) { return e.second.texture.expired(); });
    Point origin;
    const Image img = rasterize(scale, origin);
    // Failures are not cached, so the next call tries again.
    if (img.empty()) return {};
    TexturePtr t = renderer.createTexture(img);
    if (!t) return {};
    cache_[key] = {t, origin};
    return {t, origin, scale};
}

} // namespace px::art
