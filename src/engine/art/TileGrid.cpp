/*
 * Splits a picture's transformed box into tiles and rasterises them with cairo as they are drawn.
 * The constructor fixes the layout; draw() finds the tiles in view, releases distant ones, makes
 * those still Unmade and copies those that are Made. drawStretched() reuses Made tiles under
 * another transform and makes none. Textures go back to a pool that the grid holds weakly.
 */
#include "engine/art/TileGrid.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/ArgbPixels.h"
#include "engine/render/Renderer.h"
#include "engine/render/TexturePool.h"

namespace px {

namespace {
// Far beyond any level at any window size; a larger picture is refused
// rather than made into a million tiles.
constexpr int kMaxSide = 1 << 18;

bool finite(const Matrix& m) {
    return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d);
}
} // namespace

// Each early return leaves zero columns and rows, so usable() is false and draw() does nothing.
// inverse_ is computed from linear_, which must stay declared before it.
TileGrid::TileGrid(std::shared_ptr<const FlatPicture> picture, const Matrix& linear, const Renderer& renderer)
    : picture_(std::move(picture)), linear_{linear.a, linear.b, linear.c, linear.d, 0, 0},
      inverse_(linear_.inverted()), serial_(renderer.serial()), pool_(renderer.tilePool()) {
    if (!picture_ || picture_->bounds().empty() || !finite(linear_) || std::abs(linear_.determinant()) < 1e-12)
        return;
    const Rect shown = linear_.applyToRect(picture_->bounds());
    // A pixel of margin keeps antialiased edges whole.
    const double x0 = std::floor(shown.left()) - 1, y0 = std::floor(shown.top()) - 1;
    // A box from 0.4 to 99.2 gives x0 = -1 and x1 = 101, a width of 102.
    const double x1 = std::ceil(shown.right()) + 1, y1 = std::ceil(shown.bottom()) + 1;
    // Checked as doubles, before the conversions below, since converting an out-of-range double to
    // int is undefined.
    if (x1 - x0 > kMaxSide || y1 - y0 > kMaxSide || std::abs(x0) > kMaxSide * 4.0 || std::abs(y0) > kMaxSide * 4.0) {
        logError("art: a picture of " + std::to_string(x1 - x0) + " by " + std::to_string(y1 - y0) +
                 " pixels is too large to draw");
        return;
    }
    originX_ = int(x0);
    originY_ = int(y0);
    width_ = int(x1 - x0);
    height_ = int(y1 - y0);
    // Rounds up: a width of 300 takes 2 columns, the second 44 pixels wide by tileWidth().
    cols_ = (width_ + kTileSize - 1) / kTileSize;
    rows_ = (height_ + kTileSize - 1) / kTileSize;
    tiles_.resize(std::size_t(cols_) * std::size_t(rows_));
}

TileGrid::~TileGrid() {
    for (Tile& t : tiles_) release(t);
}

// The next tiles made, of this picture or the next, then reuse these pages.
void TileGrid::release(Tile& tile) {
    tile.state = Tile::State::Unmade;
    if (!tile.texture) return;
    // The pool may already be gone; the texture reference is then just dropped.
    if (auto pool = pool_.lock()) pool->give(std::move(tile.texture));
    tile.texture.reset();
}

int TileGrid::tilesHeld() const {
    return int(std::count_if(tiles_.begin(), tiles_.end(), [](const Tile& t) { return bool(t.texture); }));
}

// Ranges are inclusive. Columns 3 to 5 in view keep columns 2 to 6.
void TileGrid::dropTilesAwayFrom(int c0, int c1, int r0, int r1) {
    const int view[4] = {c0, c1, r0, r1};
    // draw() makes tiles only inside the range it passes here, so an unchanged range has nothing
    // new to drop. The initial -1 values match no real range.
    if (std::equal(view, view + 4, lastView_)) return;
    std::copy(view, view + 4, lastView_);
    for (int row = 0; row < rows_; ++row)
        for (int col = 0; col < cols_; ++col) {
            if (col >= c0 - kKeptAround && col <= c1 + kKeptAround && row >= r0 - kKeptAround &&
                row <= r1 + kKeptAround)
                continue;
            Tile& tile = tiles_[std::size_t(row) * std::size_t(cols_) + std::size_t(col)];
            // Clear tiles are reset too, and are rasterised again when they return to view.
            if (tile.state != Tile::State::Unmade) release(tile);
        }
}

int TileGrid::tileWidth(int col) const { return std::min(kTileSize, width_ - col * kTileSize); }
int TileGrid::tileHeight(int row) const { return std::min(kTileSize, height_ - row * kTileSize); }

void TileGrid::make(Renderer& renderer, int col, int row) {
    Tile& tile = tiles_[std::size_t(row) * std::size_t(cols_) + std::size_t(col)];
    // Set before any work, so an early return leaves a tile that draw() skips and does not try
    // again until it has been released.
    tile.state = Tile::State::Clear;
    ++made_;
    auto pool = pool_.lock();
    if (!pool) return;
    const int w = tileWidth(col), h = tileHeight(row);
    constexpr int stride = kTileSize * 4;
    std::vector<std::uint32_t>& pixels = pool->scratch(std::size_t(kTileSize) * kTileSize);
    // Cairo paints over what the buffer holds, so the used w by h part must start transparent.
    // Rows stay a full tile apart even for narrow edge tiles.
    for (int y = 0; y < h; ++y) std::memset(pixels.data() + std::size_t(y) * kTileSize, 0, std::size_t(w) * 4);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                                   CAIRO_FORMAT_ARGB32, w, h, stride);
    cairo_t* cr = cairo_create(surface);
    const double left = originX_ + col * kTileSize, top = originY_ + row * kTileSize;
    // Cairo applies the later transform to points first: the picture is scaled, then shifted so
    // that this tile's corner is at 0, 0.
    cairo_translate(cr, -left, -top);
    const cairo_matrix_t m{linear_.a, linear_.b, linear_.c, linear_.d, 0, 0};
    cairo_transform(cr, &m);
    // Passes the tile's box in the picture's own coordinates, hence the inverse.
    picture_->paint(cr, inverse_.applyToRect({left, top, double(w), double(h)}));
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    const Coverage coverage = straightenArgb(pixels.data(), w, h, kTileSize);
    if (coverage == Coverage::Clear) return;
    // Whole-size tiles, so every tile of every picture can be reused.
    TexturePtr texture = renderer.createTile(kTileSize, kTileSize, coverage == Coverage::Opaque);
    if (!texture || !renderer.updateTile(*texture, pixels.data(), stride)) return;
    tile.texture = std::move(texture);
    // Set only after the upload succeeds: a Made tile has a texture, which both draw methods
    // dereference unchecked.
    tile.state = Tile::State::Made;
}

void TileGrid::draw(Renderer& renderer, Point origin, double alpha) {
    if (!usable() || !std::isfinite(origin.x) || !std::isfinite(origin.y)) return;
    const PixelRect area = renderer.drawArea();
    // Rounding the origin once, before whole tile offsets are added, keeps neighbouring tiles edge
    // to edge.
    const double left = std::round(origin.x) + originX_, top = std::round(origin.y) + originY_;
    const auto first = [](double from, double start, int count) {
        return std::clamp(int(std::floor((from - start) / kTileSize)), 0, count);
    };
    // With left at -300 and an area from 0 to 799, the columns run from 1 (300/256) to 4
    // (1099/256), if the grid has that many.
    const int c0 = first(area.x, left, cols_), c1 = first(area.x + area.w - 1, left, cols_ - 1);
    const int r0 = first(area.y, top, rows_), r1 = first(area.y + area.h - 1, top, rows_ - 1);
    // Clamping alone would still pick an edge tile for a picture outside the area. Returning
    // before the drop also leaves a hidden picture's tiles held.
    if (left + width_ <= area.x || top + height_ <= area.y || left >= area.x + area.w || top >= area.y + area.h)
        return;
    dropTilesAwayFrom(c0, c1, r0, r1);
    for (int row = r0; row <= r1; ++row)
        for (int col = c0; col <= c1; ++col) {
            Tile& tile = tiles_[std::size_t(row) * std::size_t(cols_) + std::size_t(col)];
            if (tile.state == Tile::State::Unmade) make(renderer, col, row);
            if (tile.state != Tile::State::Made) continue;
            renderer.copyTexture(*tile.texture, {0, 0, tileWidth(col), tileHeight(row)},
                                 int(left) + col * kTileSize, int(top) + row * kTileSize, alpha);
        }
}

void TileGrid::drawStretched(Renderer& renderer, const Matrix& m, double alpha) const {
    const PixelRect area = renderer.drawArea();
    const Rect shownArea{double(area.x), double(area.y), double(area.w), double(area.h)};
    for (int row = 0; row < rows_; ++row)
        for (int col = 0; col < cols_; ++col) {
            const Tile& tile = tiles_[std::size_t(row) * std::size_t(cols_) + std::size_t(col)];
            if (tile.state != Tile::State::Made) continue;
            // Read from the right: tile pixel to grid position, back to picture coordinates, then
            // through m. Tiles made at scale 2 and shown at 3 are stretched 1.5 times.
            const Matrix place = m * inverse_ *
                                 Matrix::translation(originX_ + col * kTileSize, originY_ + row * kTileSize);
            const Rect src{0, 0, double(tileWidth(col)), double(tileHeight(row))};
            // The draw area is in output pixels, so the tile's box is converted to them before the
            // overlap test.
            const Rect shown = renderer.toOutput(place).applyToRect(src);
            if (shown.right() <= shownArea.left() || shown.left() >= shownArea.right() ||
                shown.bottom() <= shownArea.top() || shown.top() >= shownArea.bottom())
                continue;
            renderer.drawTextureRegion(*tile.texture, src, place, alpha);
        }
}

} // namespace px
