/*
 * Flattens a display subtree into a list of pieces and replays them through cairo. The walk in
 * collect multiplies transforms and alphas on the way down, so each piece stands alone and paint
 * needs neither the tree nor a renderer. Pieces are kept in drawing order, back to front, and
 * paint must keep that order for overlaps to come out right. Content that cannot be flattened
 * makes the whole result null instead of leaving a gap in the picture.
 */
#include "engine/art/FlatPicture.h"

#include <cairo.h>

#include <cstring>

#include "engine/art/ArtShape.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"

namespace px {

namespace {

// The comparisons are strict, so rectangles that only share an edge, one ending at x = 10 where
// the other starts, do not meet.
bool meets(const Rect& a, const Rect& b) {
    return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom();
}

// Adds to the context's current matrix instead of replacing it, so points go through m first and
// then through whatever scale and offset the caller of paint has set.
void setTransform(cairo_t* cr, const Matrix& m) {
    const cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_transform(cr, &cm);
}

// Cairo takes straight colour and premultiplies it itself, so only the alpha is scaled: 128 at
// alpha 0.5 gives about 0.25.
void setColor(cairo_t* cr, Color c, double alpha) {
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0 * alpha);
}

// The straight RGBA image as cairo's premultiplied surface.
std::shared_ptr<cairo_surface_t> surfaceOf(const Image& image) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    // Cairo reports failure through the status of the returned surface, not by a null pointer.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    // Direct access to the pixels has to sit between this flush and the mark_dirty below, or cairo
    // may work from stale contents.
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    // Cairo chooses the row length, which can be more than width * 4, while the source rows are
    // packed; hence the two separate row offsets.
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < image.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + std::size_t(y) * stride);
        const std::uint8_t* in = image.rgba.data() + std::size_t(y) * image.width * 4;
        for (int x = 0; x < image.width; ++x, in += 4) {
            const std::uint32_t a = in[3];
            // Adding 127 rounds to nearest: 200 at alpha 128 becomes 25727 / 255 = 100. The result
            // never exceeds a, as premultiplied pixels require.
            const auto pre = [a](std::uint32_t c) { return (c * a + 127) / 255; };
            // ARGB32 is a 32-bit word in native byte order, so building it with shifts works on
            // any platform.
            row[x] = (a << 24) | (pre(in[0]) << 16) | (pre(in[1]) << 8) | pre(in[2]);
        }
    }
    cairo_surface_mark_dirty(s);
    return {s, cairo_surface_destroy};
}

void paintGraphics(cairo_t* cr, const Graphics& g, double alpha) {
    for (const Graphics::Fill& f : g.fills()) {
        setColor(cr, f.color, alpha);
        // Each path is filled by itself, so overlapping paths cover each other and do not combine
        // under one winding rule.
        for (const auto& path : f.paths) {
            cairo_new_path(cr);
            cairo_move_to(cr, path[0].x, path[0].y);
            for (std::size_t i = 1; i < path.size(); ++i) cairo_line_to(cr, path[i].x, path[i].y);
            cairo_close_path(cr);
            cairo_fill(cr);
        }
    }
    // Lines come after all fills and so lie on top of them. Butt caps end a line exactly at its
    // end points.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    for (const Graphics::Line& ln : g.lines()) {
        setColor(cr, ln.color, alpha);
        cairo_set_line_width(cr, ln.width);
        cairo_new_path(cr);
        cairo_move_to(cr, ln.a.x, ln.a.y);
        cairo_line_to(cr, ln.b.x, ln.b.y);
        cairo_stroke(cr);
    }
}

void paintPiece(cairo_t* cr, const FlatPicture::Piece& p) {
    cairo_save(cr);
    setTransform(cr, p.m);
    if (p.image) {
        cairo_set_source_surface(cr, p.image.get(), 0, 0);
        // The filter belongs to the source pattern, which the call above has just created, so it
        // has to be set after that call.
        cairo_pattern_set_filter(cairo_get_source(cr), p.smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
        cairo_rectangle(cr, 0, 0, cairo_image_surface_get_width(p.image.get()),
                        cairo_image_surface_get_height(p.image.get()));
        // The clip lasts until cairo_restore at the end, so it does not reach the next piece.
        cairo_clip(cr);
        cairo_paint_with_alpha(cr, p.alpha);
    } else if (p.graphics) {
        // Here alpha goes into every colour separately, so overlapping parts of faded graphics
        // show through one another.
        paintGraphics(cr, *p.graphics, p.alpha);
    } else if (p.alpha >= 1.0) {
        p.shape->paint(cr);
    } else {
        // A faded shape fades as one picture, overlaps included, as the
        // renderer shows its texture.
        cairo_push_group(cr);
        p.shape->paint(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, p.alpha);
    }
    cairo_restore(cr);
}

} // namespace

FlatPicture::FlatPicture() = default;
FlatPicture::~FlatPicture() = default;

std::shared_ptr<const FlatPicture> FlatPicture::of(const DisplayObject& source) {
    auto picture = std::make_shared<FlatPicture>();
    if (!picture->collect(source, Matrix{}, 1.0)) return nullptr;
    return picture;
}

std::shared_ptr<const FlatPicture> FlatPicture::ofShape(art::VectorShapePtr shape) {
    auto picture = std::make_shared<FlatPicture>();
    // A null shape gives an empty picture, not a null pointer.
    if (shape) picture->add({.shape = shape, .bounds = shape->bounds()});
    return picture;
}

void FlatPicture::add(Piece piece) {
    if (piece.bounds.empty()) return;
    bounds_ = bounds_.united(piece.bounds);
    pieces_.push_back(std::move(piece));
}

// The walk of DisplayObject::render: own content, then the visible children.
bool FlatPicture::collect(const DisplayObject& object, const Matrix& m, double alpha) {
    // Shapes and bitmaps are recognised before the contentBounds test further down, which would
    // otherwise reject them as content that cannot be flattened.
    if (const auto* art = dynamic_cast<const ArtShape*>(&object)) {
        if (art->shape())
            add({.shape = art->shape(), .m = m, .alpha = alpha, .bounds = m.applyToRect(art->shape()->bounds())});
        return true;
    }
    if (const auto* bitmap = dynamic_cast<const Bitmap*>(&object)) {
        const BitmapDataPtr& data = bitmap->bitmapData();
        // A bitmap without pixels shows nothing, so it is skipped without failing the walk; only a
        // surface that cannot be made does that.
        if (!data || data->image().empty()) return true;
        auto surface = surfaceOf(data->image());
        if (!surface) return false;
        add({.image = std::move(surface), .smooth = bitmap->smoothing(), .m = m, .alpha = alpha,
             .bounds = m.applyToRect(bitmap->contentBounds())});
        return true;
    }
    // The graphics are copied, so later drawing on the sprite does not change the picture. A
    // sprite then goes on to its children below.
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        if (!sprite->graphics().empty())
            add({.graphics = std::make_shared<Graphics>(sprite->graphics()), .m = m, .alpha = alpha,
                 .bounds = m.applyToRect(sprite->graphics().bounds())});
    } else if (!object.contentBounds().empty()) {
        // Content only the renderer draws (text, buttons): no flat picture of it.
        return false;
    }
    const auto* container = dynamic_cast<const Container*>(&object);
    if (!container) return true;
    for (const auto& child : container->children()) {
        // Hidden children are passed over before collect sees them, so an invisible text does not
        // spoil the whole picture.
        if (!child->visible() || child->alpha() <= 0) continue;
        // The child's transform applies first, then its parent's. Alphas multiply: 0.5 inside 0.5
        // gives 0.25.
        if (!collect(*child, m * child->transform(), alpha * child->alpha())) return false;
    }
    return true;
}

void FlatPicture::paint(cairo_t* cr, const Rect& area) const {
    for (const Piece& p : pieces_)
        if (meets(p.bounds, area)) paintPiece(cr, p);
}

} // namespace px
