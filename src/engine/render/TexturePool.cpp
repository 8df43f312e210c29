/*
 * Keeps spare tiles with the latest at the back, and counts their bytes so that the total stays
 * within the capacity.
 */
#include "engine/render/TexturePool.h"

#include <algorithm>

namespace px {

TexturePtr TexturePool::take(int width, int height, bool opaque) {
    const auto fits = [&](const TexturePtr& t) {
        return t->width() == width && t->height() == height && t->opaque() == opaque;
    };
    const auto it = std::find_if(spare_.rbegin(), spare_.rend(), fits);
    if (it == spare_.rend()) return nullptr;
    TexturePtr t = std::move(*it);
    // A reverse iterator's base() lies one past its element, hence the std::next.
    spare_.erase(std::next(it).base());
    bytes_ -= bytesOf(*t);
    return t;
}

void TexturePool::give(TexturePtr texture) {
    if (!texture || texture.use_count() > 1 || !texture->raw() || bytes_ + bytesOf(*texture) > capacity_) return;
    // Counted before the move, which leaves texture empty.
    bytes_ += bytesOf(*texture);
    spare_.push_back(std::move(texture));
}

std::vector<std::uint32_t>& TexturePool::scratch(std::size_t words) {
    if (scratch_.size() < words) scratch_.resize(words);
    return scratch_;
}

} // namespace px
