#include "chapter1/Levels/Level_06.h"

#include "engine/physics/RevoluteJoint.h"

namespace chapter1 {

namespace {
constexpr Material kStill{0, 0.4, 0};
constexpr Material kChute{0, 0.2, 0};
constexpr Material kSteel{1, 0.4, 0};
constexpr Material kRack{0, 0.1, 0};
constexpr Material kCrate{0.2, 0.7, 0};
constexpr Material kBridge{0, 0.5, 0};
constexpr Material kCart{1, 0.5, 0};
constexpr Material kCartWheel{1, 0.4, 0};
constexpr double kWheelDiameter = 26;
constexpr double kWheelDamping = 1;
constexpr Material kHeavyCrate{0.4, 0.7, 0};

constexpr double kLiftMaxTorque = 150;
// Clockwise, the cog climbs the rack on its right; anticlockwise it lowers.
constexpr double kLiftClimbSpeed = 5;
constexpr double kLiftLowerSpeed = -4;
// Enough to stand the lift and its cog still while the motor is off.
constexpr double kHoldDamping = 10000;

// Fallen into the pool the crate and the cart are out of reach; the last
// crate is lost anywhere below the floor of the last box.
constexpr Region kPoolBelow{.left = -400, .right = 350, .top = 250};
constexpr Region kBelowTheLastFloor{.top = 330};
} // namespace

Level_06::Level_06() : Level(ID) {
    Build(LevelArt("aLevel_06"));
    camera->SetViewPoint(frame.left(), 0.4, 342);
    camera->SetViewPoint(-1025, 0.4, 250);
    camera->SetViewPoint(-440, 0.4, 156);
    camera->SetViewPoint(330, 0.4, 156);
    camera->SetViewPoint(606, 0.3, 184);
    camera->SetViewPoint(1190, 0.4, 344);
    camera->SetViewPoint(1700, 0.4, 275);
    camera->SetViewPoint(frame.right(), 0.4, 270);

    CreateCheckPoint({-570, 88});
    CreateCheckPoint({350, 88});

    CreateLand("land1");
    CreateLand("land2");
    CreateArtBody("stopper1", px::BodyType::Static, kStill);
    CreateArtBody("angleStep", px::BodyType::Static, kChute);
    CreatePlank("stopper2", kStill, GeomInfo::Plank(7, 12, GeomInfo::Origin::TopMiddle), px::BodyType::Static);
    BuildLift();
    CreateTaranBox(Child("taranBox1"), -1360, -935, 1);
    box1_ = Child("box1");
    CreateArtBody("box1", px::BodyType::Dynamic, kCrate);
    CreatePlank("bridgePlane1", kBridge, GeomInfo::Plank(180, 15, GeomInfo::Origin::TopMiddle), px::BodyType::Static);
    CreatePlank("bridgePlane2", kBridge, GeomInfo::Plank(230, 15, 120, 0), px::BodyType::Static);
    CreateWater(Child("water"));
    BuildCart();
    CreatePlank("podium", kStill, GeomInfo::Plank(180, 15, GeomInfo::Origin::TopMiddle), px::BodyType::Static);
    box2_ = Child("box2");
    CreateArtBody("box2", px::BodyType::Dynamic, kHeavyCrate);
    CreateTaranBox(Child("ach3"), 1472, 1805, 1);
}

// The platform slides only up and down; the cog turns on its right end and,
// meshed with the rack, climbs or lowers it as its motor turns. The motor
// holds the cog still until the rule gives it a speed.
void Level_06::BuildLift() {
    liftArt_ = Child("lift");
    liftBody = CreatePlank("lift", kSteel, GeomInfo::Plank(150, 15, 150, 7.5));
    if (liftBody) CreateJoint(PRISMATIC, liftBody, ground, false, false, JointParams::Slider(liftBody->position(), {0, 1}));
    gearBody = CreateArtBody("gear", px::BodyType::Dynamic, kSteel);
    if (liftBody && gearBody) {
        px::Joint* pin = CreateJoint(REVOLUTE, liftBody, gearBody, false, false, JointParams::Pin(gearBody->position()));
        gearJoint = pin ? pin->as<px::RevoluteJoint>() : nullptr;
    }
    if (gearJoint) {
        gearJoint->setMaxMotorTorque(kLiftMaxTorque);
        gearJoint->setMotorSpeed(0);
        gearJoint->enableMotor(true);
    }
    CreateArtBody("liftGearPlane", px::BodyType::Static, kRack);
}

void Level_06::BuildCart() {
    cargo_ = Child("cargo");
    const Cart cart = CreateCart("cargo", kCart, OutlineOf("cargo"), {"wheel1", "wheel2"}, kCartWheel, kWheelDiameter);
    for (px::Body* wheel : cart.wheels)
        if (wheel) wheel->setAngularDamping(kWheelDamping);
}

void Level_06::Update() {
    Level::Update();
    RunLift();
    NoWayWhenIn(*box1_, kPoolBelow);
    NoWayWhenIn(*box2_, kBelowTheLastFloor);
    NoWayWhenIn(*cargo_, kPoolBelow);
}

// Beyond a line the motor turns the other way; a reversal of a running
// motor (not the first start from standing) holds the lift a while first.
void Level_06::RunLift() {
    if (!gearJoint) return;
    const double y = liftArt_->y();
    if (y < LIFT_HIGH_LINE) {
        if (gearJoint->motorSpeed() > 0) liftDelay = LIFT_HOLD;
        gearJoint->setMotorSpeed(kLiftLowerSpeed);
    }
    if (y > LIFT_LOW_LINE) {
        if (gearJoint->motorSpeed() < 0) liftDelay = LIFT_HOLD;
        gearJoint->setMotorSpeed(kLiftClimbSpeed);
    }
    if (liftDelay > 0) {
        liftDelay -= 1.0 / 30;
        HoldLift(true);
    } else {
        HoldLift(false);
    }
}

void Level_06::HoldLift(bool hold) {
    gearJoint->enableMotor(!hold);
    const double damping = hold ? kHoldDamping : 0;
    gearBody->setAngularDamping(damping);
    liftBody->setLinearDamping(damping);
}

} // namespace chapter1
