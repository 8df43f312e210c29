#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/art/SvgPath.h"
#include "engine/core/Geometry.h"
#include "engine/render/Color.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

typedef struct _cairo cairo_t;

namespace px {
class Renderer;
}

namespace px::art {

// A box of whole pixels: x, y its top-left corner.
struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;
};

struct GradientStop {
    double offset = 0;  // 0..1 along the gradient
    Color color;
};

// How a fill or a stroke is painted. Gradient coordinates are the shape's own.
struct Paint {
    enum class Kind { None, Solid, Linear, Radial };
    Kind kind = Kind::None;
    Color color;                     // Solid
    Point from, to;                  // Linear: the line the stops lie along
    Point center, focus;             // Radial: the outer circle's centre and the focal point
    double radius = 0;               // Radial
    std::vector<GradientStop> stops; // Linear and Radial, by offset
};

struct VectorPath {
    std::vector<PathStep> steps;
    Paint fill;
    Paint stroke;
    double strokeWidth = 1;
    enum class Cap { Butt, Round, Square } cap = Cap::Round;
    enum class Join { Miter, Round, Bevel } join = Join::Round;
    bool evenOdd = false;  // the fill rule; non-zero winding otherwise
};

// A still vector picture: paths drawn in order. Its textures are made with
// cairo once per renderer and resolution, shared by every instance that
// shows it and freed when the last such instance goes.
class VectorShape {
public:
    std::vector<VectorPath> paths;

    // Works out the bounds; called once the paths are set.
    void finish();
    // The outline of all paths (strokes included), in own coordinates.
    const Rect& bounds() const { return bounds_; }
    // Whether a point (own coordinates) lies on a painted fill or stroke.
    bool hit(Point p) const;
    // The picture at `scale` pixels per unit; `origin` receives where its
    // top-left pixel lies in own coordinates.
    Image rasterize(double scale, Point& origin) const;
    // Paints every path with cairo, in the context's current transform as
    // the shape's own coordinates.
    void paint(cairo_t* cr) const;

    struct Raster {
        TexturePtr texture;
        Point origin;
        double scale = 1;
    };
    // The texture for the renderer at the resolution, made when missing.
    Raster texture(Renderer& renderer, double scale) const;

    // The picture as `linear` (a transform without translation, own units
    // to output pixels) shows it, to be copied unscaled: its top-left pixel
    // lies at `origin` pixels from where the shape's own origin is shown.
    struct ShownRaster {
        TexturePtr texture;
        int originX = 0, originY = 0;
        Matrix linear;
    };
    // The whole pixel box of the picture under `linear`, a pixel of margin
    // included for the antialiased edges.
    PixelBox pixelBox(const Matrix& linear) const;
    // Made when missing; shared by every instance shown alike.
    ShownRaster shownTexture(Renderer& renderer, const Matrix& linear) const;

private:
    Rect bounds_;
    struct Cached {
        std::weak_ptr<Texture> texture;
        Point origin;
    };
    mutable std::map<std::pair<std::uint64_t, double>, Cached> cache_;
    struct ShownKey {
        std::uint64_t renderer;
        long long a, b, c, d;  // the linear transform in steps of 1/4096
        auto operator<=>(const ShownKey&) const = default;
    };
    struct ShownCached {
        std::weak_ptr<Texture> texture;
        int originX, originY;
    };
    mutable std::map<ShownKey, ShownCached> shown_;
};

using VectorShapePtr = std::shared_ptr<const VectorShape>;

} // namespace px::art
