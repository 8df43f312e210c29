/*
 * Checks the path of tile pixels from premultiplied words to the screen: straightening in place,
 * uploading to a tile texture, copying to whole pixels, and reuse through a pool. The
 * straightening tests work on plain memory, while the tile tests draw on an offscreen renderer and
 * read the result back. The pool tests follow who still holds a texture, since that decides
 * whether it may be reused.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/ArgbPixels.h"
#include "engine/render/Renderer.h"

using namespace px;

namespace {

struct StraightenCase {
    const char* what;
    std::vector<std::uint32_t> in;
    std::vector<std::uint32_t> out;
    Coverage coverage;
};

// Unpacks a word with alpha in its top byte into Color's red, green, blue, alpha order; the casts
// drop the higher bits. 0x80FF0000 becomes 255, 0, 0, 128.
Color argb(std::uint32_t p) {
    return {std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p), std::uint8_t(p >> 24)};
}

} // namespace

TEST(StraightenArgb, TurnsPremultipliedWordsStraightAndTellsTheCoverage) {
    // Each channel becomes channel * 255 / alpha, so 0x40 at alpha 0x40 gives 0xFF. In the last
    // case 255 * 255 / 16 is over 4000 and has to be held at 255 before it is packed, or it would
    // spill into its neighbours.
    const StraightenCase cases[] = {
        {"clear", {0, 0}, {0, 0}, Coverage::Clear},
        {"opaque", {0xFF102030, 0xFFFFFFFF}, {0xFF102030, 0xFFFFFFFF}, Coverage::Opaque},
        {"clear and opaque", {0, 0xFF102030}, {0, 0xFF102030}, Coverage::Partial},
        // Half-covered white is 0x80 in every channel premultiplied.
        {"half white", {0x80808080, 0xFF000000}, {0x80FFFFFF, 0xFF000000}, Coverage::Partial},
        {"a quarter of red", {0x40400000}, {0x40FF0000}, Coverage::Partial},
        // Cairo never writes a channel above alpha; a wrong one stays in range.
        {"channel above alpha", {0x10FF0000}, {0x10FF0000}, Coverage::Partial},
    };
    for (const auto& c : cases) {
        // Straightening overwrites its input, so it works on a copy and leaves the table as it is.
        std::vector<std::uint32_t> px = c.in;
        EXPECT_EQ(straightenArgb(px.data(), int(px.size()), 1, int(px.size())), c.coverage) << c.what;
        EXPECT_EQ(px, c.out) << c.what;
    }
}

TEST(StraightenArgb, ReadsOnlyTheAreaOfEachRow) {
    // Two rows of 2 pixels in rows of 3 words: the third word is not the area's.
    std::vector<std::uint32_t> px = {0xFF000000, 0xFF000000, 0x80808080, 0xFF000000, 0xFF000000, 0};
    // Had the half-covered third word been counted, the answer would be Partial. The last argument
    // is the row length in words, not bytes.
    EXPECT_EQ(straightenArgb(px.data(), 2, 2, 3), Coverage::Opaque);
    EXPECT_EQ(px[2], 0x80808080u);
}

struct Tiles : ::testing::Test {
    std::unique_ptr<Renderer> r = Renderer::offscreen(64, 48);

    // Makes a 16 by 16 tile of one straight pixel value, or returns null when the tile can't be
    // created. Unlike the row length of straightenArgb, the pitch passed to updateTile is in
    // bytes.
    TexturePtr tileOf(std::uint32_t pixel, bool opaque) {
        std::vector<std::uint32_t> px(16 * 16, pixel);
        TexturePtr t = r->createTile(16, 16, opaque);
        if (t) r->updateTile(*t, px.data(), 16 * 4);
        return t;
    }
};

TEST_F(Tiles, CopyUnscaledToWholePixelsOutsideTheViewTransform) {
    ASSERT_TRUE(r);
    r->setViewTransform(Matrix::scaling(3, 3));
    r->clear({255, 255, 255, 255});
    TexturePtr t = tileOf(0xFFFF0000, true);
    ASSERT_TRUE(t);
    // The 10 by 6 area placed at 5, 7 covers x 5 to 14 and y 7 to 12. The pixels checked below are
    // its first and last corners and the neighbours just beyond; with the view transform applied
    // they would land elsewhere.
    r->copyTexture(*t, {0, 0, 10, 6}, 5, 7);
    const Image img = r->readPixels();
    EXPECT_EQ(argb(0xFFFF0000), img.at(5, 7));
    EXPECT_EQ(argb(0xFFFF0000), img.at(14, 12));
    EXPECT_EQ((Color{255, 255, 255, 255}), img.at(15, 12));
    EXPECT_EQ((Color{255, 255, 255, 255}), img.at(14, 13));
    EXPECT_EQ((Color{255, 255, 255, 255}), img.at(4, 7));
}

TEST_F(Tiles, OpaqueOnesReplaceWhatIsBelowAndFadeWhenAsked) {
    ASSERT_TRUE(r);
    r->clear({0, 0, 255, 255});
    TexturePtr opaque = tileOf(0xFFFF0000, true);
    TexturePtr seeThrough = tileOf(0x80FF0000, false);  // straight: red at half alpha
    ASSERT_TRUE(opaque && seeThrough);
    EXPECT_TRUE(opaque->opaque());
    r->copyTexture(*opaque, {0, 0, 8, 8}, 0, 0);
    // Half of red over blue gives 127.5 in both channels, the same as the half-transparent tile
    // drawn unfaded next to it.
    r->copyTexture(*opaque, {0, 0, 8, 8}, 10, 0, 0.5);
    r->copyTexture(*seeThrough, {0, 0, 8, 8}, 20, 0);
    // Faded once drawn faded: the opaque tile is whole again.
    r->copyTexture(*opaque, {0, 0, 8, 8}, 30, 0);
    const Image img = r->readPixels();
    EXPECT_EQ((Color{255, 0, 0, 255}), img.at(4, 4));
    EXPECT_NEAR(img.at(14, 4).r, 128, 2);
    EXPECT_NEAR(img.at(14, 4).b, 127, 2);
    EXPECT_NEAR(img.at(24, 4).r, 128, 2);
    EXPECT_NEAR(img.at(24, 4).b, 127, 2);
    EXPECT_EQ((Color{255, 0, 0, 255}), img.at(34, 4));
}

TEST_F(Tiles, DroppedOnesAreReusedByTheNextOfTheirSizeAndKind) {
    ASSERT_TRUE(r);
    auto pool = r->tilePool().lock();
    ASSERT_TRUE(pool);
    TexturePtr t = r->createTile(16, 16, false);
    // The raw handle is kept just to recognise the same SDL texture when the pool hands it out
    // again.
    SDL_Texture* raw = t->raw();
    TexturePtr held = t;
    pool->give(t);  // still held elsewhere: not taken
    EXPECT_EQ(pool->bytes(), 0u);
    held.reset();
    // With the second reference gone, moving the pointer leaves the pool as sole owner, so it may
    // keep the tile.
    pool->give(std::move(t));
    EXPECT_EQ(pool->bytes(), 16u * 16 * 4);
    EXPECT_FALSE(r->createTile(16, 16, true)->raw() == raw);  // another kind
    // Taking the tile out also takes its 1024 bytes off the pool's count.
    EXPECT_EQ(r->createTile(16, 16, false)->raw(), raw);
    EXPECT_EQ(pool->bytes(), 0u);
}

TEST(TexturePool, KeepsNoMoreThanItsCapacityNorTexturesOfAGoneRenderer) {
    TexturePool pool(2 * 16 * 16 * 4);
    auto r = Renderer::offscreen(8, 8);
    ASSERT_TRUE(r);
    for (int i = 0; i < 3; ++i) pool.give(r->createTile(16, 16, false));
    // There is room for two tiles of 1024 bytes, so three given tiles still count as 2048 bytes.
    EXPECT_EQ(pool.bytes(), 2u * 16 * 16 * 4);
    TexturePtr orphan = r->createTile(8, 8, false);
    // SDL destroys a renderer's textures along with it, so the orphan's handle is dead by now. The
    // second pool has plenty of room, which leaves the missing renderer as the reason to turn it
    // away.
    r.reset();
    TexturePool other(1 << 20);
    other.give(std::move(orphan));
    EXPECT_EQ(other.bytes(), 0u);
}
