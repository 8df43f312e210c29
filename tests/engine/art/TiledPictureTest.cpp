/*
 * Flattens a sprite into a TiledPicture, draws it offscreen and checks the pixels together with
 * the count of tiles made and held. The tests fill the fixture's land, call flatten(), then draw()
 * with a matrix that scrolls the view. Tiles come into being while drawing, so grid() is asked
 * only after a draw. Some tests draw an ArtShape directly to compare it with the flattened picture
 * or to try a very wide one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/art/ArtShape.h"
#include "engine/art/TiledPicture.h"
#include "engine/display/RenderContext.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "engine/render/Renderer.h"

using namespace px;

namespace {

art::VectorShapePtr rectShape(double x, double y, double w, double h, Color c) {
    auto s = std::make_shared<art::VectorShape>();
    art::VectorPath p;
    using K = art::PathStep::Kind;
    // The corner goes in the last point of a step; the first two stay empty for straight lines,
    // and Close needs none.
    p.steps = {{K::Move, {}, {}, {x, y}}, {K::Line, {}, {}, {x + w, y}}, {K::Line, {}, {}, {x + w, y + h}},
               {K::Line, {}, {}, {x, y + h}}, {K::Close, {}, {}, {}}};
    p.fill.kind = art::Paint::Kind::Solid;
    p.fill.color = c;
    s->paths.push_back(p);
    // Called once the path is in place, since the shape is handed out ready to measure and draw.
    s->finish();
    return s;
}

constexpr Color kRed{255, 0, 0, 255};
constexpr Color kWhite{255, 255, 255, 255};

// A level's land in small: shapes in a sprite, flattened into a picture.
struct Picture : ::testing::Test {
    // Each test asserts this pointer first, so a machine that can make no offscreen renderer gives
    // a plain failure and not a null dereference in draw().
    std::unique_ptr<Renderer> r = Renderer::offscreen(300, 200);
    std::shared_ptr<Sprite> land = std::make_shared<Sprite>();

    std::shared_ptr<TiledPicture> flatten() {
        auto picture = TiledPicture::of(*land);
        EXPECT_TRUE(picture);
        return picture;
    }
    Image draw(const DisplayObject& o, const Matrix& m) {
        // White is the background the tests compare with, so a pixel that nothing painted reads as
        // kWhite.
        r->clear(kWhite);
        RenderContext ctx{*r, 1.0};
        o.renderWith(ctx, m, 1.0);
        return r->readPixels();
    }
    // Gives the grid current at the moment of the call. A change of scale can switch to another
    // grid, so ask again after each draw.
    const TileGrid& grid(const TiledPicture& p) { return *p.tiles().current(); }
};

} // namespace

TEST_F(Picture, MakesTheTilesInViewOnceAndLetsThoseFarBehindGo) {
    ASSERT_TRUE(r);
    land->addChild(std::make_shared<ArtShape>(rectShape(0, 0, 4000, 100, kRed)));
    auto picture = flatten();
    EXPECT_EQ(picture->contentBounds(), land->localBounds());
    const Image first = draw(*picture, {});
    // 300 pixels of the 4002 wide picture: two tiles of 256.
    EXPECT_EQ(grid(*picture).tilesMade(), 2);
    EXPECT_EQ(first.at(150, 50), kRed);
    EXPECT_EQ(first.at(150, 150), kWhite);
    draw(*picture, {});
    EXPECT_EQ(grid(*picture).tilesMade(), 2);
    // Scrolled 3000 pixels on: only the tiles there are made, the first ones given back.
    const Image far = draw(*picture, Matrix::translation(-3000, 0));
    // tilesMade() keeps a running total, 2 + 2, while tilesHeld() counts what is kept now. The
    // view covers about 3000 to 3300, which touches tiles 11 and 12 of 256 pixels.
    EXPECT_EQ(grid(*picture).tilesMade(), 4);
    EXPECT_EQ(grid(*picture).tilesHeld(), 2);
    EXPECT_EQ(far.at(299, 99), kRed);
}

TEST_F(Picture, TilesCoveringNothingHoldNoTexture) {
    ASSERT_TRUE(r);
    land->addChild(std::make_shared<ArtShape>(rectShape(0, 0, 20, 20, kRed)));
    land->addChild(std::make_shared<ArtShape>(rectShape(0, 700, 20, 20, kRed)));
    auto picture = flatten();
    // The view shows y 300 to 500, within the second row of tiles (256 to 512), and the shapes end
    // at 20 and start at 700. The tile counts as made, yet holds nothing.
    draw(*picture, Matrix::translation(0, -300));  // the gap between the two
    EXPECT_EQ(grid(*picture).tilesMade(), 1);
    EXPECT_EQ(grid(*picture).tilesHeld(), 0);
}

TEST_F(Picture, EdgesAreSharpAtTheScaleTheWindowShows) {
    ASSERT_TRUE(r);
    land->addChild(std::make_shared<ArtShape>(rectShape(10, 10, 40, 40, kRed)));
    auto picture = flatten();
    auto sprite = std::make_shared<ArtShape>(rectShape(60, 10, 20, 20, kRed));
    // The 640 by 480 view in a 1920x1080 window: 3 by 2.25 output pixels a unit.
    r->setViewTransform(Matrix::scaling(3, 2.25));
    for (const DisplayObject* o : {static_cast<const DisplayObject*>(picture.get()), static_cast<const DisplayObject*>(sprite.get())}) {
        const Image img = draw(*o, {});
        // The left edges are 10 * 3 = 30 and 60 * 3 = 180. The top edge falls at 22.5, cut to 22,
        // so the checks below use rows 23 and 21 and skip the half-covered one.
        const int left = o == picture.get() ? 30 : 180, top = int(10 * 2.25);
        // Full colour right at the edge, none just outside: nothing resampled.
        EXPECT_EQ(img.at(left, 60), kRed);
        EXPECT_EQ(img.at(left - 1, 60), kWhite);
        EXPECT_EQ(img.at(left + 20, top + 1), kRed);
        EXPECT_EQ(img.at(left + 20, top - 1), kWhite);
    }
}

TEST_F(Picture, ANewScaleShowsTheLastTilesResampledOnceThenItsOwn) {
    ASSERT_TRUE(r);
    land->addChild(std::make_shared<ArtShape>(rectShape(10, 10, 40, 40, kRed)));
    auto picture = flatten();
    draw(*picture, {});
    // Kept as an address, to tell whether later draws use this very grid or another one.
    const TileGrid* before = picture->tiles().current();
    r->setViewTransform(Matrix::scaling(2, 2));
    const Image resized = draw(*picture, {});
    EXPECT_EQ(picture->tiles().current(), before);
    // At the first scale the square ends at 50 and this pixel would be white; doubled, it spans 20
    // to 100. Red here shows the old tiles were stretched.
    EXPECT_EQ(resized.at(60, 60), kRed);  // there, stretched
    draw(*picture, {});
    EXPECT_DOUBLE_EQ(grid(*picture).linear().a, 2.0);
    // Back to the first scale: its tiles were kept.
    r->setViewTransform({});
    draw(*picture, {});
    EXPECT_EQ(picture->tiles().current(), before);
}

TEST_F(Picture, PaintsCodeDrawingAndFadedChildrenButNotText) {
    ASSERT_TRUE(r);
    auto drawn = std::make_shared<Sprite>();
    drawn->graphics().beginFill(0x0000ff);
    drawn->graphics().drawRect(0, 0, 20, 20);
    land->addChild(drawn);
    auto faded = std::make_shared<ArtShape>(rectShape(40, 0, 20, 20, kRed));
    faded->setAlpha(0.5);
    land->addChild(faded);
    auto hidden = std::make_shared<ArtShape>(rectShape(80, 0, 20, 20, kRed));
    hidden->setVisible(false);
    land->addChild(hidden);
    const Image img = draw(*flatten(), {});
    EXPECT_EQ(img.at(10, 10), (Color{0, 0, 255, 255}));
    // Half-transparent red over white leaves green at about 255 * 0.5 = 128 and red at 255.
    EXPECT_NEAR(img.at(50, 10).g, 128, 2);
    EXPECT_EQ(img.at(50, 10).r, 255);
    EXPECT_EQ(img.at(90, 10), kWhite);

    auto text = std::make_shared<TextField>();
    text->setText("words");
    land->addChild(text);
    // One text child is enough for of() to give null for the whole sprite, although the same
    // sprite was flattened just above.
    EXPECT_FALSE(TiledPicture::of(*land));
}

TEST_F(Picture, ALargeShapeOfTheArtIsDrawnInTilesToo) {
    ASSERT_TRUE(r);
    ArtShape wide(rectShape(0, 0, 6000, 50, kRed));
    // Shifted by -5800, the right edge of the 6000 wide shape lands at x 200, between the two
    // pixels checked.
    const Image img = draw(wide, Matrix::translation(-5800, 0));
    EXPECT_EQ(img.at(199, 25), kRed);
    EXPECT_EQ(img.at(201, 25), kWhite);
}
