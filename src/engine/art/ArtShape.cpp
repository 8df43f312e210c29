/*
 * Draws a vector shape by one of three routes: tiles, a texture made for the exact transform, or a
 * resampled texture. drawContent tries drawShown first, whose false answer hands the draw on to
 * drawResampled. The choice depends on what earlier draws left behind: the last linear transform,
 * the renderer's serial and the textures held.
 */
#include "engine/art/ArtShape.h"

#include <cmath>

#include "engine/display/RenderContext.h"
#include "engine/render/Renderer.h"

namespace px {

// Coarse steps let a tween from 1.1 to 1.9 keep asking for 2, so one texture serves it throughout.
// Zero, negative and non-finite scales give 1.
double ArtShape::resolutionFor(double scale) {
    if (!std::isfinite(scale) || scale <= 0) return 1.0;
    if (scale < 0.5) return 0.5;
    if (scale <= 1.0) return 1.0;
    if (scale <= 2.0) return 2.0;
    return 4.0;
}

void ArtShape::drawContent(RenderContext& ctx, const Matrix& m, double alpha) const {
    if (!shape_) return;
    // Nothing here resets tiles_, so a shape once drawn in tiles stays with them at smaller scales
    // too.
    if (tiles_) {
        tiles_->draw(ctx, m, alpha);
        return;
    }
    if (!drawShown(ctx, m, alpha)) drawResampled(ctx, m, alpha);
}

bool ArtShape::drawShown(RenderContext& ctx, const Matrix& m, double alpha) const {
    Renderer& renderer = ctx.renderer;
    const Matrix out = renderer.toOutput(m);
    // Far off any output (or broken): nothing to show.
    if (!(std::abs(out.tx) < 1e9) || !(std::abs(out.ty) < 1e9)) return true;
    // The translation is dropped, so a shape that only moves still counts as steady and keeps its
    // texture.
    const Matrix linear{out.a, out.b, out.c, out.d, 0, 0};
    // First seen by this renderer, or shown as on the last draw.
    const bool steady = lastRenderer_ != renderer.serial() || !lastLinear_ || sameLinear(*lastLinear_, linear);
    lastLinear_ = linear;
    lastRenderer_ = renderer.serial();
    // A texture belongs to the renderer that made it; one from another renderer, or without its
    // raw handle, cannot be copied and is let go.
    if (shown_.texture && (shown_.texture->rendererSerial() != renderer.serial() || !shown_.texture->raw()))
        shown_ = {};
    const bool fits = shown_.texture && sameLinear(shown_.linear, linear);
    if (!fits) {
        // With scales 1.0, 1.2, 1.2 on successive draws, the second is resampled and the third
        // makes the exact texture.
        if (!steady) return false;
        const art::PixelBox box = shape_->pixelBox(linear);
        if (box.width > kMaxShownSide || box.height > kMaxShownSide) {
            tiles_ = std::make_unique<ShownTiles>(FlatPicture::ofShape(shape_));
            tiles_->draw(ctx, m, alpha);
            return true;
        }
        shown_ = shape_->shownTexture(renderer, linear);
        if (!shown_.texture) return false;
    }
    // The position is rounded before the whole-pixel origin is added: 10.6 with origin -3 lands on
    // 8. The 1e9 limit above keeps the rounded value within an int.
    renderer.copyTexture(*shown_.texture, {0, 0, shown_.texture->width(), shown_.texture->height()},
                         int(std::lround(out.tx)) + shown_.originX, int(std::lround(out.ty)) + shown_.originY,
                         alpha);
    return true;
}

void ArtShape::drawResampled(RenderContext& ctx, const Matrix& m, double alpha) const {
    // The larger of the two axes' scales, so the picture is never enlarged
    // beyond its resolution in either (a turned ball in a wide window).
    const Matrix out = ctx.renderer.toOutput(m);
    const double wanted = resolutionFor(std::max(std::hypot(out.a, out.b), std::hypot(out.c, out.d)));
    if (!raster_.texture || raster_.texture->rendererSerial() != ctx.renderer.serial() || !raster_.texture->raw() ||
        rasterAsked_ != wanted) {
        raster_ = shape_->texture(ctx.renderer, wanted);
        rasterAsked_ = wanted;
    }
    if (!raster_.texture) return;
    // The texture holds raster_.scale pixels per unit, so at 2 it is drawn at half size to return
    // to the shape's own units.
    const double inv = 1.0 / raster_.scale;
    ctx.renderer.drawTexture(*raster_.texture,
                             m * Matrix::translation(raster_.origin.x, raster_.origin.y) * Matrix::scaling(inv, inv),
                             alpha);
}

} // namespace px
