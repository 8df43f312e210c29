#include "chapter1/Levels/Level_10.h"

#include <cmath>
#include <string>
#include <vector>

#include "chapter1/GameObjects/RollBox.h"
#include "chapter1/GameObjects/Water.h"
#include "engine/physics/Body.h"
#include "engine/physics/BuoyancyController.h"
#include "engine/physics/RevoluteJoint.h"

namespace chapter1 {

namespace {
constexpr Material kStill{0, 0.4, 0};
constexpr Material kBasket{10, 0.4, 0};
constexpr Material kTrolley{5, 0.4, 0};
constexpr Material kCrate{0.3, 0.7, 0};
constexpr Material kMill{1, 0.7, 0};
constexpr Material kSwing{1, 0.4, 0};
constexpr Material kWater{0, 0, 0};
constexpr int kRails = 5;
constexpr double kBasketDamping = 10;
constexpr double kWheelDiameter = 18;
constexpr double kMillDiameter = 250;
constexpr double kMillTorque = 1000;
constexpr double kMillSpeed = -0.3;  // rad/s of the joint: the mill turns clockwise
constexpr double kSwingTurn = M_PI / 6;
constexpr double kSwingBoxReach = 140;
constexpr double kSwingBoxDensity = 2;
const px::Vec2 kCurrent{1.5, 0};  // m/s
// The cable car's own category, and a mask without the category every other
// body has: rails, trolley and posts only touch one another.
constexpr int kCarCategory = 2;
constexpr int kCarMask = 0xFFFE;
} // namespace

Level_10::Level_10() : Level(ID) {
    Build(LevelArt("aLevel_10"));
    camera->SetViewPoint(frame.left(), 0.4, 109);
    camera->SetViewPoint(-1427, 0.4, 109);
    camera->SetViewPoint(-635, 0.4, 164);
    camera->SetViewPoint(240, 0.4, 164);
    camera->SetViewPoint(562, 0.3, -30);
    camera->SetViewPoint(1557, 0.3, -210);
    camera->SetViewPoint(frame.right(), 0.3, -210);

    CreateCheckPoint({-560, 157});
    CreateCheckPoint({590, -25});

    CreateLand("land1");
    px::Body* land2 = CreateLand("land2");
    CreateLand("land3");
    BuildCableCar();
    CreateArtBody("box1", px::BodyType::Dynamic, kCrate);
    CreateRollBox(Child("rollBox1"), -400, -250, 1);
    BuildWaterWithCurrent();
    BuildWaterMill(land2);
    BuildSwing("swing1", "rollBox2");
    BuildSwing("swing2", "rollBox3");
    BuildFallZones();
}

// Rails, basket, trolley, end posts, then the two hangers: rods that keep
// the lengths they have as built.
void Level_10::BuildCableCar() {
    std::vector<px::Body*> car;
    for (int k = 1; k <= kRails; ++k)
        car.push_back(CreatePlank("bridge" + std::to_string(k), kStill, GeomInfo::Plank(125, 12, 3, 6),
                                  px::BodyType::Static));
    SetCollision(car, 0, kCarCategory, kCarMask);
    px::Body* basket = CreateArtBody("basket", px::BodyType::Dynamic, kBasket);
    if (basket) basket->setAngularDamping(kBasketDamping);
    px::Body* wheel1 = CreateShapedBody("wheel1", px::BodyType::Dynamic, kTrolley, GeomInfo::Circle(kWheelDiameter));
    px::Body* wheel2 = CreateShapedBody("wheel2", px::BodyType::Dynamic, kTrolley, GeomInfo::Circle(kWheelDiameter));
    px::Body* plate = CreatePlank("wheelPlane", kTrolley, GeomInfo::Plank(40, 8));
    for (px::Body* wheel : {wheel1, wheel2})
        if (wheel && plate) CreateJoint(REVOLUTE, wheel, plate, false, false, JointParams::Pin(wheel->position()));
    px::Body* post1 = CreateArtBody("post1", px::BodyType::Static, kStill);
    px::Body* post2 = CreateArtBody("post2", px::BodyType::Static, kStill);
    SetCollision({wheel1, wheel2, plate, post1, post2}, 0, kCarCategory, kCarMask);
    if (!plate || !basket) return;
    for (const char* hanger : {"hanger1", "hanger2"}) {
        const std::string name(hanger);
        CreateJoint(DISTANCE, plate, basket, false, true,
                    JointParams::Distance(PTV(MapPoint(name + "Top")), PTV(MapPoint(name + "Bottom"))));
    }
}

// The water's own body gives way to the map's rectangle, a sensor the
// buoyancy works in; its controller gets the current.
void Level_10::BuildWaterWithCurrent() {
    Water* water = CreateWater(Child("water1"));
    if (!water) return;
    if (px::Body* own = water->body()) world->destroyBody(own);
    water->body(CreateArtBody("water1", px::BodyType::Static, kWater, true));
    if (water->bc) water->bc->setFluidVelocity(kCurrent);
}

void Level_10::BuildWaterMill(px::Body* land) {
    px::Body* mill = CreateArtBody("waterMill", px::BodyType::Dynamic, kMill);
    if (!mill || !land) return;
    CreateFixture(mill, kMill, false, GeomInfo::Circle(kMillDiameter));
    px::Joint* axle = CreateJoint(REVOLUTE, mill, land, false, false, JointParams::Pin(mill->position()));
    if (auto* pin = axle ? axle->as<px::RevoluteJoint>() : nullptr) {
        pin->setMaxMotorTorque(kMillTorque);
        pin->setMotorSpeed(kMillSpeed);
        pin->enableMotor(true);
    }
}

// The swing turns only anticlockwise from its start, by up to 30 degrees;
// the box on it patrols 140 px either side of the pivot and weighs twice
// its usual.
void Level_10::BuildSwing(const std::string& swing, const std::string& box) {
    const px::MovieClipPtr art = Child(swing);
    const double x = art->x();
    px::Body* plank = CreatePlank(swing, kSwing, GeomInfo::Plank(380, 15, 190, 26));
    if (plank) {
        px::Joint* pivot = CreateJoint(REVOLUTE, plank, ground, false, false, JointParams::Pin(plank->position()));
        if (auto* pin = pivot ? pivot->as<px::RevoluteJoint>() : nullptr) {
            pin->setLimits(0, kSwingTurn);
            pin->enableLimit(true);
        }
    }
    if (RollBox* roller = CreateRollBox(Child(box), x - kSwingBoxReach, x + kSwingBoxReach, -1))
        SetDensity(roller->body(), kSwingBoxDensity);
}

void Level_10::BuildFallZones() {
    CreatePrecipice(clip->polygons("gapFall"));
    CreatePrecipice(clip->polygons("pitFall"));
}

} // namespace chapter1
