/*
 * Fills GeomInfo records for the three outline kinds. Each factory sets geomType and the one field
 * that goes with it, leaving the others at their defaults; boxes and planks all end up as a single
 * polygon.
 */
#include "chapter1/Levels/Geometry.h"

#include "chapter1/Levels/Level.h"

namespace chapter1 {

GeomInfo GeomInfo::Polygons(std::vector<std::vector<px::Point>> pieces) {
    GeomInfo g;
    g.geomType = Level::POLYGON;
    g.polygons = std::move(pieces);
    return g;
}

GeomInfo GeomInfo::Polygon(std::vector<px::Point> points) { return Polygons({std::move(points)}); }

GeomInfo GeomInfo::Circle(double diameter) {
    GeomInfo g;
    g.geomType = Level::CIRCLE;
    g.diameter = diameter;
    return g;
}

GeomInfo GeomInfo::Edge(std::vector<px::Point> points) {
    GeomInfo g;
    g.geomType = Level::EDGE;
    g.loop = std::move(points);
    return g;
}

GeomInfo GeomInfo::Box(double left, double top, double right, double bottom) {
    // The corners run clockwise on screen, where y grows downwards.
    return Polygon({{left, top}, {right, top}, {right, bottom}, {left, bottom}});
}

GeomInfo GeomInfo::Plank(double w, double h, double fromLeft, double fromTop) {
    // A 100 x 10 plank with its origin 20 from the left and 5 from the top spans (-20, -5) to (80,
    // 5).
    return Box(-fromLeft, -fromTop, w - fromLeft, h - fromTop);
}

GeomInfo GeomInfo::Plank(double w, double h, Origin origin) {
    switch (origin) {
    case Origin::TopLeft: return Plank(w, h, 0, 0);
    case Origin::TopMiddle: return Plank(w, h, w / 2, 0);
    case Origin::Centre: break;
    }
    return Plank(w, h, w / 2, h / 2);
}

} // namespace chapter1
