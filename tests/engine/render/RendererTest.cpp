/*
 * Draws shapes, lines and textures on a 64 by 48 offscreen renderer and checks single pixels read
 * back from it, chosen just inside and outside the expected areas. The remaining tests need no
 * renderer: they cover blurring, PNG files and the splitting of polygons into triangles.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/Renderer.h"

using namespace px;

namespace {

// A new renderer for each test keeps a view transform set in one from reaching the next. It can be
// null, so the tests assert it before drawing.
struct Offscreen : ::testing::Test {
    std::unique_ptr<Renderer> r = Renderer::offscreen(64, 48);
};

bool near(Color a, Color b, int tol = 2) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol &&
           std::abs(a.a - b.a) <= tol;
}

} // namespace

TEST_F(Offscreen, FillsPolygonsAndLinesUnderTransforms) {
    ASSERT_TRUE(r);
    r->clear({255, 255, 255, 255});
    // A concave "L" moved by 10,10: its notch must stay white.
    r->fillPolygon({{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}}, Matrix::translation(10, 10),
                   {255, 0, 0, 255});
    // A width of 4 around y 5 covers about 3 to 7, so row 5 is blue and row 9 stays white.
    r->drawLine({40, 5}, {60, 5}, 4, {}, {0, 0, 255, 255});
    const Image img = r->readPixels();
    EXPECT_TRUE(near(img.at(12, 12), {255, 0, 0, 255}));
    EXPECT_TRUE(near(img.at(25, 12), {255, 0, 0, 255}));
    EXPECT_TRUE(near(img.at(25, 25), {255, 255, 255, 255}));  // the notch
    EXPECT_TRUE(near(img.at(50, 5), {0, 0, 255, 255}));
    EXPECT_TRUE(near(img.at(50, 9), {255, 255, 255, 255}));
}

TEST_F(Offscreen, DrawsTexturesScaledAndFaded) {
    ASSERT_TRUE(r);
    Image src(2, 2, {0, 128, 0, 255});
    TexturePtr t = r->createTexture(src);
    ASSERT_TRUE(t);
    r->clear({255, 255, 255, 255});
    // The scaling applies first and the move second, putting the 2 by 2 image at 4 to 24. In the
    // other order the offset would be scaled too, to 40.
    r->drawTexture(*t, Matrix::translation(4, 4) * Matrix::scaling(10, 10));
    r->drawTexture(*t, Matrix::translation(30, 4) * Matrix::scaling(10, 10), 0.5);
    const Image img = r->readPixels();
    EXPECT_TRUE(near(img.at(10, 10), {0, 128, 0, 255}));
    EXPECT_TRUE(near(img.at(2, 2), {255, 255, 255, 255}));
    // Half of green 128 over white gives 127.5 in red and blue and 191.5 in green.
    EXPECT_TRUE(near(img.at(40, 10), {128, 191, 128, 255}, 4));
}

TEST_F(Offscreen, ViewTransformStretchesWindowDrawsButNotTargets) {
    ASSERT_TRUE(r);
    r->setViewTransform(Matrix::scaling(2, 1));
    r->clear({0, 0, 0, 255});
    r->fillPolygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {}, {255, 255, 255, 255});
    Image img = r->readPixels();
    EXPECT_EQ(img.at(15, 5).r, 255);
    EXPECT_EQ(img.at(25, 5).r, 0);
    // A snapshot draws into its own target, where the stretch must not apply: the square ends at
    // 10, not at 20 as in the window.
    const Image snap = r->snapshot(20, 20, {0, 0, 0, 0}, [&] {
        r->fillPolygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {}, {255, 255, 255, 255});
    });
    EXPECT_EQ(snap.at(5, 5).a, 255);
    EXPECT_EQ(snap.at(15, 5).a, 0);
}

TEST_F(Offscreen, TransparentSnapshotsKeepStraightColours) {
    ASSERT_TRUE(r);
    const Image snap = r->snapshot(8, 8, {0, 0, 0, 0}, [&] {
        r->fillPolygon({{0, 0}, {8, 0}, {8, 8}, {0, 8}}, {}, {200, 100, 50, 128});
    });
    // Blending onto a clear target weights the colour by alpha, which would leave red near 100;
    // the snapshot has to divide that out again.
    EXPECT_TRUE(near(snap.at(4, 4), {200, 100, 50, 128}, 3));
}

TEST(Image, BlurSpreadsAndKeepsColour) {
    Image img(21, 1, {0, 0, 0, 0});
    img.set(10, 0, {255, 0, 0, 255});
    img.blur(6, 0);
    EXPECT_GT(img.at(12, 0).a, 0);
    EXPECT_LT(img.at(10, 0).a, 255);
    // Averaging plain channels with the clear black neighbours would darken the red, so the blur
    // has to weight colours by alpha.
    EXPECT_EQ(img.at(12, 0).r, 255);  // colour unchanged where coverage thins
    EXPECT_EQ(img.at(0, 0).a, 0);
}

TEST(Image, PngRoundTrip) {
    Image img(3, 2, {10, 20, 30, 255});
    img.set(1, 1, {200, 0, 100, 128});
    const std::string path = ::testing::TempDir() + "/roundtrip.png";
    ASSERT_TRUE(savePng(img, path));
    Image back;
    ASSERT_TRUE(loadPng(path, back));
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.at(1, 1), (Color{200, 0, 100, 128}));
    EXPECT_EQ(back.at(0, 0), (Color{10, 20, 30, 255}));
}

TEST(Triangulate, ConcaveAndDegenerate) {
    EXPECT_EQ(triangulate({{0, 0}, {1, 0}, {1, 1}, {0, 1}}).size(), 6u);
    // A simple polygon of n corners gives n - 2 triangles with three entries each: six corners
    // make 4 triangles, so 12.
    EXPECT_EQ(triangulate({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}).size(), 12u);
    EXPECT_TRUE(triangulate({{0, 0}, {1, 1}}).empty());
}
