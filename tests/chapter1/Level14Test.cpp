// Level 14's own rule and layout, built from the game's own map: the
// springboard is lost only while the player still needs it (left of -808),
// the plank or the stone ball only while the player is under the last ledge
// (left of 780 and below 160), each line itself ending nothing; and the
// plank stays leaning on the ball, its top end at the ledge. What every
// level must hold is the every-level test's.
#include "Chapter1Fixture.h"
#include "support/LevelChecks.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "chapter1/GameObjects/Player.h"
#include "chapter1/Levels/Level_14.h"

using namespace chapter1;

namespace {

class Level14 : public ch1test::GameLevelTest {
protected:
    // The engine keeps positions in single precision: the metres nearest a
    // pixel line whose pixels read at or past it (past: strictly beyond it,
    // in the direction given), so a case exactly on a line is one a body holds.
    static double metresOn(double px, bool beyond, double direction) {
        const auto reads = [&](float m) {
            const double v = double(m) * Level::PTM;
            return beyond ? (v - px) * direction > 0 : (v - px) * direction >= 0;
        };
        const float towards = direction > 0 ? 1e9f : -1e9f, back = direction > 0 ? -1e9f : 1e9f;
        float m = float(px / Level::PTM);
        while (!reads(m)) m = std::nextafter(m, towards);
        while (reads(std::nextafter(m, back))) m = std::nextafter(m, back);
        return double(m);
    }
    static void holdAt(px::Body* body, double x, double y) {
        body->setTransform({x, y}, 0);
        body->setLinearVelocity({0, 0});
        body->setAngularVelocity(0);
        body->setType(px::BodyType::Static);  // held where the case puts it
    }
};

} // namespace

TEST_F(Level14, LosesALostObjectOnlyWhileThePlayerNeedsIt) {
    constexpr double kLeft = -1, kRight = 1, kUp = -1, kDown = 1;
    struct Side {
        double px;
        bool beyond;
        double direction;
    };
    struct Case {
        const char* lost;  // the art child dropped below the frame (none: nothing lost)
        Side x, y;         // where the player is held
        bool lose;
    };
    const Case cases[] = {
        {"jumper", {-808, true, kLeft}, {280, false, kDown}, true},
        {"jumper", {-808, false, kRight}, {114, false, kDown}, false},
        {"jumper", {-1000, false, kRight}, {280, false, kDown}, true},
        {"plane1", {780, true, kLeft}, {160, true, kDown}, true},
        {"plane1", {780, false, kRight}, {270, false, kDown}, false},
        {"plane1", {500, false, kRight}, {160, false, kUp}, false},
        {"ball1", {780, true, kLeft}, {160, true, kDown}, true},
        {"ball1", {-900, false, kRight}, {280, false, kDown}, true},
        {"ball1", {700, false, kRight}, {138, false, kDown}, false},
        {"jumper", {700, false, kRight}, {270, false, kDown}, false},
        {nullptr, {500, false, kRight}, {270, false, kDown}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lost ? c.lost : "nothing") + " lost, player at " + std::to_string(c.x.px) +
                     (c.x.beyond ? " (past)" : "") + ", " + std::to_string(c.y.px) + (c.y.beyond ? " (past)" : ""));
        SetUp();
        {
            Level_14 level;
            ASSERT_EQ(level.frame.bottom(), 600);
            run(level, 2);
            ASSERT_EQ(level.status, Level::PLAY) << "nothing holds at the start";
            if (c.lost) {
                px::Body* body = leveltest::bodyOn(level, c.lost);
                ASSERT_TRUE(body);
                holdAt(body, body->position().x, Level::CTV(0, 700).y);
            }
            holdAt(level.player->body(), metresOn(c.x.px, c.x.beyond, c.x.direction),
                   metresOn(c.y.px, c.y.beyond, c.y.direction));
            run(level, 1);
            EXPECT_EQ(level.status, c.lose ? Level::LOSE : Level::PLAY);
            EXPECT_EQ(timesHeard("NeedReset"), c.lose ? 1 : 0);
        }
        TearDown();
    }
}

// Something exactly on the frame's bottom edge is not yet lost.
TEST_F(Level14, AnObjectOnTheFrameBottomIsNotLost) {
    for (const char* child : {"jumper", "plane1", "ball1"}) {
        SCOPED_TRACE(child);
        SetUp();
        {
            Level_14 level;
            run(level, 2);
            px::Body* body = leveltest::bodyOn(level, child);
            ASSERT_TRUE(body);
            holdAt(body, body->position().x, metresOn(600, false, -1));
            holdAt(level.player->body(), Level::CTV(-1000, 280).x, Level::CTV(-1000, 280).y);
            run(level, 1);
            EXPECT_EQ(level.status, Level::PLAY);
        }
        TearDown();
    }
}

// With the charging box walking its beat for a minute, the plank stays
// leaning from the stone block onto the stone ball at the wall's foot, its
// top end level with the ledge and short of the wall: the way up stays open.
TEST_F(Level14, ThePlankStaysLeaningOnTheBallUpToTheLedge) {
    Level_14 level;
    run(level, 1800);
    ASSERT_TRUE(leveltest::bodyOn(level, "taranBox1")) << "the charging box is still about";
    const px::DisplayObject* plank = level.Child("plane1").get();
    const px::DisplayObject* ball = level.Child("ball1").get();
    ASSERT_TRUE(plank && ball);
    EXPECT_NEAR(ball->x(), 630, 3) << "against the wall";
    EXPECT_NEAR(ball->y(), 240, 3) << "on the floor";
    const double a = plank->rotation() * M_PI / 180;
    const double topX = plank->x() + 120 * std::cos(a), topY = plank->y() + 120 * std::sin(a);
    EXPECT_LT(topX, 680);
    EXPECT_NEAR(topY, 158, 15) << "its top end at the ledge's height";
    EXPECT_LT(plank->rotation(), -12) << "still leaning";
}

// The standing boxes stay where they are built, on their pedestals over the
// pool, and the charging box walks its beat on its floor between the gap
// and the stone block, where it turns: it never rolls up the plank.
TEST_F(Level14, TheBoxesKeepToTheirPlaces) {
    Level_14 level;
    const px::DisplayObject* boxes[] = {level.Child("staticBox1").get(), level.Child("staticBox2").get()};
    const px::DisplayObject* pedestals[] = {level.Child("pedestal1").get(), level.Child("pedestal2").get()};
    const px::DisplayObject* taran = level.Child("taranBox1").get();
    ASSERT_TRUE(boxes[0] && boxes[1] && pedestals[0] && pedestals[1] && taran);
    double taranLeast = taran->x(), taranMost = taran->x();
    for (int i = 0; i < 600; ++i) {
        run(level, 1);
        taranLeast = std::min(taranLeast, taran->x());
        taranMost = std::max(taranMost, taran->x());
    }
    for (int k = 0; k < 2; ++k) {
        EXPECT_NEAR(boxes[k]->x(), pedestals[k]->x(), 1);
        EXPECT_NEAR(boxes[k]->y(), pedestals[k]->y() - 17.75, 1);
    }
    EXPECT_GT(taranLeast - 17.75, 134) << "right of the gap";
    EXPECT_LT(taranMost + 17.75, 396) << "left of the block";
    EXPECT_GT(taranMost - taranLeast, 150) << "it walks its beat";
}
