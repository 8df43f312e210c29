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
    return Polygon({{left, top}, {right, top}, {right, bottom}, {left, bottom}});
}

} // namespace chapter1
