#pragma once
#include <cstdint>

namespace px {

// A straight (not premultiplied) RGBA colour.
struct Color {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    // From a 24-bit 0xRRGGBB value and an alpha of 0..1.
    static Color fromRgb(std::uint32_t rgb, double alpha = 1.0) {
        const double al = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha);
        return {std::uint8_t((rgb >> 16) & 0xFF), std::uint8_t((rgb >> 8) & 0xFF),
                std::uint8_t(rgb & 0xFF), std::uint8_t(al * 255.0 + 0.5)};
    }
    std::uint32_t rgb() const { return (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | b; }
    friend bool operator==(const Color&, const Color&) = default;
};

} // namespace px
