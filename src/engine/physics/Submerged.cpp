#include "engine/physics/Submerged.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Polygon.h"

namespace px {

SubmergedArea submergedPolygon(const std::vector<Vec2>& points, Vec2 normal, double offset) {
    // Clip against the surface: keep what lies on the fluid side.
    std::vector<Vec2> wet;
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2& p = points[i];
        const Vec2& q = points[(i + 1) % n];
        const double dp = dot(normal, p) - offset;
        const double dq = dot(normal, q) - offset;
        if (dp < 0.0) wet.push_back(p);
        if ((dp < 0.0) != (dq < 0.0)) wet.push_back(p + (q - p) * (dp / (dp - dq)));
    }
    if (wet.size() < 3) return {};
    const double area = std::abs(polygonArea(wet));
    if (area <= 0.0) return {};
    return {area, polygonCentroid(wet)};
}

SubmergedArea submergedCircle(Vec2 centre, double radius, Vec2 normal, double offset) {
    if (radius <= 0.0) return {};
    const double h = dot(normal, centre) - offset;  // the centre's height above the surface
    if (h >= radius) return {};
    if (h <= -radius) return {M_PI * radius * radius, centre};
    // The cap beyond the chord at height h, measured into the fluid.
    const double half = std::sqrt(radius * radius - h * h);
    const double area = radius * radius * std::acos(h / radius) - h * half;
    const double depth = 2.0 * half * half * half / (3.0 * area);
    return {area, centre - normal * depth};
}

} // namespace px
