#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Color.h"

namespace px {

struct RenderContext;

// Vector drawing recorded by code and drawn every frame straight through the
// renderer (filled polygons and thick lines, no antialiasing): meant for what
// changes every frame, such as ropes. Art that stays still comes from the art
// library, rasterised once.
//
// A fill started by beginFill closes with endFill (or the next beginFill,
// or clear); every sub-path it holds is filled as a simple polygon. Lines use
// the last lineStyle; a width of 0 or less draws no lines.
class Graphics {
public:
    void clear();
    void lineStyle(double width, std::uint32_t rgb = 0, double alpha = 1.0);
    void noLineStyle() { lineStyle(0); }
    void beginFill(std::uint32_t rgb, double alpha = 1.0);
    void endFill();
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    // A quadratic curve through the control point, as straight pieces.
    void curveTo(double cx, double cy, double x, double y);
    void drawRect(double x, double y, double w, double h);
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double w, double h);

    bool empty() const { return fills_.empty() && lines_.empty(); }
    Rect bounds() const;
    // Whether a point lies in a fill or on a line (within half its width).
    bool hit(Point p) const;
    void draw(RenderContext& ctx, const Matrix& m, double alpha) const;

    // What has been drawn, for painting it elsewhere (rasterising).
    struct Fill {
        Color color;
        std::vector<std::vector<Point>> paths;
    };
    struct Line {
        Point a, b;
        double width;
        Color color;
    };
    const std::vector<Fill>& fills() const { return fills_; }
    const std::vector<Line>& lines() const { return lines_; }

private:
    void closedShape(const std::vector<Point>& points);

    std::vector<Fill> fills_;
    std::vector<Line> lines_;
    bool filling_ = false;
    double lineWidth_ = 0;
    Color lineColor_;
    Point pen_;
};

} // namespace px
