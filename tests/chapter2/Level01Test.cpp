// Chapter 2 level 1's own machinery, built from the game's own map: the
// racks' one-way ledges and the box's patrol. What every level must hold is
// the every-level test's.
#include "Chapter2Fixture.h"
#include "support/LevelChecks.h"

#include <algorithm>
#include <map>

#include "chapter2/GameObjects/OneSide.h"
#include "chapter2/Levels/Level_01.h"

using chapter1::Level;

namespace {
class Chapter2Level01 : public ch1test::GameLevelTest {};
} // namespace

TEST_F(Chapter2Level01, EachRackHoldsTwoLedgesTheBallRisesThroughAndStandsOn) {
    struct Case {
        const char* what;
        double x, ledgeY;
    };
    const Case cases[] = {
        {"the shelf's left ledge", 1050, 315},
        {"the shelf's right ledge", 1185, 280},
        {"the stand's left ledge", 1435, 325},
        {"the stand's right ledge", 1523, 290},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level::checkPoint = 0;
        chapter2::Level_01 level;
        std::map<std::string, int> ledges;
        // Ledges are counted by the name of the art they were built on. The whole map is compared,
        // so a missing ledge, a third one on the same rack or one on other art fails alike.
        for (px::Body* b : level.world->bodies())
            if (const auto* ledge = dynamic_cast<const chapter2::OneSide*>(b->userPointer<chapter1::GameObject>()))
                ++ledges[ledge->sprite->name()];
        EXPECT_EQ(ledges, (std::map<std::string, int>{{"wood2", 2}, {"wood3", 2}}));
        // y grows downwards, so the ball starts below the ledge. For the ledge at 315 its centre
        // is at 340 and its top at 320, 5 px short of the surface; at rest on top the centre is at
        // 295.
        level.player->body()->setTransform(Level::CTV(c.x, c.ledgeY + 25), 0);
        level.player->body()->setLinearVelocity({0, -11});  // up through the ledge from below
        run(level, 90);
        EXPECT_NEAR(level.player->sprite->y(), c.ledgeY - 20, 2) << "standing on the ledge";
        EXPECT_EQ(level.player->condition, chapter1::LiveObject::LAND);
    }
}

TEST_F(Chapter2Level01, TheBoxPatrolsBetweenTheStumpsFrom360To800) {
    Level::checkPoint = 0;
    chapter2::Level_01 level;
    const px::MovieClipPtr box = level.Child("roll1");
    // Both extremes start from the place the box is built at, so the start counts as part of its
    // range.
    double lowest = box->x(), highest = box->x();
    for (int frame = 0; frame < 900; ++frame) {
        run(level, 1);
        lowest = std::min(lowest, box->x());
        highest = std::max(highest, box->x());
    }
    // The checks work in pairs around the bounds 360 and 800. The first two prove the box comes
    // within 20 px of each end, so one that stands still fails; the last two prove it overshoots
    // neither by 20 px.
    EXPECT_LT(lowest, 380);
    EXPECT_GT(highest, 780);
    EXPECT_GT(lowest, 340) << "it turns at its left bound, clear of the first stump";
    EXPECT_LT(highest, 820) << "it turns at its right bound, clear of the second stump";
}
