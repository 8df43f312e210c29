#pragma once
#include <vector>

#include "engine/core/Geometry.h"

namespace chapter1 {

// A body's material: the triple the level builders take for every fixture of
// one call.
struct Material {
    double density = 0.0;
    double friction = 0.0;
    double restitution = 0.0;
};

// A body's outline in pixels relative to its position, before its rotation:
// a list of convex polygons (POLYGON, one fixture each), a circle's diameter
// (CIRCLE), or a closed loop of points (EDGE, n points give n segments, the
// first joining the last point to the first).
struct GeomInfo {
    int geomType = 0;
    std::vector<std::vector<px::Point>> polygons;
    double diameter = 0.0;
    std::vector<px::Point> loop;

    static GeomInfo Polygons(std::vector<std::vector<px::Point>> pieces);
    static GeomInfo Polygon(std::vector<px::Point> points);
    static GeomInfo Circle(double diameter);
    static GeomInfo Edge(std::vector<px::Point> points);
    // An axis-aligned box from (left, top) to (right, bottom).
    static GeomInfo Box(double left, double top, double right, double bottom);
};

} // namespace chapter1
