#include "chapter1/Levels/Level_09.h"

#include "chapter1/GameObjects/RollBox.h"
#include "engine/physics/RevoluteJoint.h"

namespace chapter1 {

namespace {
constexpr Material kStill{0, 0.4, 0};
constexpr Material kPlank{0.4, 0.4, 0};
constexpr Material kCrate{0.2, 0.7, 0};
constexpr Material kWood{1, 0.4, 0};
// A hundredth of the usual box's weight.
constexpr double kHeldBoxDensity = 0.01;
// The arm stands turned anticlockwise from its start by 1.719 to 23.995
// degrees; it starts outside that range, and its stop winds it (and the
// capstan, ten times as far) into it in the first steps.
constexpr double kArmLower = -0.41879895051282756;
constexpr double kArmUpper = -0.03;
constexpr double kGearRatio = 10;
} // namespace

Level_09::Level_09() : Level(ID) {
    Build(LevelArt("aLevel_09"));
    camera->SetViewPoint(frame.left(), 0.6, 234);
    camera->SetViewPoint(-770, 0.6, 230);
    camera->SetViewPoint(190, 0.4, 230);
    camera->SetViewPoint(310, 0.4, 140);
    camera->SetViewPoint(1302, 0.3, 170);
    camera->SetViewPoint(1657, 0.3, 220);
    camera->SetViewPoint(frame.right(), 0.3, 220);
    CreateCheckPoint({360, 100});
    CreateCheckPoint({1245, 100});

    CreateLand("land1");
    CreateLand("land2");
    CreateLand("land3");
    plane1_ = Child("plane1");
    CreateArtBody("plane1", px::BodyType::Dynamic, kPlank);
    box1_ = Child("box1");
    CreateArtBody("box1", px::BodyType::Dynamic, kCrate);
    roll1 = CreateRollBox(Child("rollBox1"), -1380, -1060, Enemy::RIGHT);
    if (roll1) SetDensity(roll1->body(), kHeldBoxDensity);
    BuildCatapult();
    CreateArtBody("stopper1", px::BodyType::Static, kStill);
    CreateRollBox(Child("rollBox2"), -400, 127, Enemy::RIGHT);
    CreateWater(Child("water1"));
    CreateArtBody("box2", px::BodyType::Dynamic, kCrate);
    CreateArtBody("box3", px::BodyType::Dynamic, kCrate);
    CreatePlank("standPlane", kStill, GeomInfo::Plank(120, 15, GeomInfo::Origin::TopMiddle), px::BodyType::Static);
    CreatePlank("upPlane", kWood, GeomInfo::Plank(120, 15, GeomInfo::Origin::TopMiddle));
    CreatePlank("middlePlane", kWood, GeomInfo::Plank(90, 12, GeomInfo::Origin::TopMiddle));
    BuildFallZones();
}

// The stand, the capstan pinned to it, the arm pinned to it, and the gear
// that turns the arm a tenth as far as the capstan, the other way.
void Level_09::BuildCatapult() {
    px::Body* stand = CreateArtBody("plane2", px::BodyType::Static, kStill);
    px::Body* cross = CreateArtBody("cross", px::BodyType::Dynamic, kWood);
    px::Body* arm = CreatePlank("jumpPlane", kWood, GeomInfo::Plank(80, 15, 7.5, 7.5));
    if (!stand || !cross || !arm) return;
    px::Joint* capstanPin = CreateJoint(REVOLUTE, stand, cross, false, false, JointParams::Pin(cross->position()));
    px::Joint* armPin = CreateJoint(REVOLUTE, stand, arm, false, false, JointParams::Pin(arm->position()));
    if (auto* pin = armPin ? armPin->as<px::RevoluteJoint>() : nullptr) {
        pin->setLimits(kArmLower, kArmUpper);
        pin->enableLimit(true);
    }
    CreateJoint(GEAR, cross, arm, false, false, JointParams::Gear(capstanPin, armPin, kGearRatio));
}

void Level_09::BuildFallZones() {
    CreatePrecipice(clip->polygons("pitFall"));
    CreatePrecipice(clip->polygons("chasmFall"));
}

void Level_09::Update() {
    Level::Update();
    if (roll1) roll1->runPhase = Enemy::STANDING;
    const Region belowTheFrame{.top = frame.bottom()};
    NoWayWhenIn(*box1_, belowTheFrame);
    NoWayWhenIn(*plane1_, belowTheFrame);
}

} // namespace chapter1
