// Level 15, the boss fight, on the game's own map through the real game
// screen: the arena the hop needs, the boss and the ball at each
// checkpoint, the six black hearts, the "Boss" music, and the chapter's end
// with its cups. What every level must hold is the every-level test's; the
// boss's own rules are in BossTest.
#include "GameFixture.h"

#include "devtools/GamePlay.h"
#include "devtools/WalkthroughRunner.h"

#include "Share/GameMenu.h"
#include "app/SoundManager.h"
#include "chapter1/FinalMovie.h"
#include "chapter1/GameObjects/BossBox.h"
#include "chapter1/Levels/Level_15.h"
#include "engine/physics/Body.h"

using namespace chapter1;

namespace {

class Level15 : public ch1test::GameTest {
protected:
    Game& fight(int checkPoint) {
        Level::checkPoint = checkPoint;
        Game::startLevel = Level::BOSS_LEVEL;
        app::Program::showScreen<Game>();
        return *game();
    }
    BossBox& boss() { return *static_cast<Level_15&>(*game()->level).boss; }
    // Frames showing heart k (1 full, 2 empty), none when it is hidden.
    std::vector<int> blackHearts() {
        std::vector<int> out;
        for (int k = 1; k <= 6; ++k) {
            auto heart = game()->gameMenu->getChild<px::MovieClip>("blackHeart" + std::to_string(k));
            out.push_back(heart && heart->visible() ? heart->currentFrame() : 0);
        }
        return out;
    }
    // A hurt while tired, then its pause run out.
    void hurt() {
        boss().BecomeTired();
        boss().WasKicked();
        frames(62);
    }
};

} // namespace

// The resting boss lies below the band it tires in (y 280 to 290) and its
// hop climbs above it, and the ball does not start above the boss.
TEST_F(Level15, TheArenaLetsTheHopTireTheBoss) {
    fight(2);
    frames(30);
    const double rest = boss().sprite->y();
    EXPECT_GT(rest, BossBox::TIRE_BOTTOM);
    double top = rest;
    for (int i = 0; i < 90; ++i) {
        frames(1);
        top = std::min(top, boss().sprite->y());
    }
    EXPECT_LT(top, BossBox::TIRE_TOP);
    const Player& ball = *game()->level->player;
    EXPECT_GT(std::abs(ball.sprite->x() - 300), 31 + Player::DIAMETER / 2);
}

TEST_F(Level15, EachCheckpointStartsItsPhaseWithTheBallAtItsPlaceAndTheHeartsShown) {
    struct Case { int checkPoint; int conduct; std::vector<int> hearts; };
    const Case cases[] = {{0, BossBox::STAY, {1, 1, 1, 1, 1, 1}},
                          {1, BossBox::SLAVES, {1, 1, 1, 2, 2, 2}},
                          {2, BossBox::HOP, {1, 1, 1, 2, 2, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("checkpoint " + std::to_string(c.checkPoint));
        TearDown();
        SetUp();
        fight(c.checkPoint);
        EXPECT_EQ(boss().conduct, c.conduct);
        EXPECT_EQ(blackHearts(), c.hearts);
        const Level& level = *game()->level;
        EXPECT_DOUBLE_EQ(level.player->sprite->x(), 580) << "the art's place";
        EXPECT_DOUBLE_EQ(level.leftBorder, level.frame.left()) << "no checkpoint wall";
        const auto& music = app::SoundManager::getInstance().nowPlaying;
        ASSERT_TRUE(music);
        EXPECT_EQ(music->id, "Boss");
    }
}

TEST_F(Level15, TheHeartsFollowTheBossAndALossRebuildsAtThePhaseReached) {
    Game& g = fight(0);
    frames(62);
    hurt();
    EXPECT_EQ(blackHearts(), (std::vector<int>{1, 1, 1, 1, 1, 2}));
    hurt();
    hurt();
    ASSERT_EQ(Level::checkPoint, 1);
    g.level->scoreBeforeCheckpoint = 200;  // a wave's box stomped
    g.Reset();
    EXPECT_EQ(boss().conduct, BossBox::SLAVES);
    EXPECT_EQ(boss().health, 30);
    EXPECT_EQ(blackHearts(), (std::vector<int>{1, 1, 1, 2, 2, 2}));
    EXPECT_EQ(g.RealScore(), 0) << "the lost attempt's points are gone";
    const auto& music = app::SoundManager::getInstance().nowPlaying;
    ASSERT_TRUE(music);
    EXPECT_EQ(music->id, "Boss");
    EXPECT_EQ(music->position, 0) << "from its start at every build";
}

// The gold walkthrough meets each wave with the boss on one side of the
// middle; this one meets each on the other side, and reaches every box.
TEST_F(Level15, EveryWaveCanBeClearedWithTheBossOnEitherSide) {
    std::string error;
    const auto wt = devtools::Walkthrough::load(
        std::string(PELLIX_SOURCE_DIR) + "/tests/walkthroughs/chapter1/level15-mirror.txt", error);
    ASSERT_TRUE(wt) << error;
    devtools::GamePlay play(stage, wt->level, wt->checkpoint);
    const auto result = devtools::WalkthroughRunner::run(*wt, play);
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(Level::checkPoint, 2);
    EXPECT_EQ(Level::score, Game::maxScores[14]) << "the five boxes' points, banked";
    EXPECT_EQ(boss().conduct, BossBox::HOP);
}

// All fourteen other levels at gold and every other achievement but the
// boss's won: the boss's death brings the boss loss, the three medal cups
// and the diamond cup, and the chapter is finished.
TEST_F(Level15, TheLastWinFinishesTheChapterWithItsCups) {
    for (int n = 1; n < Game::LEVELS; ++n) setBest(n, Game::maxScores[std::size_t(n - 1)]);
    for (int n = 1; n <= 12; ++n)
        if (n != 9) setWon(n);
    fight(2);
    frames(62);
    Level::score = Game::maxScores[14];  // the waves' points, banked
    hurt();
    hurt();
    boss().BecomeTired();
    boss().WasKicked();
    ASSERT_FALSE(boss().alive);
    EXPECT_TRUE(won(9));
    frames(50);
    EXPECT_TRUE(std::dynamic_pointer_cast<FinalMovie>(app::Program::currentScreen()));
    EXPECT_FALSE(heard("LevelCompleted"));
    EXPECT_EQ(record()["currentLevel"], 16);
    EXPECT_TRUE(app::Program::DataFlag("l1")) << "chapter 2 opened";
    EXPECT_EQ(Game::LevelMedal(15), 1);
    for (int n : {13, 14, 15, 16}) EXPECT_TRUE(won(n)) << "achievement " << n;
    EXPECT_EQ(recordOnDisk()["currentLevel"], 16) << "saved";
}
