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
    // A plank w x h whose origin lies `fromLeft` px right of its left end
    // and `fromTop` px below its top edge.
    static GeomInfo Plank(double w, double h, double fromLeft, double fromTop);
    // The same with the origin at one of the usual places.
    enum class Origin { Centre, TopLeft, TopMiddle };
    static GeomInfo Plank(double w, double h, Origin origin = Origin::Centre);
};

// A strict open region of level pixels: a point is inside when it lies
// strictly between each pair of bounds (an unbounded side by default). The
// lost-object rules of the levels read as regions.
struct Region {
    double left = -1e300;
    double right = 1e300;
    double top = -1e300;
    double bottom = 1e300;

    bool Contains(px::Point p) const { return p.x > left && p.x < right && p.y > top && p.y < bottom; }
};

} // namespace chapter1
