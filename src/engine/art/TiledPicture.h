#pragma once
#include <memory>

#include "engine/art/ShownTiles.h"
#include "engine/display/DisplayObject.h"

namespace px {

// A still picture of a subtree, standing in for it: what a level's land and
// backgrounds become once built. It is rasterised by cairo in tiles at the
// scale the window shows it, a tile when it first comes into view, so
// nothing is resampled per frame and a build rasterises nothing. Like a
// bitmap, its box is its content: the pointer falls on it and goes to its
// parent.
class TiledPicture : public DisplayObject {
public:
    // The picture of `source`'s content, as a snapshot of it sees it (its
    // own transform, alpha and visibility left out), with the bounds the
    // source had; none when some of its content cannot be painted so.
    static std::shared_ptr<TiledPicture> of(const DisplayObject& source);

    TiledPicture(std::shared_ptr<const FlatPicture> picture, const Rect& bounds)
        : bounds_(bounds), tiles_(std::move(picture)) {}

    Rect contentBounds() const override { return bounds_; }
    void drawContent(RenderContext& ctx, const Matrix& m, double alpha) const override;

    const ShownTiles& tiles() const { return tiles_; }

private:
    Rect bounds_;
    // Drawing makes tiles: the cache of a const picture.
    mutable ShownTiles tiles_;
};

} // namespace px
