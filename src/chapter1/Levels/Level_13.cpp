#include "chapter1/Levels/Level_13.h"

#include "chapter1/Game.h"
#include "chapter1/GameObjects/RollBox.h"
#include "engine/physics/Body.h"

namespace chapter1 {

namespace {
constexpr Material kCart{0.3, 0.7, 0};
constexpr Material kWheel{2, 0.4, 0};
constexpr Material kSeeSaw{0.1, 0.4, 0};
constexpr Material kWood{1, 0.4, 0};
constexpr Material kCrate{0.25, 0.7, 0};
// The chute down from the start is ice.
constexpr double kIceFriction = 0.2;
constexpr double kWheelDiameter = 26;
constexpr double kCapstanDamping = 0.5;
constexpr int kCleverPlayer = 8;
} // namespace

Level_13::Level_13() : Level(ID) {
    Build(LevelArt("aLevel_13"));
    camera->SetViewPoint(frame.left(), 0.4, 230);
    camera->SetViewPoint(-997, 0.4, 230);
    camera->SetViewPoint(-486, 0.4, 330);
    camera->SetViewPoint(-23, 0.4, 265);
    camera->SetViewPoint(302, 0.4, 300);
    camera->SetViewPoint(920, 0.4, 300);
    camera->SetViewPoint(1200, 0.2, 222);
    camera->SetViewPoint(frame.right(), 0.2, 222);
    CreateCheckPoint({26, 215});
    CreateCheckPoint({1150, 210});

    CreateLand("land1");
    SetFriction(CreateLand("land2"), kIceFriction);
    CreateLand("land3");
    CreateRollBox(Child("rollBox1"), -1365, -920, Enemy::LEFT);
    CreateTaranBox(Child("taranBox1"), -57, 355, Enemy::LEFT);
    BuildCart();
    BuildSeeSaw();
    BuildFerry();
    CreateArtBody("rope", px::BodyType::Static, kWood);
    CreateWater(Child("water1"));
    CreateArtBody("box2", px::BodyType::Dynamic, kCrate);
    CreateRollBox(Child("staticBox1"), 0, 0, Enemy::STANDING);
    CreatePrecipice(clip->polygons("pitFall"));
}

// The cart's tub and both wheels first, then a pin at each wheel's origin.
void Level_13::BuildCart() {
    cart_ = Child("box1");
    px::Body* cart = CreateArtBody("box1", px::BodyType::Dynamic, kCart);
    px::Body* wheels[] = {
        CreateShapedBody("wheel1", px::BodyType::Dynamic, kWheel, GeomInfo::Circle(kWheelDiameter)),
        CreateShapedBody("wheel2", px::BodyType::Dynamic, kWheel, GeomInfo::Circle(kWheelDiameter))};
    for (px::Body* wheel : wheels)
        if (cart && wheel) CreateJoint(REVOLUTE, cart, wheel, false, false, JointParams::Pin(wheel->position()));
}

void Level_13::BuildSeeSaw() {
    px::Body* plank = CreateArtBody("plane1", px::BodyType::Dynamic, kSeeSaw);
    if (plank) CreateJoint(REVOLUTE, plank, ground, false, false, JointParams::Pin(plank->position()));
}

// The deck slides along its rope only; the capstan turns on it, and the
// rule turns the capstan's spin into the deck's speed.
void Level_13::BuildFerry() {
    bridgeBody = CreateArtBody("bridge", px::BodyType::Dynamic, kWood);
    if (bridgeBody)
        CreateJoint(PRISMATIC, bridgeBody, ground, false, false, JointParams::Slider(bridgeBody->position(), {1, 0}));
    crossBody = CreateArtBody("cross", px::BodyType::Dynamic, kWood);
    if (crossBody && bridgeBody)
        CreateJoint(REVOLUTE, crossBody, bridgeBody, false, false, JointParams::Pin(crossBody->position()));
    if (crossBody) crossBody->setAngularDamping(kCapstanDamping);
}

void Level_13::Update() {
    Level::Update();
    DriveFerry();
    AwardCleverPlayer();
}

// A clockwise spin carries the deck right; nothing moves it up or down.
void Level_13::DriveFerry() {
    if (bridgeBody && crossBody) bridgeBody->setLinearVelocity({DECK_PER_SPIN * crossBody->angularVelocity(), 0});
}

// Only in a level run that has reached no checkpoint yet, rebuilt or not.
void Level_13::AwardCleverPlayer() {
    if (checkPoint == 0 && cart_ && cart_->x() > CART_LINE && gameIn) gameIn->GetAchievement(kCleverPlayer);
}

} // namespace chapter1
