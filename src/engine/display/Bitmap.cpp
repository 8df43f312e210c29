/*
 * Draws shared pixels through a texture that is made on first use and kept until the pixels or the
 * renderer change.
 */
#include "engine/display/Bitmap.h"

#include <SDL.h>

#include "engine/display/RenderContext.h"
#include "engine/render/Renderer.h"

namespace px {

void BitmapData::setImage(Image image) {
    image_ = std::move(image);
    texture_.reset();
    textureRenderer_ = 0;
}

void BitmapData::dispose() { setImage(Image()); }

const TexturePtr& BitmapData::texture(Renderer& renderer) {
    // A texture belongs to the renderer that made it, so another serial, or a lost SDL texture,
    // forces a new one.
    if (texture_ && (textureRenderer_ != renderer.serial() || !texture_->raw())) texture_.reset();
    if (!texture_ && !image_.empty()) {
        texture_ = renderer.createTexture(image_);
        textureRenderer_ = renderer.serial();
    }
    return texture_;
}

Rect Bitmap::contentBounds() const {
    if (!data_ || data_->image().empty()) return {};
    return {0, 0, double(data_->width()), double(data_->height())};
}

void Bitmap::drawContent(RenderContext& ctx, const Matrix& m, double alpha) const {
    if (!data_) return;
    const TexturePtr& tex = data_->texture(ctx.renderer);
    if (!tex || !tex->raw()) return;
    // The scale mode is state of the texture, which bitmaps with different smoothing may share, so
    // it is set before each draw.
    SDL_SetTextureScaleMode(tex->raw(), smoothing_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    ctx.renderer.drawTexture(*tex, m, alpha);
}

} // namespace px
