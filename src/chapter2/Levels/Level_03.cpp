/*
 * Builds a level on two floors and checks two rules of its own on each update: whether a cut ball
 * has cost the player the attempt, and whether the player has gone far enough right for an
 * achievement. The saw sends no message here; the level keeps the ball's clip in ball_ and reads
 * its current frame to notice the cut.
 */
#include "chapter2/Levels/Level_03.h"

#include "chapter1/Game.h"
#include "chapter2/GameObjects/Player.h"

namespace chapter2 {

namespace {
constexpr chapter1::Material kBall{1, 0.8, 0.2};
constexpr double kBallDiameter = 85;
constexpr double kBoxLeft = -1233, kBoxRight = -570;
constexpr double kSawLeft = 1030, kSawRight = 1516;
constexpr double kFrameTime = 1.0 / 30;
constexpr double kCutWait = 1;
} // namespace

Level_03::Level_03() : Level(ID) {
    Build(LevelArt("aLevel_03"));
    camera->SetViewPoint(frame.left(), 0.4, -230);
    camera->SetViewPoint(-680, 0.4, -230);
    camera->SetViewPoint(-440, 0.3, -230);
    camera->SetViewPoint(50, 0.3, -230);
    camera->SetViewPoint(515, 0.4, -230);
    camera->SetViewPoint(frame.right(), 0.4, -230);
    CreateCheckPoint({-405, -318});
    CreateCheckPoint({1043, -93});
    BuildUpperFloor();
    BuildLowerFloor();
}

void Level_03::BuildUpperFloor() {
    CreateLand("land1");
    CreateLand("land2");
    for (const char* name : {"stumb1", "stumb2", "wood1", "wood1front"}) CreateWoodBody(Child(name), OutlineOf(name));
    CreateOneSide(Child("stumb2"), OutlineOf("stumb2", 1));
    CreateWoodBody(Child("stumb3"), OutlineOf("stumb3"));
    CreateRollBox(Child("roll1"), kBoxLeft, kBoxRight, -1);
    CreateRollBox(Child("roll2"), kBoxLeft, kBoxRight, 1);
    CreateStaticBox(Child("roll3"));
}

void Level_03::BuildLowerFloor() {
    CreateWoodBody(Child("wood2"), OutlineOf("wood2"));
    for (std::size_t ledge = 1; ledge <= 2; ++ledge) CreateOneSide(Child("wood2"), OutlineOf("wood2", ledge));
    ball_ = Child("beam1");
    CreateSpriteBody(ball_, px::BodyType::Dynamic, kBall, false, chapter1::GeomInfo::Circle(kBallDiameter));
    CreateBlade(Child("blade1"), kSawLeft, kSawRight, -1);
    CreateWoodBody(Child("wood3"), OutlineOf("wood3"));
    // The switch is made first because the door needs it. If the switch's art is missing, the door
    // gets a null button and is not built either.
    CreateDoor(Child("door1"), CreateSwitcher(Child("button1"), -1));
    CreateWater(Child("water1"));
}

void Level_03::Update() {
    // The base update runs first, so both checks below judge the positions it leaves.
    Level::Update();
    JudgeCutBall();
    AwardTakeoff();
}

// The ball shows its "destroy" frames once a saw has cut it; the loss waits a
// second so the player sees it fall apart.
void Level_03::JudgeCutBall() {
    if (!ball_ || ball_->currentFrame() <= 1) return;
    // Time is counted in updates of 1/30 s, so the wait lasts about thirty of them.
    if (beamDelay < kCutWait) {
        beamDelay += kFrameTime;
        return;
    }
    // Asked again on each update after the wait: a player at x 1650 is spared, but going back to x
    // 1300 still loses the attempt.
    if (!HasWayWithoutBall()) NoWay();
}

bool Level_03::HasWayWithoutBall() const {
    const double x = player->sprite->x(), y = player->sprite->y();
    // y grows downward, so y <= HIGH_Y means at that height or above it. At x 1450 a player at y
    // -300 has a way on and one at y -100 has not; from x 1600 height no longer matters.
    return x >= SAFE_X || (x >= HIGH_X && y <= HIGH_Y);
}

void Level_03::AwardTakeoff() {
    // Runs on each update while the player is past the mark, so GetAchievement must accept being
    // asked repeatedly.
    if (player->sprite->x() > TAKEOFF_X && gameIn) gameIn->GetAchievement(kTakeoff);
}

} // namespace chapter2
