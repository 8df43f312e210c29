#pragma once
#include <cstddef>
#include <vector>

#include "engine/physics/Vec2.h"

namespace px {

// Points closer than this are one point; a polygon vertex nearer than
// kCollinearTolerance to the line of its neighbours is dropped. Both lie above
// what Box2D itself welds or rejects, so what passes here never trips it.
inline constexpr double kWeldDistance = 0.005;        // m
inline constexpr double kCollinearTolerance = 0.0005; // m
inline constexpr double kMinPolygonArea = 1e-5;       // m²

struct CleanPolygon {
    std::vector<Vec2> hull;  // counter-clockwise as numbers; empty when degenerate
    bool convex = true;      // false when some points lay inside the hull
};

// Welds near-duplicates, orders the points and drops collinear ones; the
// answer is the convex hull of what is left.
CleanPolygon cleanPolygon(const std::vector<Vec2>& points);

// A convex polygon as a fan of convex pieces of at most maxVertices each,
// sharing the first vertex, together covering exactly the polygon.
std::vector<std::vector<Vec2>> splitConvex(const std::vector<Vec2>& hull, std::size_t maxVertices);

double polygonArea(const std::vector<Vec2>& points);      // signed: positive counter-clockwise as numbers
Vec2 polygonCentroid(const std::vector<Vec2>& points);    // of the area

} // namespace px
