#pragma once
#include <algorithm>
#include <cmath>

namespace px {

struct Point {
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const Point&, const Point&) = default;
    Point operator+(const Point& o) const { return {x + o.x, y + o.y}; }
    Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
    Point operator*(double s) const { return {x * s, y * s}; }
};

// An axis-aligned rectangle in pixels, y downwards. An empty rectangle has no
// extent and unites as nothing.
struct Rect {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool empty() const { return width <= 0.0 || height <= 0.0; }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }

    // The smallest rectangle holding both; an empty side is ignored.
    Rect united(const Rect& o) const {
        if (o.empty()) return *this;
        if (empty()) return o;
        const double l = std::min(x, o.x), t = std::min(y, o.y);
        const double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
        return {l, t, r - l, b - t};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A 2x3 affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
// Rotations are in degrees, clockwise as seen on the y-down screen.
struct Matrix {
    double a = 1.0, b = 0.0, c = 0.0, d = 1.0, tx = 0.0, ty = 0.0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Matrix rotationDegrees(double deg) {
        const double r = deg * M_PI / 180.0;
        const double cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // The transform of a display object: scale, then rotate, then move.
    static Matrix compose(double x, double y, double rotationDeg, double sx, double sy) {
        const double r = rotationDeg * M_PI / 180.0;
        const double cs = std::cos(r), sn = std::sin(r);
        return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
    }

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // This transform applied after `first`: (this * first)(p) = this(first(p)).
    Matrix operator*(const Matrix& first) const {
        return {a * first.a + c * first.b,         b * first.a + d * first.b,
                a * first.c + c * first.d,         b * first.c + d * first.d,
                a * first.tx + c * first.ty + tx,  b * first.tx + d * first.ty + ty};
    }

    double determinant() const { return a * d - b * c; }

    // The inverse; a degenerate transform (zero scale) inverts to identity.
    Matrix inverted() const {
        const double det = determinant();
        if (std::abs(det) < 1e-12) return {};
        const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }

    // The bounding box of a rectangle after this transform.
    Rect applyToRect(const Rect& r) const {
        if (r.empty()) return {};
        const Point p[4] = {apply({r.left(), r.top()}), apply({r.right(), r.top()}),
                            apply({r.right(), r.bottom()}), apply({r.left(), r.bottom()})};
        double l = p[0].x, t = p[0].y, rt = p[0].x, bt = p[0].y;
        for (const Point& q : p) {
            l = std::min(l, q.x); t = std::min(t, q.y);
            rt = std::max(rt, q.x); bt = std::max(bt, q.y);
        }
        return {l, t, rt - l, bt - t};
    }
    friend bool operator==(const Matrix&, const Matrix&) = default;
};

} // namespace px
