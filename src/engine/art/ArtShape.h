#pragma once
#include <memory>
#include <optional>

#include "engine/art/ShownTiles.h"
#include "engine/art/VectorShape.h"
#include "engine/display/DisplayObject.h"

namespace px {

// A still vector picture of the art, drawn as a texture that cairo makes
// at the scale it is shown (shared with every other instance shown alike)
// and copied 1:1 to whole pixels. While its scale changes from draw to draw
// (a tween, a turning body) it is drawn resampled from a texture of a fixed
// resolution instead, so nothing is rasterised per frame; a picture too
// large for one texture is drawn in tiles. Like any plain content it passes
// the pointer to its parent; hits follow the painted outline, not the box.
class ArtShape : public DisplayObject {
public:
    ArtShape() = default;
    explicit ArtShape(art::VectorShapePtr shape) : shape_(std::move(shape)) {}

    const art::VectorShapePtr& shape() const { return shape_; }

    Rect contentBounds() const override { return shape_ ? shape_->bounds() : Rect{}; }
    bool contentHit(Point local) const override { return shape_ && shape_->hit(local); }
    void drawContent(RenderContext& ctx, const Matrix& m, double alpha) const override;

    // The pixels per unit a resampled draw at `scale` (output pixels per own
    // unit, along the larger axis) rasterises at: 1 up to 1, then 2 up to 2,
    // then 4; 0.5 below 0.5.
    static double resolutionFor(double scale);

private:
    // A picture shown larger than this on a side is drawn in tiles.
    static constexpr int kMaxShownSide = 2048;

    bool drawShown(RenderContext& ctx, const Matrix& m, double alpha) const;
    void drawResampled(RenderContext& ctx, const Matrix& m, double alpha) const;

    art::VectorShapePtr shape_;
    // Holding a texture keeps it for the other instances too.
    mutable art::VectorShape::ShownRaster shown_;
    mutable std::optional<Matrix> lastLinear_;
    mutable std::uint64_t lastRenderer_ = 0;
    mutable std::unique_ptr<ShownTiles> tiles_;
    mutable art::VectorShape::Raster raster_;
    mutable double rasterAsked_ = 0;
};

} // namespace px
