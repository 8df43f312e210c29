#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"

namespace px {

// Spare textures of one renderer, for reuse. A level's picture tiles come
// back here when the level goes, so the next level's tiles land in memory
// the process already has: taking fresh pages from the system costs a fault
// each, which on a new level costs more than the drawing.
class TexturePool {
public:
    explicit TexturePool(std::size_t capacityBytes) : capacity_(capacityBytes) {}

    // A spare texture of that size and kind, or none.
    TexturePtr take(int width, int height, bool opaque);
    // Keeps the texture for a later take; a full pool, a texture someone
    // else still holds, or one whose renderer is gone lets it go.
    void give(TexturePtr texture);
    std::size_t bytes() const { return bytes_; }
    // A buffer of at least `words` pixels to rasterise into before the
    // upload, kept for the next picture for the same reason.
    std::vector<std::uint32_t>& scratch(std::size_t words);

private:
    static std::size_t bytesOf(const Texture& t) { return std::size_t(t.width()) * std::size_t(t.height()) * 4; }

    std::vector<TexturePtr> spare_;
    std::vector<std::uint32_t> scratch_;
    std::size_t bytes_ = 0;
    std::size_t capacity_;
};

} // namespace px
