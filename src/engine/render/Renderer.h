#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Color.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/render/TexturePool.h"

struct SDL_Renderer;
struct SDL_Window;

namespace px {

// A rectangle of whole pixels.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// Draws textured quads, solid polygons and thick lines through SDL's renderer.
// Every draw is placed by a 2x3 transform in view coordinates; the view
// transform (the stretch of the 640 by 480 view to the window) is applied on
// top of it, except while drawing into a render target.
class Renderer {
public:
    // A renderer for a window: accelerated when it can be, software otherwise.
    static std::unique_ptr<Renderer> forWindow(SDL_Window* window);
    // A software renderer drawing into memory; needs no video driver at all.
    static std::unique_ptr<Renderer> offscreen(int width, int height);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Renderer* raw() const { return renderer_; }
    // Unique among every renderer of the run: caches of textures key on it,
    // since a new renderer may reuse a dead one's address.
    std::uint64_t serial() const { return serial_; }
    // The size of what is drawn into when no target is set (window pixels).
    int outputWidth() const;
    int outputHeight() const;

    // The stretch applied to every draw on the window (not on targets).
    void setViewTransform(const Matrix& m) { view_ = m; }
    const Matrix& viewTransform() const { return view_; }
    // From the coordinates of a draw's m to the pixels of what is drawn into:
    // the view transform on the window, nothing on a target.
    Matrix toOutput(const Matrix& m) const { return current() * m; }
    // The pixels of what is drawn into: the target's, else the window's.
    PixelRect drawArea() const;

    // A static texture from straight RGBA pixels; smooth when scaled.
    TexturePtr createTexture(const Image& image);
    // A texture that can be drawn into.
    TexturePtr createTarget(int width, int height);
    // A texture for a picture tile, from the spare ones when one fits. Its
    // pixels are straight ARGB in native 32-bit words (cairo's layout, made
    // straight). An opaque one is drawn without blending, and when the
    // output's own format can hold it, copies without conversion.
    TexturePtr createTile(int width, int height, bool opaque);
    // Replaces a tile's pixels (pitch in bytes).
    bool updateTile(Texture& tile, const std::uint32_t* pixels, int pitch);
    // Where tiles go back when their picture is dropped; watched weakly, as
    // it goes with the renderer.
    std::weak_ptr<TexturePool> tilePool() const { return tilePool_; }
    // Draw into `target` (none: the window). Targets are drawn in their own pixels.
    void setTarget(const TexturePtr& target);

    void clear(Color c);
    // The texture's rectangle (0,0)-(w,h), placed by m, faded by alpha (0..1).
    void drawTexture(const Texture& tex, const Matrix& m, double alpha = 1.0);
    // Part of a texture: the source rectangle in texture pixels maps to
    // (0,0)-(src.width, src.height) before m.
    void drawTextureRegion(const Texture& tex, const Rect& src, const Matrix& m, double alpha = 1.0);
    // The source rectangle of a texture copied unscaled to whole pixels of
    // what is drawn into (no view transform): the fast path, since nothing
    // is resampled.
    void copyTexture(const Texture& tex, const PixelRect& src, int x, int y, double alpha = 1.0);
    // A simple polygon (convex or not, no holes), filled.
    void fillPolygon(const std::vector<Point>& points, const Matrix& m, Color c);
    // A straight line of the given width in the coordinates of m.
    void drawLine(Point a, Point b, double width, const Matrix& m, Color c);
    void present();

    // The pixels of the current target (or window), straight RGBA.
    Image readPixels();
    // Renders `draw` into a fresh target of w by h on the given ground and
    // answers the pixels. A transparent ground keeps the art's own alpha.
    Image snapshot(int width, int height, Color ground, const std::function<void()>& draw);

private:
    Renderer(SDL_Renderer* renderer, void* ownedSurface, std::uint32_t outputFormat);
    Matrix current() const;
    void useBlending(const Texture& tex, std::uint8_t alphaMod, std::uint8_t shownAlpha) const;

    SDL_Renderer* renderer_;
    void* ownedSurface_;  // the memory surface of an offscreen renderer
    Matrix view_;
    TexturePtr target_;
    std::shared_ptr<void> alive_;  // expires with the renderer; its textures watch it
    std::uint64_t serial_;
    std::uint32_t opaqueTileFormat_;
    std::shared_ptr<TexturePool> tilePool_;
};

// Splits a simple polygon into triangles (ear clipping); answers indices.
std::vector<int> triangulate(const std::vector<Point>& polygon);

} // namespace px
