// Chapter 2's water and stars: a sensor body (a saw, a rope's node) in water
// is neither floated nor splashes, and only a star named "ach6" wins an
// achievement, at the touch, its points still coming at the end of its
// flight.
#include "Chapter2Game.h"

#include "chapter1/GameObjects/Water.h"
#include "engine/physics/BuoyancyController.h"

using chapter1::GeomInfo;
using chapter1::Level;

namespace {
class Chapter2Water : public ch2test::Chapter2Test {};
class Chapter2Stars : public ch2test::Chapter2GameTest {};
} // namespace

TEST_F(Chapter2Water, ASensorBodyInWaterIsNeitherFloatedNorSplashes) {
    struct Case { const char* what; bool sensor; bool takenIn; };
    for (const Case& c : {Case{"a saw", true, false}, Case{"a wooden ball", false, true}}) {
        SCOPED_TRACE(c.what);
        sounds.clear();
        ch2test::TestLevel level(2, "c5test");
        // Its surface at y -100, 100 px of water down to the ground.
        chapter1::Water* water = level.CreateWater(place(level, "water1", 200, -100, 0, "Pool"));
        ASSERT_TRUE(water && water->bc);
        px::Body* body = level.CreateBody({350, -160}, 0, px::BodyType::Dynamic, {0.5, 0.4, 0}, c.sensor,
                                          GeomInfo::Circle(30));
        bool takenIn = false;
        for (int i = 0; i < 20; ++i) {
            run(level, 1);
            takenIn = takenIn || water->bc->contains(body);
        }
        EXPECT_EQ(takenIn, c.takenIn);
        EXPECT_EQ(heard("WaterSplash"), c.takenIn);
    }
}

TEST_F(Chapter2Stars, OnlyAStarNamedAch6WinsAnAchievementAtTheTouch) {
    struct Case { const char* name; std::vector<int> won; };
    for (const Case& c : {Case{"ach6", {6}}, Case{"ach1", {}}, Case{"ach5", {}}}) {
        SCOPED_TRACE(c.name);
        chapter1::Level& level = start(2);
        forgetAchievements();
        const int before = level.scoreBeforeCheckpoint;
        const px::MovieClip& ball = *level.player->sprite;
        level.CreateStar(place(level, c.name, "GoldStar", ball.x(), ball.y()), 100);
        frames(1);
        EXPECT_EQ(achievementsWon(), c.won);
        EXPECT_EQ(level.scoreBeforeCheckpoint, before) << "the points come when it arrives";
        frames(60);
        EXPECT_EQ(level.scoreBeforeCheckpoint - before, 100);
    }
}
