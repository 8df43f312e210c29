#pragma once
#include <memory>
#include <vector>

#include "engine/art/VectorShape.h"
#include "engine/core/Geometry.h"
#include "engine/display/Graphics.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace px {

class DisplayObject;

// The still content of a subtree, flattened into the pieces cairo paints:
// vector art, bitmaps and code-drawn graphics, each with its transform into
// the subtree's own coordinates and its alpha. Made once; painted at any
// scale, a part at a time.
class FlatPicture {
public:
    // The visible content of `source` as a snapshot sees it: the source's
    // own transform, alpha and visibility left out. None when some content
    // is of a kind painted only by the renderer (text, buttons).
    static std::shared_ptr<const FlatPicture> of(const DisplayObject& source);
    // One vector shape, in its own coordinates.
    static std::shared_ptr<const FlatPicture> ofShape(art::VectorShapePtr shape);

    // What the pieces paint, in own coordinates.
    const Rect& bounds() const { return bounds_; }
    // Paints the pieces that reach into `area` (own coordinates), with the
    // context's current transform taken as own coordinates.
    void paint(cairo_t* cr, const Rect& area) const;

    struct Piece;
    ~FlatPicture();
    FlatPicture();
    FlatPicture(const FlatPicture&) = delete;
    FlatPicture& operator=(const FlatPicture&) = delete;

private:
    bool collect(const DisplayObject& object, const Matrix& m, double alpha);
    void add(Piece piece);

    std::vector<Piece> pieces_;
    Rect bounds_;
};

struct FlatPicture::Piece {
    art::VectorShapePtr shape;
    std::shared_ptr<cairo_surface_t> image;  // premultiplied, as cairo paints it
    bool smooth = true;
    std::shared_ptr<const Graphics> graphics;
    Matrix m;
    double alpha = 1;
    Rect bounds;  // in the picture's coordinates
};

} // namespace px
