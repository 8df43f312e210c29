/*
 * Builds the level's bodies, camera view points and checkpoints once, in the constructor, and then
 * watches a single crate on each update. Build runs first with the level's art, and the children
 * looked up by name after it become lands, crates, planks and boxes. The clip stored in box2_
 * links the two halves: the constructor fills it and Update reads it.
 */
#include "chapter1/Levels/Level_11.h"

#include <numbers>

#include "chapter1/GameObjects/RollBox.h"
#include "engine/physics/RevoluteJoint.h"

namespace chapter1 {

namespace {
constexpr Material kStill{0, 0.4, 0};
constexpr Material kSlidingCrate{0.3, 0.5, 0};
constexpr Material kCrate{0.3, 0.7, 0};
constexpr Material kBridge{0.1, 0.7, 0};
constexpr double kBoxDensity = 2;
constexpr double kBoxFriction = 0.1;
// The joint's angle is the ground's minus the bridge's: 0 to 72 degrees lets
// the bridge turn only anticlockwise from where it lies.
constexpr double kBridgeLower = 0;
constexpr double kBridgeUpper = std::numbers::pi / 2.5;
} // namespace

Level_11::Level_11() : Level(ID) {
    Build(LevelArt("aLevel_11"));
    camera->SetViewPoint(frame.left(), 0.3, 80);
    camera->SetViewPoint(-1060, 0.3, 191);
    camera->SetViewPoint(-400, 0.4, 235);
    camera->SetViewPoint(260, 0.2, 235);
    camera->SetViewPoint(1040, 0.3, 162);
    camera->SetViewPoint(1850, 0.3, 327);
    camera->SetViewPoint(frame.right(), 0.3, 327);
    CreateCheckPoint({221, 210});
    CreateCheckPoint({1035, 64});

    CreateLand("land1");
    CreateLand("land2");
    CreateLand("land3");
    CreateArtBody("jumper", px::BodyType::Static, kStill);
    CreatePlank("waterPlane", kStill, GeomInfo::Plank(175, 15, GeomInfo::Origin::TopMiddle), px::BodyType::Static);
    CreateArtBody("box1", px::BodyType::Dynamic, kSlidingCrate);
    box2_ = Child("box2");
    CreateArtBody("box2", px::BodyType::Dynamic, kCrate);
    BuildDrawbridge();
    CreateWater(Child("water1"));
    // Density and friction are set on the finished body, so both are skipped when no box comes
    // back.
    if (RollBox* box = CreateRollBox(Child("rollBox1"), 660, 990, Enemy::RIGHT)) {
        SetDensity(box->body(), kBoxDensity);
        SetFriction(box->body(), kBoxFriction);
    }
    CreateArtBody("rampa", px::BodyType::Static, kStill);
    CreateArtBody("roundRampa", px::BodyType::Static, kStill);
    BuildFallZones();
}

// Pins the plank to the ground at its own origin. The bridge must stay the first body and the
// ground the second: swapping them flips the sign of the joint's angle, and the same limits would
// then let the bridge turn the other way.
void Level_11::BuildDrawbridge() {
    px::Body* bridge = CreatePlank("bridge", kBridge, GeomInfo::Plank(315, 15, 152.5, 7.5));
    if (!bridge) return;
    px::Joint* hinge = CreateJoint(REVOLUTE, bridge, ground, false, false, JointParams::Pin(bridge->position()));
    if (auto* pin = hinge ? hinge->as<px::RevoluteJoint>() : nullptr) {
        pin->setLimits(kBridgeLower, kBridgeUpper);
        pin->enableLimit(true);
    }
}

void Level_11::BuildFallZones() {
    CreatePrecipice(clip->polygons("pitFall"));
    CreatePrecipice(clip->polygons("bridgeFall"));
}

void Level_11::Update() {
    Level::Update();
    if (!box2_) return;
    // Two separate tests, because either one alone loses the attempt: a crate left of the line
    // counts even while it still lies on land.
    NoWayWhenIn(*box2_, Region{.right = BOX2_LEFT_LIMIT});
    NoWayWhenIn(*box2_, Region{.top = frame.bottom()});
}

} // namespace chapter1
