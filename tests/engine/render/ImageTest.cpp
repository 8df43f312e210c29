/*
 * Checks how Image turns premultiplied pixels into straight RGBA bytes, and what a newly made
 * image holds. Test pixels are packed as 32-bit words, and the expected channels are recomputed
 * here with their own rounding, so a change of rounding in the conversion shows up as a failure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/render/Image.h"

using namespace px;

namespace {

// Cairo's ARGB32 pixel as it lies in memory on this machine.
std::uint32_t argb(int a, int r, int g, int b) {
    // The casts come before the shifts because an int alpha of 128 or more would overflow when
    // shifted left by 24.
    return (std::uint32_t(a) << 24) | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | std::uint32_t(b);
}

// Straight from premultiplied, rounded to nearest, held at 255.
int straight(int c, int a) { return a == 0 || a == 255 ? c : std::min(255, (c * 255 + a / 2) / a); }

} // namespace

TEST(Image, FromPremultipliedArgbTurnsEveryAlphaAndChannelStraight) {
    // One row per alpha, every premultiplied channel value up to it across.
    const int w = 256, h = 256, stride = w * 4 + 12;  // cairo rows may be padded
    // The filler also stays in the 12 padding bytes of each row, so a conversion that ignored the
    // stride would read it as pixels.
    std::vector<std::uint8_t> data(std::size_t(stride) * h, 0xAB);
    for (int a = 0; a < h; ++a)
        for (int x = 0; x < w; ++x) {
            const int c = a == 0 ? 0 : x % (a + 1);
            // For alpha 100 and c 20 the channels are 20, 39 and 80: none above alpha, as
            // premultiplied values must be, and all different, so swapped channels are noticed.
            const std::uint32_t p = argb(a, c, (c * 7) % (a + 1), a - c);
            std::memcpy(&data[std::size_t(a) * stride + std::size_t(x) * 4], &p, 4);
        }
    const Image img = Image::fromPremultipliedArgb(data.data(), w, h, stride);
    ASSERT_EQ(img.width, w);
    ASSERT_EQ(img.height, h);
    ASSERT_EQ(img.rgba.size(), std::size_t(w) * h * 4);
    for (int a = 0; a < h; ++a)
        for (int x = 0; x < w; ++x) {
            const int c = a == 0 ? 0 : x % (a + 1);
            const Color got = img.at(x, a);
            ASSERT_EQ(got.a, a) << "x " << x;
            ASSERT_EQ(got.r, straight(c, a)) << "x " << x << " a " << a;
            ASSERT_EQ(got.g, straight((c * 7) % (a + 1), a)) << "x " << x << " a " << a;
            ASSERT_EQ(got.b, straight(a - c, a)) << "x " << x << " a " << a;
        }
}

TEST(Image, FromPremultipliedArgbKeepsOpaqueAndTransparentPixelsAsTheyAre) {
    const std::uint32_t pixels[3] = {argb(255, 10, 20, 30), argb(0, 0, 0, 0), argb(0, 40, 50, 60)};
    const Image img = Image::fromPremultipliedArgb(reinterpret_cast<const std::uint8_t*>(pixels), 3, 1, 12);
    EXPECT_EQ(img.at(0, 0), (Color{10, 20, 30, 255}));
    EXPECT_EQ(img.at(1, 0), (Color{0, 0, 0, 0}));
    EXPECT_EQ(img.at(2, 0), (Color{40, 50, 60, 0}));  // not premultiplied, but left alone
}

TEST(Image, NewImagesTakeTheirFill) {
    const Image clear(3, 2);
    EXPECT_EQ(clear.rgba, std::vector<std::uint8_t>(24, 0));
    const Image red(2, 2, {200, 0, 0, 255});
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) EXPECT_EQ(red.at(x, y), (Color{200, 0, 0, 255}));
    // A zero or negative width gives an image without pixels; -1 must not wrap into a huge size.
    EXPECT_TRUE(Image(0, 5).empty());
    EXPECT_TRUE(Image(-1, 5).rgba.empty());
}
