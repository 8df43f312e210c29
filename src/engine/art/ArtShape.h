#pragma once
#include <memory>

#include "engine/art/VectorShape.h"
#include "engine/display/DisplayObject.h"

namespace px {

// A still vector picture of the art, drawn as a texture that cairo makes
// once per resolution (shared with every other instance of the same
// picture). Like any plain content it passes the pointer to its parent; hits
// follow the painted outline, not the box.
class ArtShape : public DisplayObject {
public:
    ArtShape() = default;
    explicit ArtShape(art::VectorShapePtr shape) : shape_(std::move(shape)) {}

    const art::VectorShapePtr& shape() const { return shape_; }

    Rect contentBounds() const override { return shape_ ? shape_->bounds() : Rect{}; }
    bool contentHit(Point local) const override { return shape_ && shape_->hit(local); }
    void drawContent(RenderContext& ctx, const Matrix& m, double alpha) const override;

    // The pixels per unit a draw at `scale` (screen pixels per own unit)
    // rasterises at: 1 up to 1.5, then 2 up to 3, then 4; 0.5 below 0.5.
    static double resolutionFor(double scale);

private:
    art::VectorShapePtr shape_;
    // Holding the texture keeps it for the other instances too.
    mutable art::VectorShape::Raster raster_;
    mutable double rasterAsked_ = 0;
};

} // namespace px
