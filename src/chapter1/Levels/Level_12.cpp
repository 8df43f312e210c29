#include "chapter1/Levels/Level_12.h"

#include "chapter1/GameObjects/Player.h"
#include "chapter1/GameObjects/TaranBox.h"
#include "engine/physics/RevoluteJoint.h"

namespace chapter1 {

namespace {
constexpr Material kStill{0, 0.4, 0};
constexpr Material kCartPlane{1, 0.4, 0};
constexpr Material kCartWheel{3, 0.4, 0};
constexpr double kWheelDiameter = 26;
constexpr Material kStone{1.2, 0.4, 0};
constexpr double kStoneDiameter = 100;
constexpr Material kPiston{1, 0.4, 0};
constexpr double kCrankDiameter = 100;
// The rods and crank wheels touch nothing: the plates alone are solid.
constexpr int kLinkageCategory = 0;
constexpr int kLinkageMask = 0xFFF0;
// The crank's motor: the joint's speed is the ground's minus the wheel's,
// so 1.5 turns the wheel anticlockwise on screen.
constexpr double kCrankTorque = 150;
constexpr double kCrankSpeed = 1.5;

px::Vec2 OriginOf(const px::Body* body) { return body->position(); }
} // namespace

Level_12::Level_12() : Level(ID) {
    Build(LevelArt("aLevel_12"));
    camera->SetViewPoint(frame.left(), 0.4, 174);
    camera->SetViewPoint(-640, 0.4, 174);
    camera->SetViewPoint(-422, 0.2, 195);
    camera->SetViewPoint(337, 0.3, 284);
    camera->SetViewPoint(528, 0.3, 214);
    camera->SetViewPoint(frame.right(), 0.3, 214);

    CreateCheckPoint({-487, 72});
    CreateCheckPoint({534, 218});

    CreateLand("land1");
    CreateLand("land2");
    CreateArtBody("step1", px::BodyType::Static, kStill);
    BuildCart();
    stone_ = Child("ball1");
    ball1Body = CreateShapedBody("ball1", px::BodyType::Dynamic, kStone, GeomInfo::Circle(kStoneDiameter));
    CreateRollBox(Child("rollBox1"), -55, 340, -1);
    CreateRollBox(Child("ach7"), -55, 340, 1);
    BuildCrankPiston("wood1_mute", "link1", "roundWood1");
    BuildCrankPiston("wood2_mute", "link2", "roundWood2");
    CreateWater(Child("water1"));
    taran1 = CreateTaranBox(Child("taranBox1"), 1390, 1735, 1);
}

void Level_12::BuildCart() {
    CreateCart("plane1", kCartPlane, GeomInfo::Plank(140, 15, GeomInfo::Origin::TopLeft), {"wheel1", "wheel2"},
               kCartWheel, kWheelDiameter);
}

// The plate slides up and down on the ground, pinned to the top of its rod;
// the rod's foot is pinned to the crank wheel, which the motor turns.
void Level_12::BuildCrankPiston(const std::string& plateName, const std::string& rodName,
                                const std::string& wheelName) {
    px::Body* plate = CreatePlank(plateName, kPiston, GeomInfo::Plank(130, 15, 65, 19.5));
    px::Body* rod = CreatePlank(rodName, kPiston, GeomInfo::Plank(10, 85, 5, 81.5));
    px::Body* wheel = CreateShapedBody(wheelName, px::BodyType::Dynamic, kPiston, GeomInfo::Circle(kCrankDiameter));
    if (!plate || !rod || !wheel) return;
    CreateJoint(REVOLUTE, plate, rod, false, false, JointParams::Pin(OriginOf(plate)));
    CreateJoint(PRISMATIC, plate, ground, false, false, JointParams::Slider(OriginOf(plate), {0, 1}));
    CreateJoint(REVOLUTE, rod, wheel, false, false, JointParams::Pin(OriginOf(rod)));
    px::Joint* crank = CreateJoint(REVOLUTE, wheel, ground, false, false, JointParams::Pin(OriginOf(wheel)));
    if (auto* pin = crank ? crank->as<px::RevoluteJoint>() : nullptr) {
        pin->setMaxMotorTorque(kCrankTorque);
        pin->setMotorSpeed(kCrankSpeed);
        pin->enableMotor(true);
    }
    SetCollision({rod, wheel}, 0, kLinkageCategory, kLinkageMask);
}

void Level_12::Update() {
    Level::Update();
    FollowCharge();
    if (StoneLost() || StoneLeftBehind()) NoWay();
}

// The box writes its own bound after its turn test, so the bound set here is
// the one its next frame's turn test uses.
void Level_12::FollowCharge() {
    if (taran1) taran1->x1 = taran1->taran() ? CHARGE_LEFT_BOUND : CALM_LEFT_BOUND;
}

bool Level_12::StoneLost() const { return stone_ && stone_->x() < STONE_LOST_X; }

// The ball has gone on into the valley while the stone, its way out of it,
// still lies on the ledge and is not rolling off it.
bool Level_12::StoneLeftBehind() const {
    if (!stone_ || !ball1Body || !player || !player->sprite) return false;
    const double x = player->sprite->x();
    return x > VALLEY_LEFT_X && x < VALLEY_RIGHT_X && stone_->x() < STONE_LEFT_BEHIND_X &&
           ball1Body->linearVelocity().x <= STONE_STILL_SPEED;
}

} // namespace chapter1
