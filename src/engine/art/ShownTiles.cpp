/*
 * Draws a picture through tile grids, each made for one renderer and one scale and rotation,
 * keeping the current grid and the one before it so that switching back needs no new grid.
 */
#include "engine/art/ShownTiles.h"

#include <cmath>

#include "engine/display/RenderContext.h"
#include "engine/render/Renderer.h"

namespace px {

bool sameLinear(const Matrix& x, const Matrix& y) {
    constexpr double kTolerance = 1e-9;
    return std::abs(x.a - y.a) < kTolerance && std::abs(x.b - y.b) < kTolerance &&
           std::abs(x.c - y.c) < kTolerance && std::abs(x.d - y.d) < kTolerance;
}

void ShownTiles::draw(RenderContext& ctx, const Matrix& m, double alpha) {
    Renderer& renderer = ctx.renderer;
    const Matrix shown = renderer.toOutput(m);
    const Matrix linear{shown.a, shown.b, shown.c, shown.d, 0, 0};
    const auto fits = [&](const std::unique_ptr<TileGrid>& g) {
        return g && g->rendererSerial() == renderer.serial() && sameLinear(g->linear(), linear);
    };
    if (current_ && current_->rendererSerial() != renderer.serial()) current_.reset();
    if (previous_ && previous_->rendererSerial() != renderer.serial()) previous_.reset();
    if (!fits(current_) && fits(previous_)) {
        std::swap(current_, previous_);
        previousIdle_ = 0;
    }
    if (!fits(current_)) {
        const bool seenBefore = pending_ && sameLinear(*pending_, linear);
        // A new scale or rotation is first drawn by stretching the current grid; only when it
        // comes again is a grid built, so a running zoom does not build one per draw.
        if (current_ && !seenBefore) {
            pending_ = linear;
            current_->drawStretched(renderer, m, alpha);
            return;
        }
        pending_.reset();
        previous_ = std::move(current_);
        previousIdle_ = 0;
        current_ = std::make_unique<TileGrid>(picture_, linear, renderer);
    }
    // Counts draws since the older grid was set aside.
    if (previous_ && ++previousIdle_ > kIdleDraws) previous_.reset();
    current_->draw(renderer, {shown.tx, shown.ty}, alpha);
}

} // namespace px
