#include <gtest/gtest.h>

#include <cmath>

#include "ArtFixtures.h"
#include "engine/art/ArtShape.h"
#include "engine/art/LevelClip.h"
#include "engine/core/Log.h"
#include "engine/display/Bitmap.h"
#include "engine/display/TextField.h"

using namespace px;

namespace {

struct LevelMap : ::testing::Test {
    ArtLibrary art{pxtest::fixtures()};
    LevelClipPtr level = art.createLevel("demo_level");
};

bool nearPoints(const std::vector<Point>& got, const std::vector<Point>& want) {
    if (got.size() != want.size()) return false;
    for (std::size_t i = 0; i < got.size(); ++i)
        if (std::abs(got[i].x - want[i].x) > 1e-6 || std::abs(got[i].y - want[i].y) > 1e-6) return false;
    return true;
}

TEST_F(LevelMap, ChildrenComeInLayerAndObjectOrder) {
    std::vector<std::string> names;
    for (const auto& c : level->children()) names.push_back(c->name());
    EXPECT_EQ(names, (std::vector<std::string>{"background1", "mainFrame", "land1", "box1", "ach1", "", "playerBall",
                                               "wood1", "sign"}));
    EXPECT_TRUE(art.hasMap("demo_level"));
}

TEST_F(LevelMap, InstancesCarryTheirSymbolsPlacesRotationsAndScales) {
    auto box = level->getChild<MovieClip>("box1");
    ASSERT_TRUE(box);
    EXPECT_DOUBLE_EQ(box->x(), 50);
    EXPECT_DOUBLE_EQ(box->y(), 60);
    EXPECT_DOUBLE_EQ(box->rotation(), 30);
    ASSERT_EQ(box->numChildren(), 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<ArtShape>(box->getChildAt(0)));  // the "box" shape symbol, wrapped
    auto star = level->getChildAt(5);  // unnamed, scaled by a property, package named in full
    EXPECT_DOUBLE_EQ(star->scaleX(), 0.5);
    EXPECT_EQ(star->symbolName(), "demo/star");  // how a builder finds its stars
    EXPECT_EQ(level->getChildByName("land1")->symbolName(), "");
    EXPECT_EQ(level->getChild<MovieClip>("ach1")->numChildren(), 1);  // the symbol named by the object's type
    auto sign = std::dynamic_pointer_cast<TextField>(level->getChild<MovieClip>("sign")->getChildAt(0));
    ASSERT_TRUE(sign);
    EXPECT_EQ(sign->text(), "LEVEL 1");
    EXPECT_TRUE(sign->bold());
    auto back = level->getChild<MovieClip>("background1");
    ASSERT_TRUE(back);
    EXPECT_DOUBLE_EQ(back->x(), -20);
    EXPECT_TRUE(std::dynamic_pointer_cast<Bitmap>(back->getChildAt(0)));
}

TEST_F(LevelMap, ShapesOfTheMapGiveBoundsAndArt) {
    // The frame is an unpainted rectangle: it draws nothing but has its bounds.
    auto frame = level->getChildByName("mainFrame");
    EXPECT_EQ(frame->getBounds(level.get()), Rect({-100, -200, 600, 400}));
    auto land = level->getChild<MovieClip>("land1");
    const Rect lb = land->getBounds(level.get());
    EXPECT_NEAR(lb.x, -2, 1e-6);  // the 4 px stroke sticks out by 2
    EXPECT_NEAR(lb.width, 304, 1e-6);
    EXPECT_NEAR(lb.y, 98, 1e-6);
}

TEST_F(LevelMap, OutlinesOfAChildAreInItsFrame) {
    const auto& land = level->levelData("land1");
    ASSERT_EQ(land.size(), 2u);  // its own polygon (group 0) and an extra loop (group 1)
    EXPECT_EQ(land[0].kind, OutlineKind::Loop);
    EXPECT_TRUE(nearPoints(land[0].pieces[0], {{0, 0}, {300, 0}, {300, 50}, {0, 50}}));
    EXPECT_TRUE(nearPoints(level->points("land1", 1), {{10, 10}, {40, 10}, {40, 40}}));

    // Drawn over the turned box in level coordinates, read back in the box's frame.
    const auto& box = level->levelData("box1");
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box[0].kind, OutlineKind::Polygons);
    EXPECT_EQ(box[0].pieces.size(), 2u);
    EXPECT_TRUE(nearPoints(box[0].pieces[0], {{0, 0}, {20, 0}, {20, 20}}));
    EXPECT_TRUE(nearPoints(box[0].pieces[1], {{0, 0}, {-20, 0}, {-20, -20}}));

    // The wood's own line is its outline: a list of points.
    EXPECT_EQ(level->levelData("wood1")[0].kind, OutlineKind::Points);
}

TEST_F(LevelMap, OutlinesOfNoChildAreInLevelCoordinates) {
    const auto fall = level->polygons("fall1");
    ASSERT_EQ(fall.size(), 1u);
    EXPECT_TRUE(nearPoints(fall[0], {{300, 150}, {500, 150}, {500, 200}, {300, 200}}));
    EXPECT_TRUE(nearPoints(level->points("ledge"), {{320, 60}, {380, 60}}));  // asked for level space by name
    LogCapture log;
    EXPECT_TRUE(level->points("land7").empty());
    EXPECT_TRUE(log.contains("has no level data \"land7\""));
    EXPECT_TRUE(log.contains("demo_level.tmj"));
}

TEST_F(LevelMap, EveryLevelIsAFreshCopy) {
    auto again = art.createLevel("demo_level");
    EXPECT_NE(again->getChildByName("box1"), level->getChildByName("box1"));
    level->getChildByName("box1")->setX(999);
    EXPECT_DOUBLE_EQ(again->getChildByName("box1")->x(), 50);
}

} // namespace
