// Chapter 2's boss on a one-screen test arena through the real game screen:
// its start by the checkpoint reached, the 0.75 s after a touch, the saw
// cycles of phase 1 (one saw, then two; the wait for the first saw from any
// place the boss stands), the ninja waves of phase 2, what the saws cut and
// spare, the shake of its angry landings, and the death that wins.
#include "Chapter2Game.h"

#include <algorithm>
#include <cmath>

#include "chapter2/GameObjects/Blade.h"
#include "chapter2/GameObjects/BossBox.h"
#include "chapter2/GameObjects/NinjaBox.h"
#include "engine/physics/Body.h"
#include "Share/Camera.h"

using chapter1::LiveObject;
using chapter2::Blade;
using chapter2::BossBox;

namespace {

// The floor less the boss's half-size: 360 - 37.2 = 322.8.
constexpr double kRest = 322.8;  // the boss's centre resting on the arena's floor (y 360), px
// The ball's centre on the same floor, so its radius is 360 - 340 = 20; the 21 used below is that
// radius plus a 1 px gap.
constexpr double kBallRest = 340;
constexpr double kHalf = 37.2;   // the boss's half-size, px
constexpr int kFrames = 30;      // a second

class Chapter2Boss : public ch2test::Chapter2GameTest {
protected:
    // Filled in by the build callback while arena() starts the level, so it must not be used
    // before arena(), and each new arena replaces it.
    BossBox* boss = nullptr;
    double bossX = 300;
    // While true, play() puts the ball back high at x 600 before every frame, so the boss cannot
    // touch it. Tests that want a touch switch it off first.
    bool parkBall = false;
    bool withSaws = true;

    // The checkpoint, map and build callback are statics read while the screen makes its level, so
    // all three are set before start(). The callback captures this fixture; TearDown() clears it
    // again.
    chapter1::Level& arena(int checkPoint) {
        chapter1::Level::checkPoint = checkPoint;
        ch2test::TestGame::map = "c5arena";
        ch2test::TestGame::build = [this](ch2test::TestLevel& level) {
            if (withSaws) {
                // The saws' art waits outside the arena, one on each side. With withSaws false
                // neither name exists when the boss is created.
                place(level, "blade1", "Saw", -75, 320);
                place(level, "blade2", "Saw", 715, 320);
            }
            for (int k = 1; k <= 3; ++k) place(level, "ninjaBox" + std::to_string(k), "NinjaBox", 100 * k, -200);
            boss = chapter2::CreateBossBox(level, place(level, "bossBox", "BossBox", bossX, kRest), 100, 540,
                                           chapter1::Enemy::STANDING);
        };
        return start(chapter1::Level::BOSS_LEVEL);
    }
    chapter1::Level& level() const { return *game().level; }
    chapter1::Player& ball() const { return *level().player; }
    void play(int n) {
        for (int i = 0; i < n; ++i) {
            if (parkBall) moveBall(level(), 600, -150);
            frames(1);
        }
    }
    // Plays at least one frame and asks done() after each, so a predicate may also take
    // measurements. Returns the frame count, 3 if the condition first holds after the third frame,
    // or -1 at the limit; callers therefore check for more than 0.
    template <class F>
    int playUntil(F done, int limit) {
        for (int n = 1; n <= limit; ++n) {
            play(1);
            if (done()) return n;
        }
        return -1;
    }
    static double x(const chapter1::GameObject& o) { return o.sprite->x(); }
    // Sets the boss at floor height and clears its speed, so that nothing of an earlier hop or
    // roll carries on from the new place.
    void putBoss(double at) const {
        boss->body()->setTransform(chapter1::Level::CTV(at, kRest), 0);
        boss->body()->setLinearVelocity({0, 0});
    }
    // The boss's top is at 322.8 - 37.2 = 285.6 and the ball's centre goes to 264.6, its underside
    // 1 px above the boss, falling at 2 m/s. The touch comes within a few frames.
    void stompBoss() const { moveBall(level(), x(*boss), kRest - kHalf - 21, {0, 2}); }
    // Plays the fresh fight's first cycle up to both saws built.
    void toFirstTiredSpell() {
        // The ball is parked before the level starts, so no touch changes health or mood on the
        // way to blade phase 2.
        parkBall = true;
        arena(0);
        ASSERT_GT(playUntil([&] { return boss->bladePhase == 2; }, 5 * kFrames), 0);
        ASSERT_TRUE(boss->blade1Obj);
        ASSERT_TRUE(boss->blade2Obj);
    }
};

} // namespace

// --- The start ---

TEST_F(Chapter2Boss, OnlyAFreshFightFreezesThePlayerForTwoSeconds) {
    // conduct and mood are those straight after the start; conductAfter is what the boss does once
    // the player has control. Only the fresh fight changes between the two, from STAY to BLADE.
    struct Case { int checkPoint; int health; int conduct; int mood; int frozenFrames; int conductAfter; };
    const Case cases[] = {{0, 60, BossBox::STAY, BossBox::BASE, 2 * kFrames, BossBox::BLADE},
                          {1, 30, BossBox::SLAVES, BossBox::BASE, 0, BossBox::SLAVES},
                          {2, 30, BossBox::ROLL, BossBox::ANGRY, 0, BossBox::ROLL}};
    for (const Case& c : cases) {
        SCOPED_TRACE("checkpoint " + std::to_string(c.checkPoint));
        // Each case gets a fresh shell. Tearing down first undoes the set-up the test framework,
        // or the case before, has made, and the framework's own tear-down then matches the last
        // SetUp().
        TearDown();
        SetUp();
        parkBall = true;
        arena(c.checkPoint);
        ASSERT_TRUE(boss);
        EXPECT_EQ(boss->health, c.health);
        EXPECT_EQ(boss->conduct, c.conduct);
        EXPECT_EQ(boss->mood, c.mood);
        EXPECT_FALSE(ball().control);
        if (c.frozenFrames > 0) {
            // The freeze is 60 frames: after 58 the player must still be held, and 4 more, 62 in
            // all, must release it. That leaves two frames of slack on either side.
            play(c.frozenFrames - 2);
            EXPECT_FALSE(ball().control) << "still frozen";
        }
        play(c.frozenFrames > 0 ? 4 : 1);
        EXPECT_TRUE(ball().control);
        EXPECT_EQ(boss->conduct, c.conductAfter);
        EXPECT_EQ(chapter1::Level::checkPoint, c.checkPoint);
    }
}

// --- Touches ---

TEST_F(Chapter2Boss, AnAngryTouchHurtsThePlayerAndKnocksTheBossBackAtAThirdOfTheSpeed) {
    // Health starts at 60. A touch costs the boss 10 only when it is tired, and costs the player
    // only when the boss is angry, even if the ball comes from above.
    struct Case { int mood; bool fromAbove; bool playerHurt; int bossHealth; };
    const Case cases[] = {{BossBox::ANGRY, true, true, 60},  {BossBox::ANGRY, false, true, 60},
                          {BossBox::BASE, false, false, 60}, {BossBox::TIRED, false, false, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE("mood " + std::to_string(c.mood) + (c.fromAbove ? " from above" : " from the side"));
        TearDown();
        SetUp();
        arena(0);
        play(1);  // the intro pause holds the boss still
        if (c.mood == BossBox::ANGRY) boss->BecomeAngry();
        if (c.mood == BossBox::TIRED) boss->BecomeTired();
        if (c.fromAbove) stompBoss();
        else moveBall(level(), x(*boss) + kHalf + 21, kBallRest, {-3, 0});
        // Cleared after the ball is placed, so the first sound heard marks the touch, whichever
        // mood answers it.
        sounds.clear();
        ASSERT_GT(playUntil([&] { return !sounds.empty(); }, 20), 0) << "no touch";
        EXPECT_EQ(heard("PlayerDamage"), c.playerHurt);
        EXPECT_EQ(boss->health, c.bossHealth);
        // The ball is on the right, so the knock goes left: -7 * 0.3 = -2.1, give or take 0.3.
        if (c.playerHurt && !c.fromAbove)
            EXPECT_NEAR(boss->body()->linearVelocity().x, -7 * 0.3, 0.3) << "away from the ball on its right";
    }
}

TEST_F(Chapter2Boss, ATouchInTheQuarterSecondsAfterAHurtCostsNothingAndProlongsThePause) {
    arena(0);
    play(1);
    // Only a tired boss loses health, so the mood is set before the stomp; the hurt itself puts it
    // back to BASE.
    boss->BecomeTired();
    stompBoss();
    ASSERT_GT(playUntil([&] { return boss->health == 50; }, 20), 0);
    EXPECT_TRUE(heard("BossDamage"));
    EXPECT_EQ(boss->mood, BossBox::BASE);
    EXPECT_NEAR(boss->pause, 0.75, 0.05);
    // Past the kick-again delay (0.5 s), still inside the 0.75 s.
    parkBall = true;
    // 16 frames are 0.53 s, which leaves about 0.22 s of the 0.75 s pause. The ball is parked
    // meanwhile so that it cannot touch the boss early.
    play(16);
    parkBall = false;
    ASSERT_GT(boss->pause, 0);
    sounds.clear();
    stompBoss();
    ASSERT_GT(playUntil([&] { return heard("BossNoDamage"); }, 6), 0);
    EXPECT_EQ(boss->health, 50);
    // Without a restart at most the remaining 0.22 s or so could be left, so a value over 0.6
    // proves that the second touch set the pause anew.
    EXPECT_GT(boss->pause, 0.6) << "the pause started again";
    EXPECT_EQ(boss->mood, BossBox::BASE);
    EXPECT_FALSE(heard("BossDamage"));
}

TEST_F(Chapter2Boss, ItsDeathWinsBoxLossNotFirstBloodKeepsTheBodyAndTheClipWinsTheLevel) {
    parkBall = true;
    arena(2);
    play(1);
    // Checkpoint 2 starts with 30 health, so three hurts of 10 kill. The boss must be made tired
    // again before each, and the second played in between outlasts the 0.75 s pause. Nothing is
    // played after the last, so the checks see the moment of death.
    for (int hurt = 0; hurt < 3; ++hurt) {
        boss->BecomeTired();
        boss->WasKicked();
        if (hurt < 2) play(kFrames);
    }
    EXPECT_FALSE(boss->alive);
    EXPECT_TRUE(boss->body());
    EXPECT_EQ(boss->sprite->currentLabel(), "die");
    EXPECT_EQ(achievementsWon(), std::vector<int>{9});
    // The cast fails as soon as a screen other than a chapter game is current, which is how the
    // win shows here.
    ASSERT_GT(playUntil([&] { return !dynamic_cast<chapter1::Game*>(app::Program::currentScreen().get()); },
                        4 * kFrames),
              0)
        << "the death clip wins and the game screen goes";
}

// --- Phase 1 ---

TEST_F(Chapter2Boss, TheFirstCycleSendsOneSawAndAnUnhurtCycleIsFollowedByOneWithTwo) {
    toFirstTiredSpell();
    EXPECT_EQ(boss->mood, BossBox::TIRED);
    EXPECT_NEAR(boss->pause, 3.0, 0.05);
    Blade& saw1 = *boss->blade1Obj;
    Blade& saw2 = *boss->blade2Obj;
    EXPECT_EQ(saw2.runPhase, Blade::STANDING);
    const double saw2At = x(saw2);
    // Starts far too large, so the first frame's distance replaces it. The predicate then keeps
    // the smallest distance of the whole run, not only the last one.
    double nearest = 1e9;
    ASSERT_GT(playUntil(
                  [&] {
                      nearest = std::min(nearest, std::abs(x(saw1) - x(*boss)));
                      return boss->bladePhase == 3;
                  },
                  10 * kFrames),
              0);
    EXPECT_GT(nearest, 60) << "it stops short of the boss";
    EXPECT_LT(nearest, 200);
    EXPECT_GT(x(saw1), BossBox::FAR_EDGE_RIGHT) << "parked beyond the far edge";
    EXPECT_NEAR(x(saw2), saw2At, 1) << "saw 2 stayed parked";
    ASSERT_GT(playUntil([&] { return boss->bladePhase == 5; }, 10 * kFrames), 0);
    EXPECT_GT(x(*boss), 320) << "rolled across";
    EXPECT_EQ(boss->conduct, BossBox::BLADE);
    ASSERT_GT(playUntil([&] { return boss->bladePhase == 8; }, 8 * kFrames), 0);
    // Phase 8 is caught as saw 2 sets off: already running right, but still left of the arena. Its
    // sweep is measured below as the largest x it reaches.
    EXPECT_EQ(saw2.runPhase, Blade::RIGHT) << "the second cycle sends saw 2 too";
    EXPECT_LT(x(saw2), 0);
    double reach = -1e9;
    ASSERT_GT(playUntil(
                  [&] {
                      reach = std::max(reach, x(saw2));
                      return boss->bladePhase == 3;
                  },
                  12 * kFrames),
              0);
    EXPECT_GT(reach, 100) << "saw 2 swept in";
    EXPECT_EQ(saw1.runPhase, Blade::STANDING);
    EXPECT_EQ(saw2.runPhase, Blade::STANDING);
    EXPECT_EQ(boss->health, 60) << "the saws never hurt the boss";
}

// Health 40 and 20 are tried beside 30 because the change asks for exactly 30, not for 30 or less.
TEST_F(Chapter2Boss, PhaseTwoBeginsOnlyAtTheEndOfARollWithExactlyThirtyHealth) {
    struct Case { int health; bool slaves; };
    for (const Case c : {Case{30, true}, Case{40, false}, Case{20, false}}) {
        SCOPED_TRACE("health " + std::to_string(c.health));
        TearDown();
        SetUp();
        toFirstTiredSpell();
        chapter1::Level::checkPoint = 0;
        // A marker value: if the new checkpoint banks the score, Level::score must come out as
        // 123.
        level().scoreBeforeCheckpoint = 123;
        // Health is set directly, with the saw cycle under way, so the conduct must stay BLADE
        // until the roll has ended.
        boss->health = c.health;
        EXPECT_EQ(boss->conduct, BossBox::BLADE) << "not in the middle of a cycle";
        // Stops at whichever comes first, the next cycle's phase or the change of conduct, so one
        // wait serves all three cases. The extra frame after it lets the change settle.
        ASSERT_GT(playUntil([&] { return boss->bladePhase >= 4 || boss->conduct != BossBox::BLADE; }, 20 * kFrames),
                  0);
        play(1);
        EXPECT_EQ(boss->conduct == BossBox::SLAVES, c.slaves);
        EXPECT_EQ(chapter1::Level::checkPoint, c.slaves ? 1 : 0);
        if (c.slaves) {
            EXPECT_EQ(chapter1::Level::score, 123) << "banked";
            EXPECT_EQ(boss->mood, BossBox::ANGRY);
        }
    }
}

// Tries 21 places, 10 px apart, each in a fresh fight.
TEST_F(Chapter2Boss, TheSecondSawIsSentWhereverTheBossStandsInTheMiddleBand) {
    for (double at = 220; at <= 420; at += 10) {
        SCOPED_TRACE("boss at x " + std::to_string(int(at)));
        TearDown();
        SetUp();
        toFirstTiredSpell();
        // Both saws parked, the next cycle's jump due at once, from here.
        ASSERT_GT(playUntil([&] { return boss->bladePhase == 3; }, 10 * kFrames), 0);
        // Setting phase 4 by hand skips the roll, which would otherwise carry the boss away from
        // the place under test.
        boss->bladePhase = 4;
        putBoss(at);
        ASSERT_GT(playUntil([&] { return boss->bladePhase == 7; }, 3 * kFrames), 0);
        // These two are EXPECTs, so a place that fails is reported and the remaining places are
        // still tried.
        EXPECT_GT(playUntil([&] { return boss->bladePhase == 8; }, 8 * kFrames), 0) << "saw 2 sent";
        EXPECT_GT(playUntil([&] { return boss->bladePhase == 3; }, 12 * kFrames), 0) << "the cycle goes on";
    }
}

TEST_F(Chapter2Boss, ASawCrushesANinjaBoxSparesTheBossAndKillsTheBall) {
    toFirstTiredSpell();
    Blade& saw = *boss->blade1Obj;
    constexpr double kAt = 460;
    saw.runPhase = Blade::STANDING;
    // The saw has two bodies, and both are moved and stopped; it was set to STANDING first so that
    // it stays where it is put.
    for (px::Body* b : {saw.body(), saw.baseBody}) {
        b->setTransform(chapter1::Level::CTV(kAt, 320), 0);
        b->setLinearVelocity({0, 0});
    }
    auto& l = static_cast<chapter2::Level&>(level());
    auto* ninja = l.CreateNinjaBox(place(l, "victim", "NinjaBox", kAt, 340), 30, 610, chapter1::Enemy::STANDING);
    play(3);
    EXPECT_FALSE(ninja->alive) << "crushed";
    putBoss(kAt);
    play(3);
    EXPECT_TRUE(boss->alive);
    EXPECT_EQ(boss->health, 60);
    // The boss is moved 260 px away before the ball arrives, so only the saw can kill the ball.
    // Parking must end too, or play() would lift the ball out again.
    putBoss(200);
    parkBall = false;
    moveBall(level(), kAt, kBallRest);
    play(2);
    EXPECT_FALSE(ball().alive);
}

// --- Phase 2 ---

TEST_F(Chapter2Boss, PhaseTwoDropsWavesOfOneTwoAndThreeNinjasOnThePlayerThenRolls) {
    parkBall = true;  // over x 600
    arena(1);
    std::vector<int> waves;
    std::vector<chapter2::NinjaBox*> dropped;
    for (int wave = 1; wave <= 3; ++wave) {
        SCOPED_TRACE("wave " + std::to_string(wave));
        // dropped grows over all waves; the boxes from this index on belong to the current one.
        const std::size_t before = dropped.size();
        ASSERT_GT(playUntil(
                      [&] {
                          // Looks at the boss's slots every frame, skipping empty ones, so each
                          // box is measured in the frame it first appears, before it has fallen
                          // more than a pixel.
                          for (chapter2::NinjaBox* box : boss->ninjas)
                              if (box && std::find(dropped.begin(), dropped.end(), box) == dropped.end()) {
                                  dropped.push_back(box);
                                  EXPECT_NEAR(x(*box), 600, 1) << "on the player";
                                  EXPECT_NEAR(box->sprite->y(), BossBox::DROP_Y, 1);
                              }
                          return boss->jumpPhase == 3;
                      },
                      12 * kFrames),
                  0);
        waves.push_back(boss->ninjaCounter);
        ASSERT_EQ(dropped.size() - before, std::size_t(wave));
        chapter2::NinjaBox& last = *dropped.back();
        ASSERT_GT(playUntil([&] { return last.runPhase != chapter1::Enemy::STANDING; }, 3 * kFrames), 0);
        EXPECT_EQ(last.condition, LiveObject::LAND);
        // The ball hangs at x 600, so a box that lands left of it must run left, and one on its
        // right must run right.
        EXPECT_EQ(last.runPhase, x(last) < x(ball()) ? chapter1::Enemy::LEFT : chapter1::Enemy::RIGHT)
            << "away from the player";
        play(kFrames);
        EXPECT_EQ(boss->jumpPhase, 3) << "the wave holds the fight";
        // The fight waits in jump phase 3 until the wave is dead, so all of its boxes are killed
        // here.
        for (std::size_t k = before; k < dropped.size(); ++k) dropped[k]->Kill();
        if (wave < 3)
            ASSERT_GT(playUntil([&] { return boss->jumpPhase != 3; }, 8 * kFrames), 0) << "rolled across";
    }
    // The counter runs on through the waves: 1, then 1 + 2 = 3, then 3 + 3 = 6.
    EXPECT_EQ(waves, (std::vector<int>{1, 3, 6}));
    ASSERT_GT(playUntil([&] { return boss->conduct == BossBox::ROLL; }, 8 * kFrames), 0);
    EXPECT_EQ(chapter1::Level::checkPoint, 2);
    EXPECT_EQ(boss->runPhase, chapter1::Enemy::LEFT);
    EXPECT_NEAR(boss->pause, 1.0, 0.05);
    EXPECT_EQ(chapter1::Level::score, 6 * 400) << "the six boxes' points, banked";
}

// --- Phase 3 and the shake ---

TEST_F(Chapter2Boss, EveryAngryLandingShakesTheCameraByTwentyAlsoEachHopOfTheRoll) {
    parkBall = true;
    arena(2);
    int landings = 0, angryLandings = 0;
    sounds.clear();
    for (int n = 0; n < 8 * kFrames; ++n) {
        // Read before the frame, because the frame with the landing may also change the mood.
        const int mood = boss->mood;
        play(1);
        if (boss->justLanded) {
            ++landings;
            if (mood == BossBox::ANGRY) ++angryLandings;
        }
    }
    ASSERT_GT(angryLandings, 3) << "it hops";
    // The boom stands for the shake: exactly one for each angry landing and none for the others.
    EXPECT_EQ(timesHeard("BossJumpBoom"), angryLandings);
    EXPECT_GT(landings, angryLandings) << "tired landings shake nothing";
    // One shake, played out in real time: out to half the view plus 20.
    const double half = level().camera->camW() / 2;
    boss->BecomeAngry();
    boss->ShakeIt();
    // Three steps of a third of 0.1 s advance only the clock and the tweens. No game frame runs,
    // so nothing else moves the camera.
    for (int i = 0; i < 3; ++i) {
        clock.advance(0.1 / 3);
        tweens.update();
    }
    EXPECT_NEAR(level().camera->x(), half + BossBox::SHAKE, 1e-6);
}

TEST_F(Chapter2Boss, WithoutItsSawArtTheBossSaysSoAndTheCycleGoesOn) {
    withSaws = false;
    parkBall = true;
    {
        // The capture must be in place before arena(), since the boss looks for its saws while the
        // level is built.
        px::LogCapture log;
        arena(0);
        EXPECT_TRUE(log.contains("\"blade1\""));
        EXPECT_TRUE(log.contains("\"blade2\""));
    }
    ASSERT_GT(playUntil([&] { return boss->bladePhase == 5; }, 20 * kFrames), 0);
    // With no saw objects the phases must still pass through 5 and come round to 3, instead of
    // waiting for a saw that never arrives.
    EXPECT_FALSE(boss->blade1Obj);
    ASSERT_GT(playUntil([&] { return boss->bladePhase == 3; }, 12 * kFrames), 0);
}
