#pragma once
#include <memory>
#include <optional>

#include "engine/art/FlatPicture.h"
#include "engine/art/TileGrid.h"

namespace px {

struct RenderContext;

// A picture drawn in tiles at the scale it is shown, following that scale:
// a new scale (a resized window, a snapshot at another size) gets its own
// tiles once it is seen on two draws in a row; the draw in between shows
// the tiles of the last scale resampled, so a scale that keeps changing
// rasterises nothing. The last two scales' grids are kept, so a snapshot
// now and then does not cost the window's tiles.
class ShownTiles {
public:
    explicit ShownTiles(std::shared_ptr<const FlatPicture> picture) : picture_(std::move(picture)) {}

    void draw(RenderContext& ctx, const Matrix& m, double alpha);

    // The grid of the latest draw (tests and benchmarks look at it).
    const TileGrid* current() const { return current_.get(); }
    const std::shared_ptr<const FlatPicture>& picture() const { return picture_; }

private:
    // Draws the other scale's grid is kept for before it goes.
    static constexpr int kIdleDraws = 60;

    std::shared_ptr<const FlatPicture> picture_;
    std::unique_ptr<TileGrid> current_;
    std::unique_ptr<TileGrid> previous_;
    std::optional<Matrix> pending_;
    int previousIdle_ = 0;
};

// Whether two transforms without translation show a picture alike.
bool sameLinear(const Matrix& x, const Matrix& y);

} // namespace px
