#include "engine/art/TiledPicture.h"

namespace px {

std::shared_ptr<TiledPicture> TiledPicture::of(const DisplayObject& source) {
    auto picture = FlatPicture::of(source);
    if (!picture) return nullptr;
    return std::make_shared<TiledPicture>(std::move(picture), source.localBounds());
}

void TiledPicture::drawContent(RenderContext& ctx, const Matrix& m, double alpha) const { tiles_.draw(ctx, m, alpha); }

} // namespace px
