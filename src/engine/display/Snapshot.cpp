/*
 * Renders part of a display tree into pixels through the renderer's snapshot call, and can wrap
 * the result in a bitmap that sits where the source area was.
 */
#include "engine/display/Snapshot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/RenderContext.h"
#include "engine/render/Renderer.h"

namespace px {

namespace {
// Far beyond any level; a bigger picture would only fail in the renderer.
constexpr int kMaxSnapshotSide = 16384;
} // namespace

Image drawToImage(const DisplayObject& source, Renderer& renderer, int width, int height, const Matrix& m,
                  Color ground) {
    if (width <= 0 || height <= 0 || width > kMaxSnapshotSide || height > kMaxSnapshotSide) {
        logError("display: cannot take a snapshot of " + source.describe() + " of " + std::to_string(width) + "x" +
                 std::to_string(height) + " pixels");
        // Callers still get a usable image of one ground-coloured pixel, and nothing is drawn.
        return Image(1, 1, ground);
    }
    return renderer.snapshot(width, height, ground, [&] {
        RenderContext ctx{renderer, 1.0};
        source.renderWith(ctx, m, 1.0);
    });
}

BitmapPtr bitmapOf(const DisplayObject& source, Renderer& renderer, const Rect& area, Color ground, bool smoothing) {
    // The casts drop fractions and the scales below make up for it: an area 10.6 wide gives 10
    // pixels and a horizontal scale of 1.06.
    const int w = std::max(1, int(area.width)), h = std::max(1, int(area.height));
    Image img = drawToImage(source, renderer, w, h, Matrix::translation(-area.x, -area.y), ground);
    auto bitmap = std::make_shared<Bitmap>(BitmapData::from(std::move(img)), smoothing);
    bitmap->setPosition(area.x, area.y);
    bitmap->setScaleX(area.width > 0 ? area.width / w : 1.0);
    bitmap->setScaleY(area.height > 0 ? area.height / h : 1.0);
    return bitmap;
}

} // namespace px
