// Chapter 2's enemies on its test map under a game screen: the knock-back and
// its turn, what every Kill wins, the boxes' points, turning at walls only on
// land, boxes that never sleep, the ninja box's jumps and its stomp-twice
// kill, the ninja's side hit that kills the ball, and a box built again on a
// drowned one's art.
#include "Chapter2Game.h"

#include "chapter2/GameObjects/NinjaBox.h"
#include "chapter2/GameObjects/TaranBox.h"
#include "engine/physics/Body.h"

using chapter1::Enemy;
using chapter1::LiveObject;

namespace {

constexpr double kRest = -18.0;  // a box's centre resting on the test map's ground, px

// An enemy of chapter 2 that is a boss, for the boss's share of the knock-back.
class BossLike : public chapter2::Enemy<chapter1::RollBox> {
public:
    using Enemy::Enemy;
    bool IsBoss() const override { return true; }
};

class Chapter2Enemies : public ch2test::Chapter2GameTest {
protected:
    chapter2::Level* level = nullptr;

    void SetUp() override {
        Chapter2GameTest::SetUp();
        level = &static_cast<chapter2::Level&>(start(2));
    }
    chapter2::RollBox* rollBox(double x, int phase = Enemy::RIGHT, const std::string& name = "rollBox") {
        return level->CreateRollBox(place(*level, name, "RollBox", x, kRest), -1000, 3000, phase);
    }
    chapter2::NinjaBox* ninja(double x, int phase = Enemy::STANDING) {
        return level->CreateNinjaBox(place(*level, "ninja", "NinjaBox", x, kRest), -1000, 3000, phase);
    }
    void ballAt(double x, double y, px::Vec2 v = {}) { moveBall(*level, x, y, v); }
    // The ball comes down on the box's top, overlapping it by a hair.
    void stomp(const LiveObject& box) { ballAt(box.sprite->x(), box.sprite->y() - 37, {0, 1}); }
    px::MovieClip& ball() const { return *level->player->sprite; }
};

} // namespace

TEST_F(Chapter2Enemies, AKnockBackPushesAwayFromTheBallAndTurnsWhenTheBallIsRightOrTheEnemyHeadsLeft) {
    struct Case { const char* what; int phase; double ballX; bool boss; int phaseAfter; double vx; };
    const Case cases[] = {
        {"heading right, the ball on its right", Enemy::RIGHT, 400, false, Enemy::LEFT, -7},
        {"heading left, the ball on its right", Enemy::LEFT, 400, false, Enemy::RIGHT, -7},
        {"heading left, the ball on its left", Enemy::LEFT, 200, false, Enemy::RIGHT, 7},
        {"heading right, the ball on its left", Enemy::RIGHT, 200, false, Enemy::RIGHT, 7},
        {"heading right, the ball at its x", Enemy::RIGHT, 300, false, Enemy::RIGHT, 7},
        {"standing, the ball on its right", Enemy::STANDING, 400, false, Enemy::STANDING, -7},
        {"the boss, the ball on its right", Enemy::RIGHT, 400, true, Enemy::LEFT, -2.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = place(*level, "enemy", "RollBox", 300, kRest);
        chapter1::Enemy* enemy = c.boss ? level->Adopt(std::make_unique<BossLike>(s, -1000, 3000, c.phase))
                                        : static_cast<chapter1::Enemy*>(rollBox(300, c.phase));
        ball().setX(c.ballX);
        level->player->kickDirection = c.ballX > 300 ? 1 : -1;
        enemy->Kick();
        EXPECT_EQ(enemy->runPhase, c.phaseAfter);
        EXPECT_NEAR(enemy->body()->linearVelocity().x, c.vx, 1e-6);
        EXPECT_EQ(enemy->kickAgainPause, LiveObject::KICK_AGAIN_DELAY);
    }
}

TEST_F(Chapter2Enemies, EveryKillWinsFirstBloodAndASmileButDrowningAndFallingDoNot) {
    enum Death { Kill, Crush, Stomp, Drown, Fall, DrownThenSaw };
    struct Case { const char* what; Death death; bool firstBlood; bool boom; };
    const Case cases[] = {
        {"killed", Kill, true, true},  {"crushed", Crush, true, true}, {"stomped", Stomp, true, true},
        {"drowned", Drown, false, false}, {"fallen", Fall, false, false},
        // A saw crushes a drowned box once more: no sound, no points, but the award and the smile.
        {"drowned, then crushed", DrownThenSaw, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forgetAchievements();
        sounds.clear();
        ball().gotoAndStop("base");
        const int pointsBefore = level->scoreBeforeCheckpoint;
        chapter2::RollBox* box = rollBox(300);
        switch (c.death) {
        case Kill: box->Kill(); break;
        case Crush: box->Crush(); break;
        case Stomp: box->WasKicked(); break;
        case Drown: box->Drawn(); break;
        case Fall: box->Fall(); break;
        case DrownThenSaw: box->Drawn(); box->Crush(); break;
        }
        EXPECT_FALSE(box->alive);
        EXPECT_EQ(achievementsWon(), c.firstBlood ? std::vector<int>{1} : std::vector<int>{});
        EXPECT_EQ(ball().currentLabel(), c.firstBlood ? "smile" : "base");
        EXPECT_EQ(heard("BoxBoom"), c.boom);
        EXPECT_EQ(level->scoreBeforeCheckpoint - pointsBefore, 200);
    }
}

TEST_F(Chapter2Enemies, EachBoxEarnsItsScoreAtItsDeath) {
    struct Case { const char* what; std::function<chapter1::RollBox*()> make; int stomps; int points; };
    const auto taran = [this] {
        return level->CreateTaranBox(place(*level, "taran", "NinjaBox", 300, kRest), -1000, 3000, Enemy::STANDING);
    };
    const Case cases[] = {
        {"a rolling box", [this] { return rollBox(300); }, 1, 200},
        {"a rolling box a level set to 0", [this] { auto* b = rollBox(300); b->score = 0; return b; }, 1, 0},
        {"a charging box killed with its helmet on", taran, 0, 400},
        {"a charging box stomped twice", taran, 2, 600},
        {"a ninja box stomped twice", [this] { return ninja(300); }, 2, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = level->scoreBeforeCheckpoint;
        chapter1::RollBox* box = c.make();
        for (int i = 0; i < c.stomps; ++i) box->WasKicked();
        if (box->alive) box->Kill();
        EXPECT_EQ(level->scoreBeforeCheckpoint - before, c.points);
    }
}

TEST_F(Chapter2Enemies, ABoxTurnsAtAWallOnlyOnceItStandsOnLand) {
    // A frictionless wall from the ground up; the box slides down its left face, pushing right.
    level->CreateBody({0, 0}, 0, px::BodyType::Static, {0, 0, 0}, false,
                      chapter1::GeomInfo::Box(400, -300, 420, 0));
    chapter2::RollBox* box = level->CreateRollBox(place(*level, "box", "RollBox", 382, -150), -1000, 3000, Enemy::RIGHT);
    int framesInAir = 0;
    for (int i = 0; i < 60 && box->condition != LiveObject::LAND; ++i) {
        frames(1);
        if (box->condition == LiveObject::AIR) {
            ++framesInAir;
            EXPECT_TRUE(box->stackRight || i < 2) << "frame " << i;
            ASSERT_EQ(box->runPhase, Enemy::RIGHT) << "turned in the air at frame " << i;
        }
    }
    EXPECT_GT(framesInAir, 10);
    frames(3);
    EXPECT_EQ(box->condition, LiveObject::LAND);
    EXPECT_EQ(box->runPhase, Enemy::LEFT);
}

TEST_F(Chapter2Enemies, BoxesNeverFallAsleep) {
    chapter2::RollBox* box = rollBox(300, Enemy::STANDING);
    chapter2::NinjaBox* jumper = ninja(600);
    jumper->control = false;  // no jumps: it only stands
    frames(200);
    for (const LiveObject* b : {static_cast<const LiveObject*>(box), static_cast<const LiveObject*>(jumper)}) {
        EXPECT_FALSE(b->body()->isSleepingAllowed());
        EXPECT_TRUE(b->body()->isAwake());
    }
}

TEST_F(Chapter2Enemies, AStandingNinjaJumpsInPlaceEveryTwoSecondsTheFirstTimeOneSecondAfterItIsBuilt) {
    chapter2::NinjaBox* box = ninja(300);
    std::vector<int> jumps;
    double vyBefore = 0;
    for (int frame = 1; frame <= 200; ++frame) {
        frames(1);
        const double vy = box->body()->linearVelocity().y;
        if (vy < -8 && vyBefore > -8) jumps.push_back(frame);
        if (vy < -8 && vyBefore > -8) EXPECT_NEAR(vy, -box->JUMP_VEL, 1e-5);  // the speed is set
        vyBefore = vy;
    }
    // In double, 1 s less thirty steps of 1/30 s stays above 0: the first jump
    // waits a 31st step. The 2 s after it come out at 60 steps.
    EXPECT_EQ(jumps, (std::vector<int>{32, 92, 152}));
    EXPECT_NEAR(box->sprite->x(), 300, 2) << "in place";
}

TEST_F(Chapter2Enemies, TwoStompsWithNoLandingBetweenKillTheNinjaAndWinTheKarateKid) {
    struct Case { bool landsBetween; std::vector<int> won; };
    for (const Case& c : {Case{false, {1, 3}}, Case{true, {1}}}) {
        SCOPED_TRACE(c.landsBetween ? "the ball lands between" : "no landing between");
        forgetAchievements();
        sounds.clear();
        chapter2::NinjaBox* box = ninja(300);
        frames(3);
        const int before = level->scoreBeforeCheckpoint;
        stomp(*box);
        frames(1);
        ASSERT_EQ(box->health, 10);
        EXPECT_TRUE(heard("NinjaKick"));
        EXPECT_EQ(box->sprite->currentLabel(), "pine");
        if (c.landsBetween) {
            ballAt(100, -20.5);
            frames(2);
        }
        frames(16);  // both wait out their kick pause; the ball stays off the ground
        stomp(*box);
        frames(1);
        EXPECT_FALSE(box->alive);
        EXPECT_TRUE(heard("NinjaKill"));
        EXPECT_FALSE(heard("BoxBoom"));
        EXPECT_EQ(level->scoreBeforeCheckpoint - before, 400);
        EXPECT_EQ(achievementsWon(), c.won);
        ballAt(0, -20.5);
        frames(20);  // the ball's kick pause runs out
    }
}

TEST_F(Chapter2Enemies, OnlyANinjasSideHitThatKillsTheBallWinsNaughtyNinja) {
    struct Case { const char* symbol; bool wins; };
    for (const Case& c : {Case{"NinjaBox", true}, Case{"RollBox", false}}) {
        SCOPED_TRACE(c.symbol);
        level = &static_cast<chapter2::Level&>(start(2));
        forgetAchievements();
        auto s = place(*level, "enemy", c.symbol, 300, kRest);
        chapter1::RollBox* box = std::string(c.symbol) == "NinjaBox"
                                     ? static_cast<chapter1::RollBox*>(level->CreateNinjaBox(s, -1000, 3000, 0))
                                     : level->CreateRollBox(s, -1000, 3000, 0);
        frames(2);
        level->player->health = 10;
        ballAt(box->sprite->x() - 37, box->sprite->y());
        frames(1);
        EXPECT_FALSE(level->player->alive);
        const std::vector<int> won = achievementsWon();
        EXPECT_EQ(std::count(won.begin(), won.end(), 10), c.wins ? 1 : 0);
    }
}

TEST_F(Chapter2Enemies, ABoxBuiltAgainOnADrownedBoxsArtAloneMovesIt) {
    chapter2::RollBox* drowned = rollBox(300, Enemy::STANDING, "roll2");
    drowned->Drawn();
    frames(2);
    const px::MovieClipPtr art = drowned->sprite;
    art->setPosition(800, kRest);  // where the rule builds it again
    chapter2::RollBox* again = level->CreateRollBox(art, -1000, 3000, Enemy::STANDING);
    ASSERT_TRUE(again);
    again->score = 0;
    frames(10);
    EXPECT_FALSE(drowned->sprite);
    EXPECT_NEAR(art->x(), 800, 1);
    EXPECT_NEAR(art->x(), again->body()->position().x * chapter1::Level::PTM, 1e-3);
    EXPECT_NE(art->currentLabel(), "water");
    // The drowned box is still there for what touches it, with no art to move.
    drowned->Crush();
    EXPECT_NEAR(art->x(), 800, 1);
}
