#include "chapter1/Levels/Level_02.h"

namespace chapter1 {

namespace {
// The rolling box's stretch, between the bridge and the wall.
constexpr double kEnemyLeft = 270;
constexpr double kEnemyRight = 950;
constexpr Material kStopper{0, 0.5, 0};
constexpr Material kCrate{0.2, 0.7, 0};
constexpr Material kWood{1, 0.4, 0};
} // namespace

Level_02::Level_02() : Level(ID) {
    Build(LevelArt("aLevel_02"));
    camera->SetViewPoint(frame.left(), 0.3, -40);
    camera->SetViewPoint(-960, 0.3, -40);
    camera->SetViewPoint(-605, 0.3, -54);
    camera->SetViewPoint(-275, 0.3, -54);
    camera->SetViewPoint(295, 0.4, -54);
    camera->SetViewPoint(915, 0.4, -54);
    camera->SetViewPoint(1150, 0.3, -54);
    camera->SetViewPoint(1585, 0.4, -54);
    camera->SetViewPoint(frame.right(), 0.4, -54);
    CreateCheckPoint({1000, -116});

    CreateLand("land1");
    // One picture, two bodies: the ground the bridge is hinged to, and the floating ledge.
    px::Body* land2 = CreateLand("land2");
    CreateLand("land2", 1);
    CreateArtBody("stopper", px::BodyType::Static, kStopper);
    CreateArtBody("box1", px::BodyType::Dynamic, kCrate);
    // The bridge plank reaches left from its hinge, which lies near its right end.
    px::Body* bridge = CreatePlank("wood1", kWood, GeomInfo::Plank(186.7, 15, 183.25, 7.5));
    CreateJoint(REVOLUTE, bridge, land2, false, false, JointParams::Pin(bridge->position()));
    CreatePlank("wood2", kWood, GeomInfo::Plank(8, 118));
    CreateRollBox(Child("littleBox1"), kEnemyLeft, kEnemyRight, 1);
    CreatePrecipice(clip->polygons("fall1"));
}

} // namespace chapter1
