// Level 12's own mechanisms and rule, built from the game's own map: the
// charging box's bound that follows its charge, the stone's two rules at
// their bounds, the stone as the only way out of the valley, the crank
// pistons, the frame and the boxes' patrols, and achievement 7 through the
// game screen. What every level must hold is the every-level test's.
#include "Chapter1Fixture.h"
#include "GameFixture.h"
#include "support/LevelChecks.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "chapter1/GameObjects/Player.h"
#include "chapter1/GameObjects/TaranBox.h"
#include "chapter1/Levels/Level_12.h"
#include "devtools/GamePlay.h"
#include "devtools/WalkthroughRunner.h"
#include "engine/physics/Fixture.h"

using namespace chapter1;

namespace {

constexpr int kRight = 39;
constexpr int kUp = 38;

class Level12 : public ch1test::GameLevelTest {
protected:
    static px::Body* bodyOf(const Level& level, const std::string& child) {
        px::Body* b = leveltest::bodyOn(level, child);
        EXPECT_TRUE(b) << child;
        return b;
    }
    // The engine keeps positions in single precision. The metres whose
    // pixel reading is the last one on the near side of `px` (at it or
    // before it, going in `dir`), or the first one past it.
    static double metresAt(double px, int dir, bool past) {
        const float towards = dir > 0 ? std::numeric_limits<float>::max() : -std::numeric_limits<float>::max();
        const float back = -towards;
        float a = float(px / Level::PTM);
        while ((double(a) * Level::PTM - px) * dir > 0) a = std::nextafter(a, back);
        while ((double(std::nextafter(a, towards)) * Level::PTM - px) * dir <= 0) a = std::nextafter(a, towards);
        return past ? double(std::nextafter(a, towards)) : double(a);
    }
    // Holds a body still at (x m, y px), out of the world's pull.
    static void holdAt(px::Body& body, double xMetres, double yPx, double vx = 0) {
        body.setTransform({xMetres, yPx / Level::PTM}, 0);
        body.setLinearVelocity({vx, 0});
        body.setAngularVelocity(0);
        body.setAwake(true);
    }
    // A level whose world pulls nothing, past its first frames (a rule that
    // holds in the first frame is ignored for the attempt).
    static void stillWorld(Level& level) {
        level.world->setGravity({0, 0});
        run(level, 2);
    }
};

} // namespace

// Calm, the box's left bound is 1440; charging, 1000. The box writes its own
// bound in its update and the rule writes after it, so each frame ends with
// the bound of the box's state in that frame, which its next turn test uses.
TEST_F(Level12, TheChargingBoxsLeftBoundFollowsItsCharge) {
    Level_12 level;
    ASSERT_TRUE(level.taran1);
    run(level, 1);
    EXPECT_EQ(level.taran1->x1, Level_12::CALM_LEFT_BOUND);
    for (const bool charging : {true, false, true}) {
        SCOPED_TRACE(charging ? "charging" : "calm");
        level.taran1->taran(charging);
        ASSERT_EQ(level.taran1->taran(), charging);
        run(level, 1);
        ASSERT_EQ(level.taran1->taran(), charging) << "the box changed its mind";
        EXPECT_EQ(level.taran1->x1, charging ? Level_12::CHARGE_LEFT_BOUND : Level_12::CALM_LEFT_BOUND);
    }
}

// Set charging to the left, the box runs on its ground to x 1000 (a few
// frames past it, as it turns), then calm again goes back to its patrol,
// never again left of 1440.
TEST_F(Level12, ChargingTheBoxRunsOnItsBankToX1000AndTurnsBack) {
    Level_12 level;
    ASSERT_TRUE(level.taran1);
    run(level, 1);
    level.taran1->runPhase = Enemy::LEFT;
    level.taran1->taran(true);
    double leftmost = 1e9;
    bool turned = false;
    double leftmostAfterPatrol = 1e9;
    for (int i = 0; i < 900 && level.status == Level::PLAY; ++i) {
        level.Update();
        const px::DisplayObject& box = *level.taran1->sprite;
        leftmost = std::min(leftmost, box.x());
        ASSERT_LT(box.y(), 175) << "it fell off its bank at x " << box.x();
        if (!level.taran1->taran()) turned = true;
        if (turned && box.x() > Level_12::CALM_LEFT_BOUND + 20) leftmostAfterPatrol = box.x();
        if (leftmostAfterPatrol < 1e9) leftmostAfterPatrol = std::min(leftmostAfterPatrol, box.x());
    }
    EXPECT_LT(leftmost, Level_12::CHARGE_LEFT_BOUND + 20);
    EXPECT_GT(leftmost, Level_12::CHARGE_LEFT_BOUND - 60) << "it ran on past its bound";
    EXPECT_TRUE(turned);
    ASSERT_LT(leftmostAfterPatrol, 1e9) << "it never came back to its patrol";
    EXPECT_GT(leftmostAfterPatrol, Level_12::CALM_LEFT_BOUND - 20);
    EXPECT_TRUE(level.taran1->alive);
}

// The stone is lost left of x -665, not at it.
TEST_F(Level12, TheStoneIsLostOnlyLeftOfItsBound) {
    for (const bool past : {false, true}) {
        SCOPED_TRACE(past ? "just left of -665" : "at -665");
        SetUp();
        {
            Level_12 level;
            stillWorld(level);
            px::Body* stone = bodyOf(level, "ball1");
            ASSERT_TRUE(stone);
            holdAt(*stone, metresAt(Level_12::STONE_LOST_X, -1, past), 42);
            run(level, 1);
            EXPECT_EQ(level.status, past ? Level::LOSE : Level::PLAY);
            EXPECT_EQ(timesHeard("NeedReset"), past ? 1 : 0);
        }
        TearDown();
    }
}

// With the ball strictly between x -200 and 360, a stone left of -315 that
// is not rolling right faster than 0.25 m/s ends the attempt; the ball at
// either bound, the stone at -315, or rolling faster, ends nothing.
TEST_F(Level12, TheStoneLeftBehindEndsTheAttemptOnlyInsideItsBounds) {
    struct Case {
        const char* what;
        double ballX;  // m
        double stoneX; // m
        double stoneVx;
        bool lost;
    };
    const double stoneBehind = -400 / Level::PTM;
    const double inValley = 0;
    const Case cases[] = {
        {"ball in the valley, stone still", inValley, stoneBehind, 0, true},
        {"ball at -200", metresAt(Level_12::VALLEY_LEFT_X, 1, false), stoneBehind, 0, false},
        {"ball just right of -200", metresAt(Level_12::VALLEY_LEFT_X, 1, true), stoneBehind, 0, true},
        {"ball at 360", metresAt(Level_12::VALLEY_RIGHT_X, -1, false), stoneBehind, 0, false},
        {"ball just left of 360", metresAt(Level_12::VALLEY_RIGHT_X, -1, true), stoneBehind, 0, true},
        {"stone at -315", inValley, metresAt(Level_12::STONE_LEFT_BEHIND_X, -1, false), 0, false},
        {"stone just left of -315", inValley, metresAt(Level_12::STONE_LEFT_BEHIND_X, -1, true), 0, true},
        {"stone rolling right at 0.25 m/s", inValley, stoneBehind, 0.25, true},
        {"stone rolling right faster", inValley, stoneBehind, 0.26, false},
        {"stone rolling left", inValley, stoneBehind, -2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        {
            Level_12 level;
            stillWorld(level);
            px::Body* stone = bodyOf(level, "ball1");
            ASSERT_TRUE(stone);
            // In the air over the ledge, so that nothing slows it.
            holdAt(*stone, c.stoneX, -100, c.stoneVx);
            holdAt(*level.player->body(), c.ballX, 200);
            run(level, 1);
            EXPECT_EQ(level.status, c.lost ? Level::LOSE : Level::PLAY);
        }
        TearDown();
    }
}

// Without the stone at the wall's foot no running jump along the valley
// reaches checkpoint 2's ground: the stone is the way up.
TEST_F(Level12, WithoutTheStoneNoRunningJumpClimbsOutOfTheValley) {
    for (const double takeOff : {240.0, 280.0, 310.0, 330.0}) {
        SCOPED_TRACE("jump at x " + std::to_string(takeOff));
        SetUp();
        {
            Level_12 level;
            run(level, 2);
            px::Body* stone = bodyOf(level, "ball1");
            ASSERT_TRUE(stone);
            stone->setType(px::BodyType::Static);
            stone->setTransform(Level::CTV(1300, -200), 0);  // out of the way, and of the rules
            for (const char* box : {"rollBox1", "ach7"})
                if (px::Body* b = leveltest::bodyOn(level, box)) b->setTransform(Level::CTV(-600, -200), 0);
            holdAt(*level.player->body(), -120 / Level::PTM, 300);
            hold(kRight);
            double highest = 1e9, rightmost = -1e9;
            for (int i = 0; i < 150; ++i) {
                if (level.player->sprite->x() > takeOff) hold(kUp);
                level.Update();
                rightmost = std::max(rightmost, level.player->sprite->x());
                if (level.player->sprite->x() > 470) highest = std::min(highest, level.player->sprite->y());
            }
            letGo(kRight);
            letGo(kUp);
            EXPECT_GT(rightmost, 400) << "the ball never reached the wall";
            EXPECT_EQ(highest, 1e9) << "the ball got up onto the high ground";
        }
        TearDown();
    }
}

// Each plate only slides up and down, between the bank's height and
// checkpoint 2's ground, as its crank wheel turns anticlockwise; the rods and
// wheels touch nothing.
TEST_F(Level12, TheCrankPistonsLiftTheirPlatesBetweenTheGroundAndTheBank) {
    Level_12 level;
    for (const char* name : {"link1", "link2", "roundWood1", "roundWood2"}) {
        const px::Body* b = bodyOf(level, name);
        ASSERT_TRUE(b);
        for (const px::Fixture* f : b->fixtures()) {
            EXPECT_EQ(f->filter().category, 0) << name;
            EXPECT_EQ(f->filter().mask, 0xFFF0) << name;
        }
    }
    for (const char* plate : {"wood1_mute", "wood2_mute"}) {
        SCOPED_TRACE(plate);
        const double x0 = level.Child(plate)->x();
        double top = 1e9, bottom = -1e9;
        for (int i = 0; i < 160; ++i) {
            level.Update();
            const double y = level.Child(plate)->y() - 19.5;  // the plate's top
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            ASSERT_NEAR(level.Child(plate)->x(), x0, 0.5);
            ASSERT_NEAR(level.Child(plate)->rotation(), 0, 0.5);
        }
        level.Update();
        EXPECT_NEAR(top, 170, 3) << "the bank's height";
        EXPECT_NEAR(bottom, 240, 3) << "checkpoint 2's ground";
    }
    EXPECT_NEAR(bodyOf(level, "roundWood1")->angularVelocity(), -1.5, 0.05);
    EXPECT_NEAR(bodyOf(level, "roundWood2")->angularVelocity(), -1.5, 0.05);
}

// The frame holds every number the level names, every box starts between
// its bounds, and the boxes of the valley and the bank patrol on their
// ground.
TEST_F(Level12, TheFrameHoldsItsNumbersAndEveryBoxPatrolsOnItsGround) {
    Level_12 level;
    EXPECT_LT(level.frame.left(), Level_12::STONE_LOST_X);
    EXPECT_GE(level.frame.right(), 1735 + 30) << "the charging box's right bound";
    ASSERT_TRUE(level.taran1);
    EXPECT_GT(level.taran1->sprite->x(), Level_12::CALM_LEFT_BOUND);
    std::vector<RollBox*> boxes;
    for (px::Body* b : level.world->bodies())
        if (auto* box = dynamic_cast<RollBox*>(b->userPointer<GameObject>())) boxes.push_back(box);
    ASSERT_EQ(boxes.size(), 3u);
    std::vector<double> startYs;
    for (const RollBox* box : boxes) {
        EXPECT_GT(box->sprite->x(), box->x1) << box->sprite->name();
        EXPECT_LT(box->sprite->x(), box->x2) << box->sprite->name();
        startYs.push_back(box->sprite->y());
    }
    run(level, 150);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_TRUE(boxes[i]->alive) << boxes[i]->sprite->name();
        EXPECT_NEAR(boxes[i]->sprite->y(), startYs[i], 25) << boxes[i]->sprite->name() << " left its ground";
    }
}

class Level12Achievement : public ch1test::GameTest {};

// Pushed off its ledge at the right moment, the stone crushes "ach7" in the
// valley: achievement 7.
TEST_F(Level12Achievement, TheStoneCrushesTheBoxForAchievement7) {
    std::string error;
    const auto wt = devtools::Walkthrough::load(
        std::string(PELLIX_SOURCE_DIR) + "/tests/walkthroughs/chapter1/level12.txt", error);
    ASSERT_TRUE(wt) << error;
    ASSERT_FALSE(won(7));
    devtools::GamePlay play(stage, 12, 0);
    const auto result = devtools::WalkthroughRunner::run(*wt, play);
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_TRUE(won(7));
}
