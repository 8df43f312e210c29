/*
 * Records fills and lines as points and replays them through the renderer under the caller's
 * matrix. A pen position links the calls: lineTo extends the open fill's last path, the line list
 * or both, and curves, rectangles and ellipses all come down to moveTo and lineTo. While filling_
 * is set, the last fill has at least one path and each path at least one point.
 */
#include "engine/display/Graphics.h"

#include <cmath>

#include "engine/display/RenderContext.h"
#include "engine/render/Renderer.h"

namespace px {

namespace {
constexpr int kCurvePieces = 12;
constexpr int kCirclePieces = 40;

Color faded(Color c, double alpha) {
    c.a = std::uint8_t(std::lround(c.a * std::clamp(alpha, 0.0, 1.0)));
    return c;
}

// Even-odd test: counts the edges crossed by a ray going right from p. In a square from 0 to 10,
// the point (5, 5) crosses only the right edge, so it is inside. A horizontal edge fails the first
// comparison, which also keeps the division from meeting a zero height.
bool insidePolygon(const std::vector<Point>& poly, Point p) {
    bool in = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Point& a = poly[i];
        const Point& b = poly[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

double distanceToSegment(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    // The position of the nearest point along the segment, 0 at a and 1 at b. For p (5, 3) and a
    // segment from (0, 0) to (10, 0) it is 50 / 100 = 0.5, and the distance is 3. A segment of no
    // length counts as the point a.
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}
} // namespace

void Graphics::clear() {
    fills_.clear();
    lines_.clear();
    filling_ = false;
    lineWidth_ = 0;
    pen_ = {};
}

void Graphics::lineStyle(double width, std::uint32_t rgb, double alpha) {
    lineWidth_ = std::isfinite(width) ? width : 0.0;
    lineColor_ = Color::fromRgb(rgb, alpha);
}

void Graphics::beginFill(std::uint32_t rgb, double alpha) {
    endFill();
    // The path starts at the pen, so a lineTo right after beginFill has a first corner.
    fills_.push_back({Color::fromRgb(rgb, alpha), {{pen_}}});
    filling_ = true;
}

void Graphics::endFill() {
    if (!filling_) return;
    filling_ = false;
    auto& paths = fills_.back().paths;
    // Fewer than three points enclose no area; a fill left without paths is dropped, so empty()
    // does not count it.
    std::erase_if(paths, [](const auto& p) { return p.size() < 3; });
    if (paths.empty()) fills_.pop_back();
}

void Graphics::moveTo(double x, double y) {
    pen_ = {x, y};
    if (filling_) {
        auto& paths = fills_.back().paths;
        // A path that holds only its starting point is moved instead of being kept as a stray
        // point.
        if (paths.back().size() <= 1) paths.back() = {pen_};
        else paths.push_back({pen_});
    }
}

void Graphics::lineTo(double x, double y) {
    const Point to{x, y};
    if (lineWidth_ > 0) lines_.push_back({pen_, to, lineWidth_, lineColor_});
    if (filling_) fills_.back().paths.back().push_back(to);
    pen_ = to;
}

void Graphics::curveTo(double cx, double cy, double x, double y) {
    // Saved because each lineTo moves the pen. The last step has t = 1, so the curve ends on (x,
    // y).
    const Point from = pen_;
    for (int i = 1; i <= kCurvePieces; ++i) {
        const double t = double(i) / kCurvePieces, u = 1 - t;
        lineTo(u * u * from.x + 2 * u * t * cx + t * t * x, u * u * from.y + 2 * u * t * cy + t * t * y);
    }
}

void Graphics::closedShape(const std::vector<Point>& points) {
    if (points.empty()) return;
    moveTo(points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i) lineTo(points[i].x, points[i].y);
    lineTo(points[0].x, points[0].y);
}

void Graphics::drawRect(double x, double y, double w, double h) {
    closedShape({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

void Graphics::drawCircle(double x, double y, double radius) { drawEllipse(x - radius, y - radius, 2 * radius, 2 * radius); }

void Graphics::drawEllipse(double x, double y, double w, double h) {
    std::vector<Point> pts;
    for (int i = 0; i < kCirclePieces; ++i) {
        const double a = 2 * M_PI * i / kCirclePieces;
        pts.push_back({x + w / 2 + w / 2 * std::cos(a), y + h / 2 + h / 2 * std::sin(a)});
    }
    closedShape(pts);
}

Rect Graphics::bounds() const {
    Rect out;
    auto add = [&](Rect r) { out = out.united(r); };
    for (const auto& f : fills_)
        for (const auto& path : f.paths) {
            double l = path[0].x, t = path[0].y, r = l, b = t;
            for (const Point& p : path) {
                l = std::min(l, p.x); t = std::min(t, p.y);
                r = std::max(r, p.x); b = std::max(b, p.y);
            }
            add({l, t, r - l, b - t});
        }
    for (const auto& ln : lines_) {
        // Half the width is added on all sides, ends included: a line from (0, 0) to (10, 0) of
        // width 4 gives x -2, y -2, width 14, height 4.
        const double h = ln.width / 2;
        add({std::min(ln.a.x, ln.b.x) - h, std::min(ln.a.y, ln.b.y) - h, std::abs(ln.a.x - ln.b.x) + 2 * h,
             std::abs(ln.a.y - ln.b.y) + 2 * h});
    }
    return out;
}

bool Graphics::hit(Point p) const {
    for (const auto& f : fills_)
        for (const auto& path : f.paths)
            if (insidePolygon(path, p)) return true;
    for (const auto& ln : lines_)
        if (distanceToSegment(p, ln.a, ln.b) <= ln.width / 2) return true;
    return false;
}

// Lines go over all fills, whatever order they were recorded in. The alpha given here scales the
// stored colours without changing them.
void Graphics::draw(RenderContext& ctx, const Matrix& m, double alpha) const {
    for (const auto& f : fills_) {
        const Color c = faded(f.color, alpha);
        for (const auto& path : f.paths) ctx.renderer.fillPolygon(path, m, c);
    }
    for (const auto& ln : lines_) ctx.renderer.drawLine(ln.a, ln.b, ln.width, m, faded(ln.color, alpha));
}

} // namespace px
