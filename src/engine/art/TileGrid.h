#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/art/FlatPicture.h"
#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"

namespace px {

class Renderer;
class TexturePool;

// A picture at one scale, in square tiles of output pixels rasterised by
// cairo when they first come into view and kept while they stay near it, so
// a large picture costs only what is seen: memory for about the view's
// tiles, time for the tiles that scroll in. Tiles that cover nothing hold no
// texture; tiles that cover everything draw without blending. Drawn 1:1
// (SDL_RenderCopy) at whole pixels.
class TileGrid {
public:
    static constexpr int kTileSize = 256;

    // `linear`: the transform without translation from the picture's own
    // coordinates to output pixels, the scale the tiles are made for.
    TileGrid(std::shared_ptr<const FlatPicture> picture, const Matrix& linear, const Renderer& renderer);
    ~TileGrid();
    TileGrid(const TileGrid&) = delete;
    TileGrid& operator=(const TileGrid&) = delete;

    const Matrix& linear() const { return linear_; }
    std::uint64_t rendererSerial() const { return serial_; }
    // Whether the picture has pixels at this scale at all.
    bool usable() const { return cols_ > 0 && rows_ > 0; }

    // Draws the tiles that fall in the renderer's draw area, the picture's
    // own origin shown at output pixel `origin` (rounded to a whole pixel);
    // makes the tiles it lacks.
    void draw(Renderer& renderer, Point origin, double alpha);
    // Draws the tiles already made, placed by `m` (the picture's own
    // coordinates to the draw's), resampled: the picture shown at another
    // scale until that scale's tiles exist.
    void drawStretched(Renderer& renderer, const Matrix& m, double alpha) const;

    // Tiles rasterised so far (those covering nothing included), and those
    // holding a texture now.
    int tilesMade() const { return made_; }
    int tilesHeld() const;

    // Tiles further than this from the view give their texture back.
    static constexpr int kKeptAround = 1;

private:
    struct Tile {
        enum class State : std::uint8_t { Unmade, Clear, Made };
        State state = State::Unmade;
        TexturePtr texture;
    };
    int tileWidth(int col) const;
    int tileHeight(int row) const;
    void make(Renderer& renderer, int col, int row);
    void dropTilesAwayFrom(int c0, int c1, int r0, int r1);
    void release(Tile& tile);

    std::shared_ptr<const FlatPicture> picture_;
    Matrix linear_;
    Matrix inverse_;
    std::uint64_t serial_;
    std::weak_ptr<TexturePool> pool_;
    int originX_ = 0, originY_ = 0;  // the picture's top-left output pixel, from its origin
    int width_ = 0, height_ = 0;
    int cols_ = 0, rows_ = 0;
    std::vector<Tile> tiles_;
    int made_ = 0;
    int lastView_[4] = {-1, -1, -1, -1};  // the tile range of the last draw
};

} // namespace px
