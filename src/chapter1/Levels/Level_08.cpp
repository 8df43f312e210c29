#include "chapter1/Levels/Level_08.h"

#include <numbers>
#include <vector>

#include "chapter1/GameObjects/TaranBox.h"
#include "engine/physics/RevoluteJoint.h"

namespace chapter1 {

namespace {
constexpr Material kPole{5, 0.4, 0};
constexpr Material kSlider{1, 0.15, 0};
constexpr Material kLever{1, 0.4, 0};
constexpr Material kHammerHead{5, 0.4, 0};
constexpr Material kHammerHandle{1, 0.2, 0};
constexpr Material kCrate{0.2, 0.7, 0};
constexpr Material kStill{0, 0.4, 0};
constexpr Material kCart{0.5, 0.4, 0};
constexpr Material kWheel{3, 0.4, 0};
constexpr double kWheelDiameter = 26;
constexpr Material kPaddle{1, 0.6, 0};

// The pole and the hammer settle instead of swinging on.
constexpr double kPoleDamping = 1;
constexpr double kHammerDamping = 1;
// The lever's pivot on the ledge, in level pixels.
constexpr px::Point kLeverPivot{690, 75.5};
// The paddle wheel's motor: the joint's speed is the ground's minus the
// wheel's, so 2 turns the wheel anticlockwise on screen, gently.
constexpr double kPaddleTorque = 50;
constexpr double kPaddleSpeed = 2;

void LimitTurn(px::Joint* joint, double lower, double upper) {
    if (auto* pin = joint ? joint->as<px::RevoluteJoint>() : nullptr) {
        pin->setLimits(lower, upper);
        pin->enableLimit(true);
    }
}

void DriveTurn(px::Joint* joint, double maxTorque, double speed) {
    if (auto* pin = joint ? joint->as<px::RevoluteJoint>() : nullptr) {
        pin->setMaxMotorTorque(maxTorque);
        pin->setMotorSpeed(speed);
        pin->enableMotor(true);
    }
}

px::Vec2 OriginOf(const px::Body* body) { return body ? body->position() : px::Vec2{}; }
} // namespace

Level_08::Level_08() : Level(ID) {
    Build(LevelArt("aLevel_08"));
    camera->SetViewPoint(frame.left(), 0.4, -92);
    camera->SetViewPoint(-590, 0.4, 57);
    camera->SetViewPoint(298, 0.4, 57);
    camera->SetViewPoint(650, 0.3, 136);
    camera->SetViewPoint(1250, 0.4, 215);
    camera->SetViewPoint(1630, 0.5, 215);
    camera->SetViewPoint(2420, 0.5, 125);
    camera->SetViewPoint(frame.right(), 0.5, 125);

    CreateCheckPoint({580, 20});

    px::Body* land1 = CreateLand("land1");
    CreateLand("land2");
    CreateLand("land3");
    CreateLand("land4");
    CreateLand("land5");
    px::Body* land6 = CreateLand("land6");
    CreateLand("land7");
    BuildPole(land1);
    taran1 = CreateTaranBox(Child("taranBox1"), -670, -310, 1);
    CreateRollBox(Child("rollBox1"), 175, 282, 1);
    CreateRollBox(Child("ach4"), 900, 990, 1);
    BuildLatch(land6);
    BuildHammer();
    CreateArtBody("box", px::BodyType::Dynamic, kCrate);
    CreateArtBody("stopper2", px::BodyType::Static, kStill);
    BuildCart();
    BuildPaddle();
    BuildFallZones();
}

// The joint's angle is the land's minus the pole's: -90 to 0 degrees lets
// the pole fall only clockwise, by up to a quarter turn.
void Level_08::BuildPole(px::Body* land) {
    pole_ = Child("plane1");
    px::Body* pole = CreatePlank("plane1", kPole, GeomInfo::Plank(15, 220, 7.5, 212.5));
    if (!pole) return;
    pole->setAngularDamping(kPoleDamping);
    LimitTurn(CreateJoint(REVOLUTE, pole, land, false, false, JointParams::Pin(pole->position())),
              -std::numbers::pi / 2, 0);
}

// The bar slides on the ledge's land along x, pinned at its origin to the
// lever, which turns about its pivot: with the pin straight below the
// pivot, a knock on the lever's top slides the bar left.
void Level_08::BuildLatch(px::Body* land) {
    px::Body* bar = CreatePlank("wood1", kSlider, GeomInfo::Plank(100, 12, 6, 6));
    px::Body* lever = CreatePlank("wood2", kLever, GeomInfo::Plank(12, 130, 6, 124));
    if (!bar || !lever) return;
    CreateJoint(PRISMATIC, bar, land, false, false, JointParams::Slider(OriginOf(lever), {1, 0}));
    CreateJoint(REVOLUTE, lever, land, false, false, JointParams::Pin(PTV(kLeverPivot)));
    CreateJoint(REVOLUTE, bar, lever, false, false, JointParams::Pin(OriginOf(bar)));
}

// The head (the map's first piece) is solid; the handle (its second) is a
// sensor that only adds its weight.
void Level_08::BuildHammer() {
    const std::vector<std::vector<px::Point>> pieces = clip->polygons("hammer");
    if (pieces.size() < 2) return;  // the clip has said so
    px::Body* hammer = CreateShapedBody("hammer", px::BodyType::Dynamic, kHammerHead, GeomInfo::Polygon(pieces[0]));
    if (!hammer) return;
    CreateFixture(hammer, kHammerHandle, true, GeomInfo::Polygon(pieces[1]));
    hammer->setAngularDamping(kHammerDamping);
    CreateJoint(REVOLUTE, hammer, ground, false, false, JointParams::Pin(hammer->position()));
}

// The cart's body and both wheels first, then a pin at each wheel's origin.
void Level_08::BuildCart() {
    px::Body* cart = CreateArtBody("cargo", px::BodyType::Dynamic, kCart);
    px::Body* wheels[] = {
        CreateShapedBody("wheel1", px::BodyType::Dynamic, kWheel, GeomInfo::Circle(kWheelDiameter)),
        CreateShapedBody("wheel2", px::BodyType::Dynamic, kWheel, GeomInfo::Circle(kWheelDiameter))};
    for (px::Body* wheel : wheels)
        if (cart && wheel) CreateJoint(REVOLUTE, cart, wheel, false, false, JointParams::Pin(wheel->position()));
}

void Level_08::BuildPaddle() {
    px::Body* paddle = CreateArtBody("paddle", px::BodyType::Dynamic, kPaddle);
    if (!paddle) return;
    DriveTurn(CreateJoint(REVOLUTE, paddle, ground, false, false, JointParams::Pin(paddle->position())),
              kPaddleTorque, kPaddleSpeed);
}

void Level_08::BuildFallZones() {
    CreatePrecipice(clip->polygons("chasmFall"));
    CreatePrecipice(clip->polygons("pitFall"));
}

// The box writes its own bound back after its next turn test, so this holds
// only while the pole lies over.
void Level_08::Update() {
    Level::Update();
    if (taran1 && pole_ && pole_->rotation() > POLE_DOWN_ROTATION) taran1->x1 = BRIDGED_LEFT_BOUND;
}

} // namespace chapter1
