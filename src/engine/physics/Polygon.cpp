/*
 * Turns loose outline points into a convex polygon fit for Box2D, and measures and splits
 * polygons. cleanPolygon runs the chain: weld near-duplicates, take the convex hull, drop nearly
 * collinear vertices, then compare the welded points with the result to tell whether the outline
 * was convex. splitConvex expects such a hull and cuts it into a fan.
 */
#include "engine/physics/Polygon.h"

#include <algorithm>
#include <cmath>

namespace px {

namespace {

// Each point is compared only with the points kept so far, so the first of a cluster stays. Of
// points at 0, 0.004 and 0.008 m the middle one goes and the last stays.
std::vector<Vec2> weld(const std::vector<Vec2>& points) {
    std::vector<Vec2> kept;
    for (const Vec2& p : points) {
        const bool near = std::any_of(kept.begin(), kept.end(), [&](const Vec2& k) {
            return (p - k).lengthSquared() < kWeldDistance * kWeldDistance;
        });
        if (!near) kept.push_back(p);
    }
    return kept;
}

// Andrew's monotone chain; exact collinear points fall out here.
std::vector<Vec2> convexHull(std::vector<Vec2> pts) {
    std::sort(pts.begin(), pts.end(), [](const Vec2& a, const Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (pts.size() < 3) return pts;
    std::vector<Vec2> h(2 * pts.size());
    std::size_t k = 0;
    for (const Vec2& p : pts) {
        while (k >= 2 && cross(h[k - 1] - h[k - 2], p - h[k - 2]) <= 0.0) --k;
        h[k++] = p;
    }
    // The way back starts at the last point but one. The bound lower = k + 1 stops it from popping
    // the finished lower chain.
    for (std::size_t i = pts.size() - 1, lower = k + 1; i-- > 0;) {
        const Vec2& p = pts[i];
        while (k >= lower && cross(h[k - 1] - h[k - 2], p - h[k - 2]) <= 0.0) --k;
        h[k++] = p;
    }
    // The way back ends on the starting point again, so the last entry is a repeat.
    h.resize(k - 1);
    return h;
}

double distanceToLine(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const double len = ab.length();
    if (len == 0.0) return (p - a).length();
    return std::abs(cross(ab, p - a)) / len;
}

double distanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const double l2 = ab.lengthSquared();
    const double t = l2 == 0.0 ? 0.0 : std::clamp(dot(p - a, ab) / l2, 0.0, 1.0);
    return (p - (a + ab * t)).length();
}

// Removing a vertex gives its neighbours a new line to be measured against, so the search starts
// over after each removal. It stops at a triangle.
void dropNearlyCollinear(std::vector<Vec2>& hull) {
    bool changed = true;
    while (changed && hull.size() > 3) {
        changed = false;
        for (std::size_t i = 0; i < hull.size(); ++i) {
            const Vec2& prev = hull[(i + hull.size() - 1) % hull.size()];
            const Vec2& next = hull[(i + 1) % hull.size()];
            if (distanceToLine(hull[i], prev, next) < kCollinearTolerance) {
                hull.erase(hull.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
                break;
            }
        }
    }
}

} // namespace

double polygonArea(const std::vector<Vec2>& p) {
    double twice = 0.0;
    for (std::size_t i = 0; i < p.size(); ++i) twice += cross(p[i], p[(i + 1) % p.size()]);
    return twice / 2.0;
}

Vec2 polygonCentroid(const std::vector<Vec2>& p) {
    if (p.empty()) return {};
    // Relative to the first point, to keep far-off polygons precise.
    const Vec2 o = p[0];
    double area = 0.0;
    Vec2 c;
    for (std::size_t i = 1; i + 1 < p.size(); ++i) {
        const Vec2 a = p[i] - o, b = p[i + 1] - o;
        const double t = cross(a, b) / 2.0;
        area += t;
        // (a + b) / 3 is the triangle's centroid, its third corner being the origin o. Areas are
        // signed, so either winding gives the same centroid.
        c += (a + b) * (t / 3.0);
    }
    if (area == 0.0) return o;
    return o + c / area;
}

CleanPolygon cleanPolygon(const std::vector<Vec2>& points) {
    CleanPolygon out;
    const std::vector<Vec2> welded = weld(points);
    if (welded.size() < 3) {
        out.hull.clear();
        return out;
    }
    std::vector<Vec2> hull = convexHull(welded);
    dropNearlyCollinear(hull);
    if (hull.size() < 3 || polygonArea(hull) < kMinPolygonArea) return out;
    // A point well inside the hull means the outline was not convex.
    const double tolerance = 2.0 * kWeldDistance;
    for (const Vec2& p : welded) {
        double nearest = INFINITY;
        for (std::size_t i = 0; i < hull.size(); ++i)
            nearest = std::min(nearest, distanceToSegment(p, hull[i], hull[(i + 1) % hull.size()]));
        // A point 0.02 m inside the nearest edge clears convex; one 0.008 m inside does not.
        if (nearest > tolerance) out.convex = false;
    }
    out.hull = std::move(hull);
    return out;
}

std::vector<std::vector<Vec2>> splitConvex(const std::vector<Vec2>& hull, std::size_t maxVertices) {
    if (hull.size() <= maxVertices || maxVertices < 3) return {hull};
    const std::size_t triangles = hull.size() - 2;
    const std::size_t perPiece = maxVertices - 2;
    // Rounded up, then the triangles are shared out evenly: 11 vertices with at most 8 per piece
    // make 9 triangles in 2 pieces, 5 and 4, which have 7 and 6 vertices.
    const std::size_t pieces = (triangles + perPiece - 1) / perPiece;
    std::vector<std::vector<Vec2>> out;
    std::size_t first = 0;  // the piece's first triangle: (0, first+1, first+2)
    for (std::size_t j = 0; j < pieces; ++j) {
        const std::size_t count = triangles / pieces + (j < triangles % pieces ? 1 : 0);
        std::vector<Vec2> piece{hull[0]};
        for (std::size_t v = first + 1; v <= first + count + 1; ++v) piece.push_back(hull[v]);
        out.push_back(std::move(piece));
        first += count;
    }
    return out;
}

} // namespace px
