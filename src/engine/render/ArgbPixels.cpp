/*
 * Converts premultiplied ARGB pixels to straight alpha in place and sums up their alpha in the
 * same pass. A second run would brighten partial pixels again.
 */
#include "engine/render/ArgbPixels.h"

#include <algorithm>

namespace px {

Coverage straightenArgb(std::uint32_t* pixels, int width, int height, int stride) {
    bool anyClear = false, anyOpaque = false, anyPartial = false;
    for (int y = 0; y < height; ++y) {
        // The stride counts pixels, not bytes.
        std::uint32_t* row = pixels + std::size_t(y) * std::size_t(stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24;
            if (a == 255) {
                anyOpaque = true;
                continue;
            }
            if (a == 0) {
                anyClear = true;
                continue;
            }
            anyPartial = true;
            // Rounds to nearest: c = 64 at a = 128 gives 16384 / 128 = 128. The clamp keeps a
            // colour above its alpha from spilling into the next channel.
            const auto straight = [a](std::uint32_t c) { return std::min(255u, (c * 255 + a / 2) / a); };
            row[x] = (a << 24) | (straight((p >> 16) & 0xFF) << 16) | (straight((p >> 8) & 0xFF) << 8) |
                     straight(p & 0xFF);
        }
    }
    // Clear and opaque pixels together also count as partial; an empty image is Clear.
    if (anyPartial || (anyClear && anyOpaque)) return Coverage::Partial;
    return anyOpaque ? Coverage::Opaque : Coverage::Clear;
}

} // namespace px
