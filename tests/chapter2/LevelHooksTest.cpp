// What chapter 2's level base does its own way on chapter 1's: art bound to
// bodies snapped to whole pixels, the shell's checkpoint flags, the ball's
// smile at a checkpoint and its sad frame when the level is lost for want
// of a way, and this chapter's ball.
#include "Chapter2Fixture.h"

#include "chapter2/GameObjects/Player.h"
#include "chapter1/GameObjects/Star.h"

using namespace chapter1;

namespace {

class Chapter2Level : public ch2test::Chapter2Test {};

} // namespace

TEST_F(Chapter2Level, ArtBoundToABodyIsFlooredToWholePixelsAndTheBodyStandsThere) {
    ch2test::TestLevel level(2, "c5test", ch2test::buildTestMap);
    const px::MovieClipPtr crate = level.Child("box1");
    EXPECT_EQ((px::Point{crate->x(), crate->y()}), (px::Point{300, -39}));  // from 300.7, -38.2
    px::Body* body = nullptr;
    for (px::Body* b : level.world->bodies())
        if (b->userPointer<px::DisplayObject>() == crate.get()) body = b;
    ASSERT_TRUE(body);
    EXPECT_NEAR(body->position().x * Level::PTM, 300, 1e-4);  // the engine keeps float
    EXPECT_NEAR(body->position().y * Level::PTM, -39, 1e-4);
    // Stars and the ball bind through the same builder.
    std::vector<px::Point> stars;
    for (px::Body* b : level.world->bodies())
        if (auto* s = dynamic_cast<Star*>(b->userPointer<GameObject>())) stars.push_back(spritePos(*s));
    EXPECT_EQ(stars, (std::vector<px::Point>{{900, -61}, {500, -61}}));  // newest body first
    EXPECT_TRUE(dynamic_cast<chapter2::Player*>(level.player));
}

TEST_F(Chapter2Level, ACheckpointRaisesTheShellsFlagAndTheBallSmiles) {
    ch2test::TestLevel level(2, "c5test", ch2test::buildTestMap);
    auto flag = level.clip->getChild<px::MovieClip>("checkFlag1");
    ASSERT_TRUE(flag);
    EXPECT_EQ(flag->symbolName(), "root/CheckFlag");
    level.player->body()->setTransform(Level::CTV(720, -20), 0);
    run(level, 1);
    EXPECT_EQ(Level::checkPoint, 1);
    EXPECT_EQ(level.player->sprite->currentLabel(), "smile");
}

TEST_F(Chapter2Level, NoWayShowsTheBallsFrame118) {
    ch2test::TestLevel level(2, "c5test", ch2test::buildTestMap);
    run(level, 2);
    level.NoWay();
    EXPECT_EQ(level.status, Level::LOSE);
    EXPECT_EQ(level.player->sprite->currentFrame(), 118);
}
