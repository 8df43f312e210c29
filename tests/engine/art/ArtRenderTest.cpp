#include <gtest/gtest.h>

#include <filesystem>

#include "ArtFixtures.h"
#include "engine/art/LevelClip.h"
#include "engine/display/Snapshot.h"
#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"

using namespace px;

namespace {

bool near(Color a, Color b, int tol) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol &&
           std::abs(a.a - b.a) <= tol;
}

// Written beside the test binary, to look at when a check fails.
void keep(const Image& img, const std::string& name) {
    std::filesystem::create_directories("art-renders");
    savePng(img, "art-renders/" + name);
}

struct ArtRender : ::testing::Test {
    ArtLibrary art{pxtest::fixtures()};
    std::unique_ptr<Renderer> r = Renderer::offscreen(16, 16);
};

TEST_F(ArtRender, APackageSymbolDrawsItsShapesGradientsPicturesAndText) {
    ASSERT_TRUE(r);
    auto poster = art.createClip("demo", "poster");
    const Image img = drawToImage(*poster, *r, 200, 120, Matrix{});
    keep(img, "poster.png");
    EXPECT_TRUE(near(img.at(40, 40), {255, 0, 0, 255}, 2));     // the box's fill
    EXPECT_TRUE(near(img.at(20, 40), {0, 0, 0, 255}, 40));      // its 4 px stroke on the edge
    EXPECT_TRUE(near(img.at(100, 24), {255, 250, 0, 255}, 30)); // the star's yellow top
    EXPECT_TRUE(near(img.at(100, 48), {255, 166, 0, 255}, 20)); // oranger further down
    EXPECT_TRUE(near(img.at(100, 55), {255, 255, 255, 255}, 2)); // the notch between its legs
    EXPECT_TRUE(near(img.at(81, 21), {255, 255, 255, 255}, 2)); // between the star's points
    EXPECT_TRUE(near(img.at(160, 40), {250, 250, 255, 255}, 12)); // the ball's white heart
    EXPECT_TRUE(near(img.at(177, 40), {30, 30, 255, 255}, 40));   // its blue rim
    EXPECT_TRUE(near(img.at(25, 90), {255, 0, 0, 255}, 2));     // the picture's red half, scaled 5 times
    EXPECT_TRUE(near(img.at(55, 90), {0, 0, 255, 255}, 2));     // and its blue half
    // The text shows green inside its own bounds, and nowhere else.
    const Rect tb = poster->getChildByName("ok")->getBounds(poster.get());
    int green = 0;
    for (int y = 60; y < 120; ++y)
        for (int x = 90; x < 200; ++x) {
            const Color c = img.at(x, y);
            if (c.g > 100 && c.r < 80 && c.b < 80) {
                ++green;
                EXPECT_TRUE(tb.contains({x + 0.5, y + 0.5})) << x << "," << y;
            }
        }
    EXPECT_GT(green, 30);
}

TEST_F(ArtRender, ALevelMapDrawsItsLandInstancesAndBackground) {
    ASSERT_TRUE(r);
    auto level = art.createLevel("demo_level");
    // The whole map, moved so its frame's corner is the picture's.
    const Image img = drawToImage(*level, *r, 600, 400, Matrix::translation(100, 200), {255, 255, 255, 255});
    keep(img, "demo_level.png");
    auto at = [&](double x, double y) { return img.at(int(x + 100), int(y + 200)); };
    EXPECT_TRUE(near(at(150, 125), {0x3c, 0x8c, 0x3c, 255}, 2));  // the land's fill
    EXPECT_TRUE(near(at(150, 100), {0x1e, 0x46, 0x1e, 255}, 2));  // its stroke along the top
    EXPECT_TRUE(near(at(-18, -18), {255, 0, 0, 255}, 2));         // the background picture's red half
    EXPECT_TRUE(near(at(-13, -18), {0, 0, 255, 255}, 2));         // and its blue half
    EXPECT_TRUE(near(at(250, 70), {250, 250, 255, 255}, 12));     // the ball at its registration point
    // The box turned by 30 degrees about its registration point at (50, 60).
    const Matrix box = Matrix::compose(50, 60, 30, 1, 1);
    const Point inside = box.apply({20, 20}), beyondCorner = box.apply({-8, 20});
    EXPECT_TRUE(near(at(inside.x, inside.y), {255, 0, 0, 255}, 2));
    EXPECT_TRUE(near(at(beyondCorner.x, beyondCorner.y), {255, 255, 255, 255}, 2));
    int dark = 0;
    for (int y = -60; y < -30; ++y)
        for (int x = 10; x < 130; ++x) dark += at(x, y).r < 100;
    EXPECT_GT(dark, 40);
    EXPECT_EQ(at(450, 100), Color({255, 255, 255, 255}));  // the frame draws nothing
}

} // namespace
