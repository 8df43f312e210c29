#include "engine/art/ArtShape.h"

#include <cmath>

#include "engine/display/RenderContext.h"
#include "engine/render/Renderer.h"

namespace px {

double ArtShape::resolutionFor(double scale) {
    if (!std::isfinite(scale) || scale <= 0) return 1.0;
    if (scale < 0.5) return 0.5;
    if (scale <= 1.5) return 1.0;
    if (scale <= 3.0) return 2.0;
    return 4.0;
}

void ArtShape::drawContent(RenderContext& ctx, const Matrix& m, double alpha) const {
    if (!shape_) return;
    const double wanted = resolutionFor(ctx.pixelScale * std::sqrt(std::abs(m.determinant())));
    if (!raster_.texture || raster_.texture->rendererSerial() != ctx.renderer.serial() || !raster_.texture->raw() ||
        rasterAsked_ != wanted) {
        raster_ = shape_->texture(ctx.renderer, wanted);
        rasterAsked_ = wanted;
    }
    if (!raster_.texture) return;
    const double inv = 1.0 / raster_.scale;
    ctx.renderer.drawTexture(*raster_.texture,
                             m * Matrix::translation(raster_.origin.x, raster_.origin.y) * Matrix::scaling(inv, inv),
                             alpha);
}

} // namespace px
