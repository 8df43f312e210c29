// The boss of chapter 1 on a one-screen test arena through the real game
// screen: its start by the checkpoint reached, the touch rule by mood and
// side, the pause after a touch, the three phases with their hurts, waves,
// drops and checkpoints, the hop's tiring band, and its death, which wins
// the level only at the death animation's frame.
#include "GameFixture.h"

#include <cmath>

#include "chapter1/FinalMovie.h"
#include "chapter1/GameObjects/BossBox.h"
#include "chapter1/GameObjects/RollBox.h"
#include "chapter1/GameObjects/TaranBox.h"
#include "engine/physics/Body.h"
#include "engine/physics/Fixture.h"

using namespace chapter1;
using ch1test::TestGame;
using ch1test::TestLevel;

namespace {

// Both follow from the floor at y 360: 360 - 31 for the boss and 360 - 20 for the ball. The touch
// tests use the same 31 to get from the boss's centre to its edge.
constexpr double kRest = 329;       // the boss's centre resting on the arena's floor (y 360), px
constexpr double kBallRest = 340;   // the ball's
constexpr int kFrames = 30;         // a second

// A test sets the switches below first and then calls arena(). The build lambda reads them through
// this when it runs, so a change made after that has no effect on a level already built.
class Boss : public ch1test::GameTest {
protected:
    BossBox* boss = nullptr;
    double bossX = 320, bossY = kRest;
    // Where the ball waits out of every creature's way (a fight without a player).
    bool parkBall = false;
    bool withChargingBoxes = true;
    std::function<void(TestLevel&)> extra;

    // The checkpoint has to be set before start(), because the boss picks its health and conduct
    // by it. The minions get only named art here, above the screen; the boss makes the creatures
    // themselves when a wave drops.
    Game& arena(int checkPoint) {
        Level::checkPoint = checkPoint;
        TestGame::map = "arena";
        TestGame::build = [this](TestLevel& level) {
            if (extra) extra(level);
            place(level, "rollBox1", 170, -200, "RollBox");
            place(level, "rollBox2", 470, -200, "RollBox");
            if (withChargingBoxes) {
                place(level, "taranBox1", 170, -300, "TaranBox");
                place(level, "taranBox2", 470, -300, "TaranBox");
            }
            // 100 and 540 lie evenly about the arena's middle at x 320. They bound the boss's
            // roll: phase one expects it to tire once its x is below 100.
            boss = level.CreateBossBox(place(level, "bossBox", bossX, bossY, "BossBox"), 100, 540, Enemy::STANDING);
        };
        return start(Level::BOSS_LEVEL);
    }
    // Hands the art back so that a caller can build an object on it, as arena() does for the boss.
    static px::MovieClipPtr place(Level& level, const char* name, double x, double y, const char* symbol) {
        auto s = level.CreateArt(symbol);
        s->setName(name);
        s->setPosition(x, y);
        level.clip->addChild(s);
        return s;
    }
    // The ball is put back before each frame, since it moves during the frame. The game is looked
    // up anew each time too, because a win can replace the screen in the middle of the loop.
    void play(int n) {
        for (int i = 0; i < n; ++i) {
            if (parkBall && game() && game()->level) moveBall(*game()->level, 600, -150);
            frames(1);
        }
    }
    // Frames until the condition holds (-1 if it does not within the limit).
    template <class F>
    int playUntil(F done, int limit) {
        // The condition is first tested after one frame, so one that already holds gives 1, not 0.
        // That is why the tests assert a result above 0: only a miss fails it.
        for (int n = 1; n <= limit; ++n) {
            play(1);
            if (done()) return n;
        }
        return -1;
    }
    // Looked up at each call, so after a rebuild it gives the new level's player. It needs a
    // running game screen.
    Player& ball() { return *game()->level->player; }
    double x(const GameObject& o) const { return o.sprite->x(); }
    // A hurt while tired, then the pause after it run out.
    void hurt() {
        // A kick costs health only while the boss is tired, hence BecomeTired first. The 62 frames
        // then outlast the 2 s pause, so a second call starts from a boss that is active again.
        boss->BecomeTired();
        boss->WasKicked();
        play(2 * kFrames + 2);
    }
    // Kills the minions of the wave now in the arena, once they stand.
    void killWave(std::initializer_list<RollBox*> minions) {
        // A failed ASSERT leaves only this helper, not the calling test, and the minions after the
        // null one stay alive.
        for (RollBox* m : minions) {
            ASSERT_TRUE(m);
            m->Kill();
        }
    }
};

} // namespace

// --- Building and the first pause ---

TEST_F(Boss, StartsByTheCheckpointReachedAndFreesThePlayerAfterItsPause) {
    struct Case { int checkPoint; int health; int conduct; double frozen; int conductAfter; };
    const Case cases[] = {{0, 60, BossBox::STAY, 2.0, BossBox::ROLL},
                          {1, 30, BossBox::SLAVES, 1.0, BossBox::SLAVES},
                          {2, 30, BossBox::HOP, 2.0, BossBox::HOP}};
    for (const Case& c : cases) {
        SCOPED_TRACE("checkpoint " + std::to_string(c.checkPoint));
        // GoogleTest calls SetUp once for the whole test, so each case closes the previous fixture
        // and opens a fresh one; the first pass closes the one GoogleTest opened.
        TearDown();
        SetUp();
        arena(c.checkPoint);
        ASSERT_TRUE(boss);
        EXPECT_EQ(boss->health, c.health);
        EXPECT_EQ(boss->conduct, c.conduct);
        EXPECT_EQ(boss->mood, BossBox::BASE);
        EXPECT_EQ(boss->condition, LiveObject::LAND);
        EXPECT_EQ(boss->sprite->currentLabel(), "base");
        ASSERT_TRUE(boss->body());
        EXPECT_EQ(boss->body()->type(), px::BodyType::Dynamic);
        EXPECT_EQ(boss->body()->firstFixture()->density(), 1);
        EXPECT_FALSE(ball().control);
        // For a 2 s pause the ball must still be held after 58 frames and be free after 63; for 1
        // s the counts are 28 and 33.
        play(int(c.frozen * kFrames) - 2);
        EXPECT_FALSE(ball().control) << "still frozen";
        EXPECT_EQ(boss->mood, BossBox::BASE);
        play(5);
        EXPECT_TRUE(ball().control) << "free after " << c.frozen << " s";
        EXPECT_EQ(boss->mood, BossBox::ANGRY);
        EXPECT_EQ(boss->conduct, c.conductAfter);
        EXPECT_EQ(Level::checkPoint, c.checkPoint);
    }
}

// --- The touch rule ---

TEST_F(Boss, AnAngryTouchHurtsThePlayerAndACalmOrTiredOneIsAStompFromAnySide) {
    struct Case { int mood; bool fromAbove; bool playerHurt; int bossHealth; };
    const Case cases[] = {{BossBox::ANGRY, true, true, 60},  {BossBox::ANGRY, false, true, 60},
                          {BossBox::BASE, true, false, 60},  {BossBox::BASE, false, false, 60},
                          {BossBox::TIRED, true, false, 50}, {BossBox::TIRED, false, false, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE("mood " + std::to_string(c.mood) + (c.fromAbove ? " from above" : " from the side"));
        TearDown();
        SetUp();
        Game& g = arena(0);
        // The BASE cases set no mood and lean on this pause: the touch must come within 1 + 20
        // frames, well before the boss turns angry at about frame 60.
        play(1);  // the intro pause holds the boss still
        if (c.mood == BossBox::ANGRY) boss->BecomeAngry();
        if (c.mood == BossBox::TIRED) boss->BecomeTired();
        ASSERT_EQ(boss->mood, c.mood);
        // The centres start 52 px apart: 31 for the boss, 20 for the ball and 1 px of gap. Nothing
        // overlaps at the start, and the small speed soon closes the gap.
        if (c.fromAbove) moveBall(*g.level, bossX, kRest - 31 - 21, {0, 2});
        else moveBall(*g.level, bossX + 31 + 21, kBallRest, {-3, 0});
        // The first sound from here on is taken as the touch, so earlier ones must be dropped.
        // Either outcome makes one: PlayerDamage or BossDamage.
        sounds.clear();
        const int frame = playUntil([&] { return !sounds.empty(); }, 20);
        ASSERT_GT(frame, 0) << "no touch";
        EXPECT_EQ(ball().health, c.playerHurt ? 20 : 30);
        EXPECT_EQ(heard("PlayerDamage"), c.playerHurt);
        EXPECT_EQ(heard("BossDamage"), !c.playerHurt);
        EXPECT_EQ(boss->health, c.bossHealth);
        if (!c.playerHurt) {
            EXPECT_EQ(boss->mood, BossBox::BASE);
            // A frame is about 0.033 s, so the tolerance of 0.05 leaves room for one step already
            // taken off the pause. Below, y grows downwards, so a negative speed is upwards.
            EXPECT_NEAR(boss->pause, 2.0, 0.05);
            EXPECT_LT(ball().body()->linearVelocity().y, -5) << "the stomp's bounce";
        }
    }
}

TEST_F(Boss, ATouchInThePauseAfterAHurtCostsNothingButRestartsThePause) {
    Game& g = arena(0);
    play(1);
    boss->BecomeTired();
    moveBall(*g.level, bossX, kRest - 31 - 21, {0, 2});
    ASSERT_GT(playUntil([&] { return boss->health == 50; }, 20), 0);
    play(kFrames);  // the kick-again delays have run out; 1 s of the 2 s left
    ASSERT_GT(boss->pause, 0.5);
    ASSERT_LT(boss->pause, 1.5);
    moveBall(*g.level, bossX, kRest - 31 - 21, {0, 2});
    // The pause only runs down by itself and is below 1.5 by now, so a value above 1.9 can only
    // come from a restart.
    ASSERT_GT(playUntil([&] { return boss->pause > 1.9; }, 20), 0) << "the pause restarted";
    EXPECT_EQ(boss->health, 50);
    EXPECT_EQ(boss->mood, BossBox::BASE);
}

// --- Phase 1 ---

TEST_F(Boss, PhaseOneRollsLeftFirstTiresAtItsBoundsAndEndsAfterThreeHurts) {
    parkBall = true;
    arena(0);
    // 62 frames take the fight just past the 2 s intro pause, so the roll has begun.
    play(2 * kFrames + 2);
    ASSERT_EQ(boss->conduct, BossBox::ROLL);
    EXPECT_EQ(boss->runPhase, Enemy::LEFT);
    ASSERT_GT(playUntil([&] { return boss->mood == BossBox::TIRED; }, 10 * kFrames), 0);
    EXPECT_LT(x(*boss), 100);
    EXPECT_EQ(boss->runPhase, Enemy::RIGHT);
    play(1);
    EXPECT_FALSE(boss->control) << "it coasts";
    Level::checkPoint = 0;
    game()->level->scoreBeforeCheckpoint = 123;
    // Health goes 60, 50, 40, 30. Only the third hurt changes the conduct, and it also moves the
    // checkpoint and adds the level's points to Level::score.
    hurt();
    hurt();
    EXPECT_EQ(boss->conduct, BossBox::ROLL) << "two hurts";
    hurt();
    EXPECT_EQ(boss->health, 30);
    EXPECT_EQ(boss->conduct, BossBox::SLAVES);
    EXPECT_EQ(Level::checkPoint, 1);
    EXPECT_EQ(Level::score, 123) << "banked";
}

// --- Phase 2 ---

TEST_F(Boss, PhaseTwoDropsThreeWavesOnBothSidesAndPassesToTheHop) {
    parkBall = true;
    // Left of the middle at 320, so the first minion must come down on the far side, at 470 and
    // not at 170.
    bossX = 200;
    Game& g = arena(1);
    ASSERT_GT(playUntil([&] { return boss->roll1 != nullptr; }, 4 * kFrames), 0);
    EXPECT_EQ(boss->jumpPhase, 3);
    EXPECT_DOUBLE_EQ(x(*boss->roll1), 470) << "away from the boss, left of the middle";
    EXPECT_EQ(boss->roll1->runPhase, Enemy::STANDING);
    EXPECT_TRUE(heard("BossJumpBoom"));
    ASSERT_GT(playUntil([&] { return boss->roll1->condition == LiveObject::LAND; }, 3 * kFrames), 0);
    // The minion is steered only after it has landed, so one more frame passes before its
    // direction is checked.
    play(1);
    EXPECT_EQ(boss->roll1->runPhase, Enemy::LEFT) << "steered towards the boss";
    play(kFrames);
    EXPECT_EQ(boss->runPhase, Enemy::STANDING) << "waits for the wave";
    // Wave 2 overwrites boss->roll1, so the old pointer is kept to show that the minion is new
    // while its art is reused.
    RollBox* first = boss->roll1;
    killWave({boss->roll1});

    // roll2 marks the second wave, because roll1 still points to the killed minion until then. The
    // boss is now on the right, so the first minion's place changes to 170.
    ASSERT_GT(playUntil([&] { return boss->roll2 != nullptr; }, 12 * kFrames), 0);
    EXPECT_GT(x(*boss), 320) << "rolled across";
    EXPECT_NE(boss->roll1, first) << "a new minion on the same art";
    EXPECT_EQ(boss->roll1->sprite, first->sprite);
    EXPECT_DOUBLE_EQ(x(*boss->roll1), 170);
    EXPECT_DOUBLE_EQ(boss->roll1->sprite->rotation(), 0);
    EXPECT_EQ(boss->roll1->sprite->currentLabel(), "base") << "the killed box's pose undone";
    EXPECT_DOUBLE_EQ(x(*boss->roll2), 470);
    ASSERT_GT(playUntil([&] { return boss->roll2->condition == LiveObject::LAND; }, 3 * kFrames), 0);
    play(1);
    EXPECT_EQ(boss->roll1->runPhase, Enemy::RIGHT);
    EXPECT_EQ(boss->roll2->runPhase, Enemy::LEFT);
    killWave({boss->roll1, boss->roll2});

    ASSERT_GT(playUntil([&] { return boss->taran2 != nullptr; }, 12 * kFrames), 0);
    EXPECT_LT(x(*boss), 320);
    EXPECT_DOUBLE_EQ(x(*boss->taran1), 470);
    EXPECT_DOUBLE_EQ(x(*boss->taran2), 170);
    // Two seconds with the wave alive must change nothing; only the kills below let the boss pass
    // to the hop.
    play(2 * kFrames);
    EXPECT_EQ(Level::checkPoint, 1) << "the wave holds the fight";
    killWave({boss->taran1, boss->taran2});
    play(1);
    EXPECT_EQ(boss->conduct, BossBox::HOP);
    EXPECT_EQ(Level::checkPoint, 2);
    EXPECT_EQ(Level::score, Game::maxScores[14]) << "the five minions' points, banked";
    EXPECT_EQ(g.level->scoreBeforeCheckpoint, 0);
}

TEST_F(Boss, AWaveWhoseArtIsMissingSaysSoAndLetsTheFightGoOn) {
    parkBall = true;
    withChargingBoxes = false;
    {
        // The capture covers only arena(), so the missing names must be reported while the level
        // is built and started, not when wave 3 is due.
        px::LogCapture log;
        arena(1);
        EXPECT_TRUE(log.contains("\"taranBox1\"")) << "one line for each missing art";
        EXPECT_TRUE(log.contains("\"taranBox2\""));
    }
    ASSERT_GT(playUntil([&] { return boss->roll1 != nullptr; }, 4 * kFrames), 0);
    killWave({boss->roll1});
    ASSERT_GT(playUntil([&] { return boss->roll2 != nullptr; }, 12 * kFrames), 0);
    killWave({boss->roll1, boss->roll2});
    ASSERT_GT(playUntil([&] { return boss->conduct == BossBox::HOP; }, 15 * kFrames), 0) << "wave 3 held nothing";
    EXPECT_EQ(boss->taran1, nullptr);
    EXPECT_EQ(Level::checkPoint, 2);
}

TEST_F(Boss, ALossInPhaseTwoStartsTheWavesAgainWithoutTheLostPoints) {
    parkBall = true;
    Level::score = 300;  // banked before
    Game& g = arena(1);
    ASSERT_GT(playUntil([&] { return boss->roll1 != nullptr; }, 4 * kFrames), 0);
    play(kFrames);
    killWave({boss->roll1});
    // One kill is worth 200 points, still unbanked. Reset must drop them and leave the 300 in
    // Level::score alone.
    ASSERT_EQ(g.level->scoreBeforeCheckpoint, 200);
    g.Reset();
    EXPECT_EQ(boss->conduct, BossBox::SLAVES);
    EXPECT_EQ(boss->jumpPhase, 0);
    EXPECT_EQ(boss->roll1, nullptr);
    EXPECT_EQ(boss->health, 30);
    EXPECT_EQ(g.level->scoreBeforeCheckpoint, 0);
    EXPECT_EQ(Level::score, 300);
    ASSERT_GT(playUntil([&] { return boss->roll1 != nullptr; }, 4 * kFrames), 0) << "wave 1 again";
}

// --- Phase 3 ---

TEST_F(Boss, TheHopTiresOnlyAfterFiveSecondsFallingThroughItsBand) {
    parkBall = true;
    arena(2);
    play(2 * kFrames + 1);
    ASSERT_EQ(boss->mood, BossBox::ANGRY);
    const int hopping = playUntil([&] { return boss->mood == BossBox::TIRED; }, 20 * kFrames);
    ASSERT_GT(hopping, 0);
    EXPECT_GT(hopping, 5 * kFrames);
    // The boss rests at y 329, so this band lies 39 to 49 px above its rest. A hop crosses it
    // going up and coming down, and only the way down may tire the boss.
    EXPECT_GT(boss->sprite->y(), 280);
    EXPECT_LT(boss->sprite->y(), 290);
    EXPECT_GT(boss->body()->linearVelocity().y, 0) << "falling";
    EXPECT_NEAR(boss->pause, 3.0, 0.05);
    EXPECT_EQ(boss->hopTime, 0);
}

TEST_F(Boss, ABossHoppingAboveTheBandNeverTires) {
    parkBall = true;
    // The extra floor's top is at y 250, and 250 - 31 = 219 puts the boss at rest on it. Hopping
    // from there it stays above the band that begins at 280.
    bossY = 219;
    extra = [](TestLevel& level) {
        level.CreateBody({0, 0}, 0, px::BodyType::Static, {0, 0.4, 0}, false, GeomInfo::Box(0, 250, 640, 270));
    };
    arena(2);
    play(20 * kFrames);
    // About 18 of the 20 s remain after the intro pause, so the hop time runs far past the five
    // seconds that would otherwise let it tire.
    EXPECT_GT(boss->hopTime, 15);
    EXPECT_NE(boss->mood, BossBox::TIRED);
}

// --- Death and the win ---

TEST_F(Boss, TheDeadBossKeepsItsBodyAndTheLevelIsWonAtTheDeathClipsFrame) {
    parkBall = true;
    Game& g = arena(2);
    play(2 * kFrames + 2);
    hurt();
    hurt();
    // Checkpoint 2 starts at 30 health, so two hurts leave 10 and this kick kills. It is written
    // out because hurt() would play 62 more frames, and the win is due within 50.
    boss->BecomeTired();
    boss->WasKicked();
    EXPECT_FALSE(boss->alive);
    EXPECT_TRUE(won(9)) << "Boss loss";
    EXPECT_TRUE(boss->body()) << "the body stays";
    EXPECT_EQ(boss->sprite->currentLabel(), "die");
    play(40);
    ASSERT_EQ(game(), &g);
    EXPECT_EQ(g.level->status, Level::PLAY) << "not before the animation's frame";
    EXPECT_TRUE(boss->body());
    play(10);
    // Once the screen has quit, g is compared by address only and no longer read.
    EXPECT_NE(game(), &g) << "the screen quit";
    EXPECT_TRUE(std::dynamic_pointer_cast<FinalMovie>(app::Program::currentScreen()));
    EXPECT_EQ(record()["currentLevel"], 16);
}

TEST_F(Boss, AWinUnderThePauseMenuWaitsBehindIt) {
    parkBall = true;
    Game& g = arena(2);
    play(2 * kFrames + 2);
    // With 10 health left, a single kick while tired is the last one.
    boss->health = 10;
    boss->BecomeTired();
    boss->WasKicked();
    ASSERT_FALSE(boss->alive);
    g.Pause();
    // 90 frames are far more than the death animation needs to reach its winning frame, yet the
    // game must still be there. The second Pause() closes the menu, and only then may the win come
    // through.
    play(3 * kFrames);
    ASSERT_EQ(game(), &g);
    EXPECT_TRUE(g.pause());
    EXPECT_TRUE(g.PauseMenuShown());
    g.Pause();
    play(2 * kFrames);
    EXPECT_TRUE(std::dynamic_pointer_cast<FinalMovie>(app::Program::currentScreen()));
}

TEST_F(Boss, ADeathAnimationOfALevelRebuiltMeanwhileWinsNothing) {
    parkBall = true;
    Game& g = arena(2);
    play(2 * kFrames + 2);
    boss->health = 10;
    boss->BecomeTired();
    boss->WasKicked();
    // 20 frames are short of the winning frame, which falls between 41 and 50. The 90 frames after
    // the reset run well past it, so a win left over from the old level would show.
    play(20);
    g.Reset();  // the reset key, before the animation's frame
    play(3 * kFrames);
    ASSERT_EQ(game(), &g);
    EXPECT_EQ(g.level->status, Level::PLAY);
    EXPECT_TRUE(boss->alive) << "the new attempt's boss";
}

TEST_F(Boss, TheCrushLimitKillsTheBossToo) {
    arena(2);
    play(1);
    // The boss is at 30 health and not tired here, so Crush kills outright, without the mood or
    // the count of hurts mattering.
    boss->Crush();
    EXPECT_FALSE(boss->alive);
    EXPECT_TRUE(won(9));
    EXPECT_TRUE(boss->body());
}
