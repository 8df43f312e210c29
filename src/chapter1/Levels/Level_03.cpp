/*
 * Builds the third level entirely in its constructor, from the art through camera and checkpoint
 * to bodies, rolling boxes and water, and adds no per-frame rule.
 */
#include "chapter1/Levels/Level_03.h"

namespace chapter1 {

namespace {
constexpr Material kWood{0, 0.4, 0};
constexpr Material kStone{1.2, 0.4, 0};
// A diameter in px, as GeomInfo::Circle takes it, so the radius is 50.
constexpr double kStoneBall = 100;
// Both steps are centred on their origin, which lies 6.5 px below their top edge.
const GeomInfo kStep1 = GeomInfo::Plank(102, 15, 51, 6.5);
// Of the 15 px thickness, 6.5 lie above the origin and 8.5 below.
const GeomInfo kStep2 = GeomInfo::Plank(207, 15, 103.5, 6.5);
} // namespace

Level_03::Level_03() : Level(ID) {
    Build(LevelArt("aLevel_03"));
    camera->SetViewPoint(frame.left(), 0.3, -393);
    camera->SetViewPoint(-840, 0.5, -310);
    camera->SetViewPoint(-520, 0.5, -260);
    camera->SetViewPoint(213, 0.5, -282);
    camera->SetViewPoint(470, 0.2, -260);
    camera->SetViewPoint(1165, 0.5, -115);
    camera->SetViewPoint(frame.right(), 0.5, -115);

    CreateCheckPoint({345, -398});

    CreateLand("land1");
    CreatePlank("wood1", kWood, kStep1, px::BodyType::Static);
    CreatePlank("wood2", kWood, kStep2, px::BodyType::Static);
    CreateShapedBody("ball1", px::BodyType::Dynamic, kStone, GeomInfo::Circle(kStoneBall));
    // The numbers bound the box's stretch from left to right, 390 px here and 215 px for the next.
    CreateRollBox(Child("littleBox1"), -565, -175);
    CreateRollBox(Child("littleBox2"), 1175, 1390);
    CreateWater(Child("water1"));
}

} // namespace chapter1
