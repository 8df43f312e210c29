#pragma once
#include <cstdint>

namespace px {

// How much of an area its pixels cover.
enum class Coverage {
    Clear,    // nothing: every alpha 0
    Opaque,   // everything: every alpha 255
    Partial,  // anything else
};

// Turns premultiplied ARGB words (cairo's layout) straight in place, as
// SDL's blending expects them, and tells how much the area covers. The
// stride is in words.
Coverage straightenArgb(std::uint32_t* pixels, int width, int height, int stride);

} // namespace px
