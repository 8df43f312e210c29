// The level kit: builders for the shapes that recur from level to level,
// reading their art children and outlines off the map by name, so a level
// class lists what it builds and restates no number the map holds.
#include "chapter1/Levels/Level.h"

#include "engine/core/Log.h"

namespace chapter1 {

// Only the first point under the name counts; with none the result is (0, 0).
px::Point Level::MapPoint(const std::string& name) const {
    const std::vector<px::Point> points = clip->points(name);
    if (points.empty()) return {};  // the clip has said so
    return points.front();
}

// A polygon outline passes on all its pieces, any other kind only its first piece as an edge. An
// outline the map lacks gives an edge without points, so the caller still gets a GeomInfo to go on
// with.
GeomInfo Level::OutlineOf(const std::string& name, std::size_t index) const {
    const std::vector<px::Outline>& outlines = clip->levelData(name);
    if (index >= outlines.size()) {
        px::logError("level " + std::to_string(id) + ": the map has no outline \"" + name + "\"" +
                     (index > 0 ? " number " + std::to_string(index) : std::string()));
        return GeomInfo::Edge({});
    }
    const px::Outline& own = outlines[index];
    if (own.kind == px::OutlineKind::Polygons) return GeomInfo::Polygons(own.pieces);
    return GeomInfo::Edge(own.pieces.empty() ? std::vector<px::Point>{} : own.pieces.front());
}

px::Body* Level::CreateLand(const std::string& name, std::size_t index) {
    return CreateLandBody(Child(name), OutlineOf(name, index));
}

px::Body* Level::CreateArtBody(const std::string& name, px::BodyType bodyType, const Material& material,
                               bool isSensor) {
    return CreateSpriteBody(Child(name), bodyType, material, isSensor, OutlineOf(name));
}

px::Body* Level::CreateShapedBody(const std::string& name, px::BodyType bodyType, const Material& material,
                                  const GeomInfo& shape) {
    return CreateSpriteBody(Child(name), bodyType, material, false, shape);
}

px::Body* Level::CreatePlank(const std::string& name, const Material& material, const GeomInfo& plank,
                             px::BodyType bodyType) {
    return CreateShapedBody(name, bodyType, material, plank);
}

// Each wheel turns on a pin at its own centre and does not collide with the plane it is pinned to.
Level::Cart Level::CreateCart(const std::string& plane, const Material& planeMaterial, const GeomInfo& planeShape,
                              const std::vector<std::string>& wheels, const Material& wheelMaterial,
                              double wheelDiameter) {
    Cart cart;
    cart.plane = CreateShapedBody(plane, px::BodyType::Dynamic, planeMaterial, planeShape);
    for (const std::string& wheel : wheels) {
        px::Body* w = CreateShapedBody(wheel, px::BodyType::Dynamic, wheelMaterial, GeomInfo::Circle(wheelDiameter));
        if (cart.plane && w) CreateJoint(REVOLUTE, cart.plane, w, false, false, JointParams::Pin(w->position()));
        // A wheel that could not be made is still entered, as null, so cart.wheels[i] stays the
        // wheel named wheels[i].
        cart.wheels.push_back(w);
    }
    return cart;
}

// The top end takes whichever body the world finds at that point, so the support must be built
// before the rope; where none is found, the top is a loose node.
void Level::HangRope(px::Point top, px::Point bottom, px::Body* bottomBody, int count, double strength) {
    CreateRope(top, bottom, GetBodyAtPoint(PTV(top)), bottomBody, count, strength);
}

void Level::TieRope(px::Point a, px::Point b, int count, double strength) {
    CreateRope(a, b, GetBodyAtPoint(PTV(a)), GetBodyAtPoint(PTV(b)), count, strength);
}

// Tests the art's x and y, not its bounds, so art may overlap the region without counting as in
// it.
void Level::NoWayWhenIn(const px::DisplayObject& art, const Region& region) {
    if (region.Contains({art.x(), art.y()})) NoWay();
}

} // namespace chapter1
