// Chapter 1's game screen: the score and its counter, medals and cups,
// achievements, winning (progress, motion carried over), losing (delays,
// curtain, rebuild), the level run's banked score, pause and reset.
#include "GameFixture.h"

#include <cmath>

#include "Share/GameMenu.h"
#include "Share/PauseMenu.h"
#include "chapter1/GameObjects/Star.h"
#include "engine/display/TextField.h"
#include "engine/physics/Body.h"

using namespace chapter1;
using ch1test::TestGame;
using ch1test::TestLevel;

namespace {

// The base fixture resets the static score, checkpoint and death counters before each test, so a
// test sets them itself when it needs other values.
class GameScreen : public ch1test::GameTest {
protected:
    // Reads the text the player sees, not the number behind it, so a field left stale shows up
    // even when showScore is right.
    std::string scoreField(Game& g) { return g.gameMenu->getChild<px::TextField>("scoreField")->text(); }
    // Frames until the level object is replaced (a rebuild or the next level).
    // A freed level's memory may be reused by the next one at once, so the old
    // level is recognised by its clip, held here so its address stays taken.
    int framesUntilRebuilt(Game& g, int limit = 200) {
        const auto before = g.level->clip;
        for (int n = 1; n <= limit; ++n) {
            frames(1);
            if (!g.level || g.level->clip != before) return n;
        }
        return -1;
    }
};

} // namespace

// Padding is a minimum width, not a fixed one: 350 gains two zeros, while the six digits of 123456
// are kept whole.
TEST_F(GameScreen, TheShownScoreIsPrintedWithAtLeastFiveDigits) {
    struct Case { int score; const char* text; };
    const Case cases[] = {{0, "00000"}, {350, "00350"}, {12345, "12345"}, {123456, "123456"}};
    for (const Case& c : cases) EXPECT_EQ(Game::ScoreText(c.score), c.text);
}

// The level being played counts by its current run, not by its stored best. Here the total is 200
// + 300 + 500 for one achievement = 1000; taking out level 4's best of 300 and adding 100 banked
// and 50 not yet banked gives 850.
TEST_F(GameScreen, TheRealScoreAddsTheOtherBestsAchievementsAndTheLevelRun) {
    setBest(1, 200);
    setBest(4, 300);
    setWon(1);
    Level::score = 100;
    Game& g = start(4);
    g.level->scoreBeforeCheckpoint = 50;
    EXPECT_EQ(Game::TotalScore(), 200 + 300 + 500);
    EXPECT_EQ(g.RealScore(), 200 + 300 + 500 - 300 + 100 + 50);
}

// The speed is set so that a gain takes about 15 frames, but the shown score is whole, so each
// step loses its fraction. The last step may then pass the target, and the frame after it settles
// on the exact value.
TEST_F(GameScreen, TheCounterClimbsByWholeStepsOvershootsOnceAndFallsAtOnce) {
    Game& g = start(1);
    g.level->EarnScore(300);  // shown 0 -> 300 in 15 frames
    // Five frames more than the 15 the climb takes, so the next gain starts from a counter at
    // rest.
    frames(20);
    ASSERT_EQ(g.showScore(), 300);
    g.level->EarnScore(100);  // speed 100 / 15 = 6.67
    EXPECT_NEAR(g.scoreSpeed, 100.0 / 15, 1e-9);
    std::vector<int> shown;
    for (int i = 0; i < 18; ++i) {
        frames(1);
        shown.push_back(g.showScore());
    }
    // A speed of 6.67 moves the counter by 6: after 16 frames it shows 396, the 17th takes it past
    // the target to 402, and the 18th puts it at 400.
    const std::vector<int> expected = {306, 312, 318, 324, 330, 336, 342, 348, 354, 360,
                                       366, 372, 378, 384, 390, 396, 402, 400};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(scoreField(g), "00400");
    // A drop shows at once.
    g.level->scoreBeforeCheckpoint = 0;
    // The real score is now 0, and a single frame is enough: only gains are counted out step by
    // step.
    frames(1);
    EXPECT_EQ(g.showScore(), 0);
}

TEST_F(GameScreen, MedalsFollowTheBestScoreAgainstTheMaximum) {
    struct Case { int best; int medal; };
    // The bounds are shares of level 5's maximum: 1100 for gold, 825 (three quarters) for silver
    // and 550 (half) for bronze. Each bound belongs to the better medal, so 1099 is still silver,
    // and a best above the maximum stays gold.
    const Case cases[] = {{1100, 1}, {1200, 1}, {825, 2}, {1099, 2}, {550, 3}, {824, 3}, {549, 0}, {0, 0}};
    for (const Case& c : cases) {
        setBest(5, c.best);
        EXPECT_EQ(Game::LevelMedal(5), c.medal) << c.best;
    }
    // Levels run from 1 to 15; a number outside them gives 0, the same answer as a level without a
    // medal.
    EXPECT_EQ(Game::LevelMedal(0), 0);
    EXPECT_EQ(Game::LevelMedal(16), 0);
}

TEST_F(GameScreen, CupsFollowTheMedalsAndTheFifteenthAchievementBringsTheDiamondCup) {
    Game& g = start(1);
    // Twelve achievements are in place and every level is at its maximum, so one check has to
    // award the three medal cups, 13 to 15. They make fifteen, which brings the sixteenth within
    // the same check.
    for (int n = 1; n <= 12; ++n) setWon(n);
    for (int n = 1; n <= 15; ++n) setBest(n, Game::maxScores[std::size_t(n - 1)]);
    sounds.clear();
    g.CheckMedalAchievements();
    for (int n = 13; n <= 16; ++n) EXPECT_TRUE(won(n)) << n;
    EXPECT_EQ(timesHeard("Achievement"), 4);
    // The diamond cup's banner is the one that shows.
    EXPECT_EQ(g.gameMenu->achShow->getChild<px::MovieClip>("pictogram")->currentFrame(), 16);
    EXPECT_EQ(recordOnDisk()["achievements"][15], true);
    // No points have been earned in this run, so the real score is the total without level 1's
    // best, the level on screen.
    EXPECT_EQ(g.RealScore(), Game::TotalScore() - Game::maxScores[0]);
}

TEST_F(GameScreen, EachCupNeedsItsCountOfMedals) {
    struct Case { int bronzes, silvers, golds; bool bronzeCup, silverCup, goldCup; };
    // A better medal also counts towards the lesser cups. Nine silvers earn the bronze cup but
    // miss the silver one, while five silvers and five golds make the ten it needs. Gold needs all
    // fifteen levels: fourteen are not enough.
    const Case cases[] = {{4, 0, 0, false, false, false}, {5, 0, 0, true, false, false},
                          {0, 9, 0, true, false, false},  {0, 5, 5, true, true, false},
                          {0, 0, 14, true, true, false},  {0, 0, 15, true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bronzes) + " " + std::to_string(c.silvers) + " " + std::to_string(c.golds));
        // won() compares with true, so a stored 0 reads as not awarded. The record is shared by
        // all the cases and has to be cleared for each.
        for (int n = 1; n <= 16; ++n) record()["achievements"][std::size_t(n - 1)] = 0;
        Game& g = start(1);
        int n = 1;
        // The level number n is captured by reference and runs on from call to call, so the medals
        // fall on separate levels: for 0, 5, 5 the silvers go to levels 1 to 5 and the golds to 6
        // to 10. Adding 0.5 rounds to the nearest point.
        const auto award = [&](int count, double share) {
            for (int i = 0; i < count; ++i, ++n) setBest(n, int(Game::maxScores[std::size_t(n - 1)] * share + 0.5));
        };
        for (int k = 1; k <= 15; ++k) setBest(k, 0);
        award(c.bronzes, 0.5);
        award(c.silvers, 0.75);
        award(c.golds, 1.0);
        g.CheckMedalAchievements();
        EXPECT_EQ(won(13), c.bronzeCup);
        EXPECT_EQ(won(14), c.silverCup);
        EXPECT_EQ(won(15), c.goldCup);
        // At most three achievements are held here, far from the fifteen the diamond cup asks for.
        EXPECT_FALSE(won(16));
    }
}

TEST_F(GameScreen, AnAchievementIsAwardedOnceWithItsBannerSoundAndFlush) {
    Game& g = start(1);
    g.GetAchievement(3);
    EXPECT_TRUE(won(3));
    EXPECT_EQ(recordOnDisk()["achievements"][2], true);
    EXPECT_EQ(timesHeard("Achievement"), 1);
    const auto banner = g.gameMenu->achShow;
    EXPECT_EQ(banner->getChild<px::MovieClip>("pictogram")->currentFrame(), 3);
    EXPECT_EQ(banner->getChild<px::Container>("px4_achiv_name")->getChild<px::TextField>("title")->text(), "LAID OUT!");
    // An achievement is worth 500 points, which the counter spreads over 15 frames like any other
    // gain.
    EXPECT_NEAR(g.scoreSpeed, 500.0 / 15, 1e-9);
    // One already won and three outside 1 to 16: each is ignored, so neither a second sound nor a
    // write past the list follows.
    for (int n : {3, 0, 17, -1}) g.GetAchievement(n);
    EXPECT_EQ(timesHeard("Achievement"), 1);
}

TEST_F(GameScreen, WinningStoresTheBestRaisesProgressAndCarriesTheBallIn) {
    // One frame has to do it all: notice the ball past the border, store the best, flush the
    // record, build level 4 and hand the motion to its new ball.
    Game& g = start(3);
    Level::score = 800;
    moveBall(*g.level, 1971, -20, {3, -2});  // just past the border, clear of the wall
    g.level->player->body()->setAngularVelocity(7);
    frames(1);
    ASSERT_EQ(g.levelId, 4);
    EXPECT_EQ(record()["scores"][2], 800);
    EXPECT_EQ(record()["currentLevel"], 4);
    EXPECT_EQ(recordOnDisk()["currentLevel"], 4);
    EXPECT_EQ(Level::score, 0);
    EXPECT_EQ(timesHeard("LevelCompleted"), 1);
    EXPECT_TRUE(app::Program::curtain()->isPlaying());  // the reveal
    // The new ball starts 30 px right of the new frame's left edge, moving as it moved.
    const px::Body* ball = g.level->player->body();
    EXPECT_NEAR(ball->position().x * 30, g.level->frame.x + 30, 1e-3);
    EXPECT_NEAR(ball->position().y * 30, -20, 1e-3);
    EXPECT_NEAR(ball->linearVelocity().x, 3, 0.2);
    EXPECT_NEAR(ball->linearVelocity().y, -2, 0.5);
    EXPECT_NEAR(ball->angularVelocity(), 7, 0.2);
    // The counter starts the new level already at the real score instead of climbing to it.
    EXPECT_EQ(g.showScore(), g.RealScore());
}

TEST_F(GameScreen, ReplayingALevelKeepsTheProgressAndABetterBestOnly) {
    record()["currentLevel"] = 9;
    setBest(2, 600);
    Game& g = start(2);
    Level::score = 500;
    moveBall(*g.level, 1975, -20);
    frames(1);
    EXPECT_EQ(record()["scores"][1], 600);
    EXPECT_EQ(record()["currentLevel"], 9);
    EXPECT_EQ(recordOnDisk()["currentLevel"], 9);  // flushed anyway
    // The first win moved on to level 3, so the screen is sent back for a second try. That win
    // also cleared the run's score, which is why it is set again.
    g.SetLevel(2);
    Level::score = 700;
    moveBall(*g.level, 1975, -20);
    frames(1);
    EXPECT_EQ(record()["scores"][1], 700);
}

TEST_F(GameScreen, AfterTheLastLevelTheScreenQuitsAndTheFinalMovieShows) {
    bool shown = false;
    Game::finalMovie = [&shown] {
        shown = true;
        return std::make_shared<px::MovieClip>();
    };
    // Progress stands at the last level, so the win takes it to 16, one past the table, which
    // marks the chapter as finished.
    record()["currentLevel"] = 15;
    Game& g = start(15);
    g.level->Win();  // as the boss's death clip does
    frames(1);
    EXPECT_TRUE(shown);
    EXPECT_EQ(record()["currentLevel"], 16);
    EXPECT_FALSE(app::Program::GAME);
    EXPECT_FALSE(heard("LevelCompleted"));
}

TEST_F(GameScreen, ALostLevelWaitsItsDelayStartsTheCurtainAndRebuildsKeepingTheBankedScore) {
    // The delay falls by 1/30 in double: it runs out a frame after 30 d, and
    // the curtain starts on the first frame it is below 0.3 s.
    struct Case { const char* cause; void (Player::*die)(); int rebuiltOn, curtainOn; };
    // For the drowned ball, a rebuild on frame 31 means a delay of one second. After 21 frames 0.3
    // s is left, which is not yet below the limit; after 22 it is 0.267 s, and the curtain starts.
    const Case cases[] = {{"drowned", &Player::Drawn, 31, 22}, {"killed", &Player::Kill, 45, 36},
                          {"fallen", &Player::Fall, 28, 19}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cause);
        Level::score = 300;
        Game& g = start(7);
        g.level->scoreBeforeCheckpoint = 120;
        frames(2);
        (g.level->player->*c.die)();
        int curtainAt = -1;
        const auto lost = g.level->clip;  // held, so a rebuilt level cannot take its address
        int n = 0;
        // The limit of 100 frames turns a level that is never rebuilt into a failed count instead
        // of an endless loop.
        while (g.level && g.level->clip == lost && n < 100) {
            frames(1);
            ++n;
            if (curtainAt < 0 && app::Program::curtain()->isPlaying()) curtainAt = n;
        }
        EXPECT_EQ(n, c.rebuiltOn);
        EXPECT_EQ(curtainAt, c.curtainOn);
        EXPECT_EQ(g.levelId, 7);
        EXPECT_EQ(Level::score, 300);             // banked points stay
        EXPECT_EQ(g.level->scoreBeforeCheckpoint, 0);  // the lost attempt's are gone
        EXPECT_EQ(g.level->status, Level::PLAY);
        // Quitting clears the run, and the curtain is stopped at its first frame; left playing, it
        // would be taken for the next case's curtain from frame 1.
        g.Quit();
        app::Program::curtain()->gotoAndStop(1);
    }
}

TEST_F(GameScreen, OnlyAWinOrQuittingEndsTheLevelRun) {
    Game& g = start(2);
    Level::score = 200;
    Level::checkPoint = 1;
    Player::drownTimes = 3;
    // A rebuild keeps the banked score, the checkpoint and the death counts, since all of them
    // belong to the run and not to the level object.
    g.Reset();
    EXPECT_EQ(Level::score, 200);
    EXPECT_EQ(Level::checkPoint, 1);
    EXPECT_EQ(Player::drownTimes, 3);
    g.Quit();
    EXPECT_EQ(Level::score, 0);
    EXPECT_EQ(Level::checkPoint, 0);
    EXPECT_EQ(Player::drownTimes, 0);
    EXPECT_FALSE(g.level);
    EXPECT_FALSE(app::Program::GAME);
    EXPECT_FALSE(app::Program::rocker->visible());
    // With the level gone there is nothing to win, and the call answers false.
    EXPECT_FALSE(g.WinLevel());
    g.CheckDiamondCupAchievement();  // the banner's last frame after Quit: harmless
    frames(3);                       // no frame handler any more
}

TEST_F(GameScreen, TheFifthDrowningOrFallOfARunWinsItsAchievementAcrossRebuilds) {
    Game& g = start(5);
    for (int i = 1; i <= 5; ++i) {
        // Checked before the fall of each pass, so on the fifth pass it shows that four falls were
        // not enough.
        EXPECT_FALSE(won(12)) << i;
        Level::checkPoint = i % 2;  // rebuilt at different checkpoints
        g.level->player->Fall();
        g.Reset();
    }
    EXPECT_TRUE(won(12));
    EXPECT_EQ(Player::fallTimes, 5);
    for (int i = 1; i <= 5; ++i) {
        g.level->player->Drawn();
        g.Reset();
    }
    EXPECT_TRUE(won(11));
    // Winning the level ends the run, and with it both counts, though the achievements stay won.
    moveBall(*g.level, 1975, -20);
    frames(1);
    EXPECT_EQ(Player::fallTimes, 0);
    EXPECT_EQ(Player::drownTimes, 0);
}

TEST_F(GameScreen, HeartsShowTheBallsHealthAndBossHeartsOnlyOnLevelFifteen) {
    Game& g = start(1);
    const auto frameOf = [&](const std::string& name) { return g.gameMenu->getChild<px::MovieClip>(name)->currentFrame(); };
    EXPECT_EQ(frameOf("heart3"), 1);
    // One kick costs one heart, and the rightmost goes first: frame 1 is a full heart, frame 2 a
    // lost one.
    g.level->player->kickDirection = 1;
    g.level->player->WasKicked();
    EXPECT_EQ(frameOf("heart1"), 1);
    EXPECT_EQ(frameOf("heart2"), 1);
    EXPECT_EQ(frameOf("heart3"), 2);
    EXPECT_FALSE(g.gameMenu->getChild<px::DisplayObject>("blackHeart1")->visible());
    g.SetLevel(15);
    EXPECT_TRUE(g.gameMenu->getChild<px::DisplayObject>("blackHeart6")->visible());
    EXPECT_EQ(frameOf("heart3"), 1);  // a new ball
}

TEST_F(GameScreen, PIsOneTogglePerPressAndPausingShowsTheBlurredLevel) {
    Game& g = start(7);
    frames(2);
    press(80);
    // The key stays down for five frames; were the toggle to follow the held key, the pause would
    // flip back and forth.
    frames(5);
    EXPECT_TRUE(g.pause());
    EXPECT_TRUE(g.PauseMenuShown());
    EXPECT_TRUE(g.pauseMenu->visible());
    EXPECT_FALSE(g.gameMenu->visible());
    EXPECT_FALSE(g.level->clip->visible());
    ASSERT_TRUE(g.screenShot);
    // The snapshot is the menu's lowest child, so it stands in for the hidden level behind the
    // buttons and texts.
    EXPECT_EQ(g.pauseMenu->getChildAt(0), g.screenShot);
    EXPECT_EQ(g.pauseMenu->getChild<px::TextField>("level_name")->text(), "LEVEL 07");
    EXPECT_EQ(timesHeard("Pause"), 1);
    EXPECT_FALSE(app::Program::rocker->visible());
    const double x = g.level->player->sprite->x();
    release(80);
    frames(3);
    EXPECT_EQ(g.level->player->sprite->x(), x);  // frozen
    press(80);
    frames(1);
    EXPECT_FALSE(g.pause());
    EXPECT_FALSE(g.screenShot);
    EXPECT_EQ(timesHeard("UnPause"), 1);
    EXPECT_TRUE(app::Program::rocker->visible());
    release(80);
}

TEST_F(GameScreen, WithNoLevelToPlayThePauseMenuStillLeadsBackAndRStillTries) {
    // An empty map name makes the chapter's createLevel return null, so the screen runs without a
    // level. SetUp puts the flat map back for the next test.
    TestGame::map = "";  // the screen is asked for a level the game lacks
    Game& g = start(9);
    ASSERT_FALSE(g.level);
    frames(2);
    press(80);
    frames(1);
    EXPECT_TRUE(g.PauseMenuShown());
    EXPECT_TRUE(g.pauseMenu->visible());
    release(80);
    press(82);
    frames(1);
    EXPECT_FALSE(g.pause());
    EXPECT_EQ(timesHeard("Reset"), 1);
    release(82);
}

TEST_F(GameScreen, RWhilePausedUnpausesAndRebuildsOncePerPress) {
    Game& g = start(3);
    g.Pause();
    // Holding the old clip keeps its address taken, so a rebuilt level cannot be mistaken for the
    // old one.
    const auto before = g.level->clip;
    press(82);
    frames(4);
    EXPECT_FALSE(g.pause());
    EXPECT_NE(g.level->clip, before);
    EXPECT_EQ(timesHeard("UnPause"), 1);
    EXPECT_EQ(timesHeard("Reset"), 1);
    release(82);
    frames(1);
    press(82);
    frames(1);
    EXPECT_EQ(timesHeard("Reset"), 2);
}

TEST_F(GameScreen, ResumingAPauseOnlyTheAdvertGateSetDropsNoSnapshot) {
    Game& g = start(2);
    // This sets the flag alone, with neither menu nor snapshot. Pause() then sees a paused game
    // and resumes it, and must cope with having no snapshot to remove.
    g.pause(true);  // as a level does around its advert
    EXPECT_FALSE(g.PauseMenuShown());
    g.Pause();
    EXPECT_FALSE(g.pause());
    EXPECT_FALSE(g.screenShot);
    EXPECT_TRUE(g.level->clip->visible());
}

TEST_F(GameScreen, AWinCompletedUnderThePauseMenuWaitsBehindIt) {
    Game& g = start(4);
    frames(2);
    g.Pause();
    ASSERT_TRUE(app::Program::GAME.get()->WinLevel());  // the boss's death clip, through the shell
    // The win is recorded at once, but the move to level 5 is made by a frame, and frames leave
    // the level alone while the pause lasts.
    EXPECT_EQ(g.level->status, Level::WIN);
    EXPECT_TRUE(g.pause());  // still paused behind its menu
    frames(3);
    EXPECT_EQ(g.levelId, 4);
    g.Pause();
    frames(1);
    EXPECT_EQ(g.levelId, 5);
}

TEST_F(GameScreen, ANamedStarWinsItsAchievementAtTheTouch) {
    TestGame::map = "stars";  // "ach1" at x 700
    Game& g = start(3);
    moveBall(*g.level, 700, -20);
    frames(2);
    EXPECT_TRUE(won(1));
    EXPECT_EQ(g.level->scoreBeforeCheckpoint, 0);  // the points come when it arrives
}

TEST_F(GameScreen, DyingFromAChargingEnemysSideHitWinsGoredToDeath) {
    // Set before start(), because the level is given its map and build function at the moment it
    // is created.
    TestGame::build = [](TestLevel& l) {
        auto art = l.CreateArt("PlayerBall");
        art->setPosition(339, -20);
        l.clip->addChild(art);
        // The level owns the creature from here on; the plain pointer serves only to set its
        // flags.
        auto* enemy = l.Adopt(std::make_unique<ch1test::TestCreature>(art, GeomInfo::Circle(40)));
        enemy->enemy = true;
        enemy->charging = true;
    };
    Game& g = start(6);
    // Low enough for a single hit to kill. The ball is then put at the enemy's own height, 38.8 px
    // to its left, so that they meet side on.
    g.level->player->health = 10;
    moveBall(*g.level, 300.2, -20);
    frames(1);
    EXPECT_FALSE(g.level->player->alive);
    EXPECT_TRUE(won(10));
}

TEST_F(GameScreen, TheLevelsClipLiesBelowTheMenus) {
    Game& g = start(1);
    // Later children are drawn over earlier ones, so the level has to be at index 0 for both menus
    // to cover it.
    EXPECT_EQ(g.getChildAt(0), g.level->clip);
    EXPECT_EQ(g.getChildIndex(g.pauseMenu), 1);
    EXPECT_EQ(g.getChildIndex(g.gameMenu), 2);
    EXPECT_FALSE(g.pauseMenu->visible());
    EXPECT_TRUE(app::Program::rocker->visible());
    // The chapter's own pointer and the shell's bridge must both lead to the screen now showing.
    EXPECT_EQ(Game::Instance(), &g);
    EXPECT_EQ(app::Bridge::Game.get(), &g);
}
