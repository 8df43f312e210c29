/*
 * Builds the level in the constructor and keeps three clips, the springboard, the plank and the
 * stone ball, for Update to watch. Each update runs the base level first, then uses the player's
 * position to decide which of the three still matter. A clip that has dropped below the frame
 * costs the attempt only while the player is in the area that needs it.
 */
#include "chapter1/Levels/Level_14.h"

#include "chapter1/GameObjects/Enemy.h"
#include "chapter1/GameObjects/Player.h"

namespace chapter1 {

namespace {
constexpr Material kStill{0, 0.4, 0};
constexpr Material kBoard{1, 0.4, 0};
constexpr Material kWheel{5, 0.4, 0};
constexpr double kWheelDiameter = 26;
// The wheels roll on a push but do not keep rolling the board away.
constexpr double kWheelDamping = 1;
constexpr Material kPlank{0.65, 0.5, 0};
constexpr Material kStoneBall{1.2, 0.4, 0};
constexpr double kStoneBallDiameter = 100;
constexpr double kPedestalW = 70;
constexpr double kPedestalH = 15;
} // namespace

Level_14::Level_14() : Level(ID) {
    Build(LevelArt("aLevel_14"));
    camera->SetViewPoint(frame.left(), 0.4, 125);
    camera->SetViewPoint(-360, 0.4, 220);
    camera->SetViewPoint(237, 0.5, 284);
    camera->SetViewPoint(597, 0.5, 284);
    camera->SetViewPoint(810, 0.4, 205);
    camera->SetViewPoint(frame.right(), 0.4, 250);
    CreateCheckPoint({-625, 114});
    CreateCheckPoint({700, 138});

    CreateLand("land1");
    CreateLand("land2");
    CreateLand("land3");
    CreateLand("land5");
    BuildSpringboard();
    plank_ = Child("plane1");
    CreateArtBody("plane1", px::BodyType::Dynamic, kPlank);
    ball_ = Child("ball1");
    CreateShapedBody("ball1", px::BodyType::Dynamic, kStoneBall, GeomInfo::Circle(kStoneBallDiameter));
    CreateArtBody("plane2", px::BodyType::Static, kStill);
    CreateTaranBox(Child("taranBox1"), 177, 640, 1);
    const GeomInfo pedestal = GeomInfo::Plank(kPedestalW, kPedestalH, GeomInfo::Origin::TopMiddle);
    CreatePlank("pedestal1", kStill, pedestal, px::BodyType::Static);
    CreatePlank("pedestal2", kStill, pedestal, px::BodyType::Static);
    CreateRollBox(Child("staticBox1"), 0, 0, Enemy::STANDING);
    CreateRollBox(Child("staticBox2"), 0, 0, Enemy::STANDING);
    CreateWater(Child("water1"));
    BuildFallZones();
}

// The board first, then each wheel with its pin at the wheel's origin.
void Level_14::BuildSpringboard() {
    jumper_ = Child("jumper");
    const Cart cart = CreateCart("jumper", kBoard, OutlineOf("jumper"), {"wheel1", "wheel2"}, kWheel, kWheelDiameter);
    for (px::Body* wheel : cart.wheels)
        if (wheel) wheel->setAngularDamping(kWheelDamping);
}

void Level_14::BuildFallZones() {
    CreatePrecipice(clip->polygons("pitFall"));
    CreatePrecipice(clip->polygons("gapFall"));
}

void Level_14::Update() {
    Level::Update();
    // This is the player's sprite, not the stone ball, which is ball_. Without a player there is
    // no position to judge by, so nothing can be lost in that frame.
    const px::DisplayObject* ball = player ? player->sprite.get() : nullptr;
    if (!ball) return;
    const Region underFrame{.top = frame.bottom()};
    // At x -900 the player still needs the springboard; at x -625 its fall no longer matters.
    if (jumper_ && ball->x() < JUMPER_NEEDED_LEFT_OF) NoWayWhenIn(*jumper_, underFrame);
    // Both conditions must hold. With y growing downwards, a player at (700, 200) still needs the
    // ramp, while one at (700, 138) is already above the line and does not. Losing either the
    // plank or the stone ball is then enough.
    if (ball->x() < RAMP_NEEDED_LEFT_OF && ball->y() > RAMP_NEEDED_BELOW) {
        if (plank_) NoWayWhenIn(*plank_, underFrame);
        if (ball_) NoWayWhenIn(*ball_, underFrame);
    }
}

} // namespace chapter1
