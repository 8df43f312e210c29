/*
 * Draws display objects into small off-screen images and checks single pixels of the result. The
 * tests cover picturing one object through a given matrix, replacing art with a bitmap of itself,
 * blurring, and rendering a whole stage. They share a fixture that holds a 64 by 64 renderer.
 * Pixels are read back after drawing and compared with a small tolerance, at points chosen just
 * inside or just outside a shape.
 */
#include <gtest/gtest.h>

#include "TestTimeline.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Snapshot.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/render/Renderer.h"

using namespace px;
using pxtest::square;

namespace {

// Compares all four channels, alpha included, within tol, because blending and rounding can shift
// a value slightly: half of 255 may come out as 127 or 128.
bool near(Color a, Color b, int tol = 3) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol &&
           std::abs(a.a - b.a) <= tol;
}

// GoogleTest builds a new fixture for each test, so no drawing carries over from one test to the
// next.
struct Snapshots : ::testing::Test {
    std::unique_ptr<Renderer> r = Renderer::offscreen(64, 64);
};

TEST_F(Snapshots, TransparentAndWhiteGround) {
    // ASSERT ends the test here; going on with a null renderer would crash it.
    ASSERT_TRUE(r);
    auto s = square(0, 0, 10, 0xFF0000);
    s->setAlpha(0.5);  // the source's own alpha is not applied
    auto half = square(10, 0, 10, 0x0000FF);
    half->setAlpha(0.5);
    s->addChild(half);
    const Image clear = drawToImage(*s, *r, 30, 10, Matrix{});
    EXPECT_TRUE(near(clear.at(5, 5), {255, 0, 0, 255}));
    EXPECT_TRUE(near(clear.at(15, 5), {0, 0, 255, 128}));  // straight colour, half covered
    EXPECT_EQ(clear.at(25, 5).a, 0);
    const Image white = drawToImage(*s, *r, 30, 10, Matrix{}, {255, 255, 255, 255});
    // Half-covered blue over white: red and green come to 0.5 * 0 + 0.5 * 255 = 127.5, and blue
    // stays 255.
    EXPECT_TRUE(near(white.at(15, 5), {127, 127, 255, 255}));
    EXPECT_TRUE(near(white.at(25, 5), {255, 255, 255, 255}));
}

TEST_F(Snapshots, AHiddenObjectIsPhotographedWhereItStands) {
    ASSERT_TRUE(r);
    auto stage = Stage::create();
    auto level = std::make_shared<Sprite>();
    level->addChild(square(0, 0, 10, 0x00FF00));
    level->setPosition(20, 5);
    level->setScale(2);
    stage->addChild(level);
    level->setVisible(false);
    // The matrix doubles the size and moves by (20, 5), so the square covers x 20 to 40 and y 5 to
    // 25: (39, 24) is its last pixel, while x 15 and 41 lie outside.
    const Image img = drawToImage(*level, *r, 64, 64, level->concatenatedMatrix());
    EXPECT_TRUE(near(img.at(25, 10), {0, 255, 0, 255}));
    EXPECT_TRUE(near(img.at(39, 24), {0, 255, 0, 255}));
    EXPECT_EQ(img.at(41, 10).a, 0);
    EXPECT_EQ(img.at(15, 10).a, 0);
}

TEST_F(Snapshots, RasterisingKeepsArtWhereItWasEvenAtNegativeBounds) {
    ASSERT_TRUE(r);
    auto sprite = std::make_shared<Sprite>();
    sprite->addChild(square(-30, -20, 10, 0xFF0000));
    sprite->addChild(square(0, 0, 10, 0x0000FF));
    sprite->setPosition(40, 30);
    // The two squares span x -30 to 10 and y -20 to 10. The bitmap has to stand at that negative
    // corner, or the art would shift when it takes the children's place.
    const Rect before = sprite->localBounds();
    auto b = bitmapOf(*sprite, *r, before);
    // This comes after the bitmap is made, since the sprite has nothing left to draw from here on.
    sprite->removeChildren();
    sprite->addChild(b);
    EXPECT_EQ(sprite->numChildren(), 1);
    EXPECT_EQ(sprite->localBounds(), before);
    EXPECT_DOUBLE_EQ(b->x(), -30);
    EXPECT_DOUBLE_EQ(b->y(), -20);
    auto stage = Stage::create();
    stage->addChild(sprite);
    r->clear({255, 255, 255, 255});
    stage->render(*r);
    const Image img = r->readPixels();
    EXPECT_TRUE(near(img.at(15, 15), {255, 0, 0, 255}));  // (-25,-15) of the sprite
    EXPECT_TRUE(near(img.at(45, 35), {0, 0, 255, 255}));
    // Point (-10, 0) of the sprite: inside the bitmap but between the two squares, so the ground
    // must show through.
    EXPECT_TRUE(near(img.at(30, 30), {255, 255, 255, 255}));
}

TEST_F(Snapshots, ABlurredSnapshotSpreadsUnderAMenu) {
    ASSERT_TRUE(r);
    auto level = square(20, 20, 20, 0x000000);
    // Passing the object's own matrix puts it at 20 to 40 in the image, so x 19 is the last white
    // column before the edge.
    Image img = drawToImage(*level, *r, 64, 64, level->transform(), {255, 255, 255, 255});
    EXPECT_TRUE(near(img.at(19, 30), {255, 255, 255, 255}));
    img.blur(4, 4);
    EXPECT_LT(img.at(19, 30).r, 250);  // the edge has spread outwards
    EXPECT_GT(img.at(21, 30).r, 5);    // and inwards
    EXPECT_EQ(img.at(30, 30).a, 255);  // still opaque
    auto shown = std::make_shared<Bitmap>(BitmapData::from(img));
    EXPECT_EQ(shown->localBounds(), Rect({0, 0, 64, 64}));
}

TEST_F(Snapshots, TheStageDrawsVectorsTextAndBitmaps) {
    ASSERT_TRUE(r);
    auto stage = Stage::create(64, 64);
    stage->setColor({0, 0, 0, 255});
    auto rope = std::make_shared<Sprite>();
    rope->graphics().lineStyle(6, 0x8C815B);
    rope->graphics().moveTo(0, 5);
    rope->graphics().lineTo(64, 5);
    stage->addChild(rope);
    auto text = std::make_shared<TextField>();
    text->setText("HI");
    text->setSize(20);
    text->setTextColor(0xFFFFFF);
    text->setBold(true);
    text->setAutoSize(TextField::AutoSize::Left);
    text->setPosition(2, 20);
    stage->addChild(text);
    Image pic(2, 2, {0, 0, 255, 255});
    auto bmp = std::make_shared<Bitmap>(BitmapData::from(pic), false);
    bmp->setPosition(40, 40);
    bmp->setScale(10);
    stage->addChild(bmp);
    stage->render(*r);
    const Image img = r->readPixels();
    EXPECT_TRUE(near(img.at(30, 5), {0x8C, 0x81, 0x5B, 255}));
    // A 6-wide line along y 5 does not reach y 12, so this pixel shows the stage colour.
    EXPECT_TRUE(near(img.at(30, 12), {0, 0, 0, 255}));
    EXPECT_TRUE(near(img.at(50, 50), {0, 0, 255, 255}));
    int lit = 0;  // the text lands inside its own bounds
    const Rect tb = text->getBounds(stage.get());
    EXPECT_GT(tb.width, 10);
    EXPECT_GT(tb.height, 10);
    // Looks for the white letters left of the picture, which starts at x 40, and below the rope.
    // The added halves test the centre of a pixel against the bounds.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 40; ++x)
            if (img.at(x, y).r > 128 && img.at(x, y).b > 128 && y > 10) {
                ++lit;
                EXPECT_TRUE(tb.contains({x + 0.5, y + 0.5})) << x << "," << y;
            }
    // Without this the loop would pass even if no text were drawn.
    EXPECT_GT(lit, 20);
}

// The bitmap lives through both renderers: the first is destroyed at the end of the inner block,
// and then the fixture's renderer draws the same bitmap and must still show red.
TEST_F(Snapshots, TexturesOutlivingTheirRendererAreHarmless) {
    auto stage = Stage::create(16, 16);
    auto bmp = std::make_shared<Bitmap>(BitmapData::from(Image(4, 4, {255, 0, 0, 255})));
    stage->addChild(bmp);
    {
        auto first = Renderer::offscreen(16, 16);
        ASSERT_TRUE(first);
        stage->render(*first);
    }
    // The old texture died with its renderer; a new renderer makes its own.
    stage->render(*r);
    EXPECT_TRUE(near(r->readPixels().at(1, 1), {255, 0, 0, 255}));
}

} // namespace
