#pragma once
#include <cstdint>
#include <memory>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace px {

class Renderer;

// Pixels shared by bitmaps, with the texture made from them on the renderer
// that draws them (made on first use, again for another renderer).
class BitmapData {
public:
    explicit BitmapData(Image image) : image_(std::move(image)) {}
    static std::shared_ptr<BitmapData> from(Image image) { return std::make_shared<BitmapData>(std::move(image)); }

    int width() const { return image_.width; }
    int height() const { return image_.height; }
    const Image& image() const { return image_; }
    // Replaces the pixels; the texture is made again on next use.
    void setImage(Image image);
    // Frees the pixels and the texture (what a dropped snapshot does).
    void dispose();

    // None for empty pixels or when the renderer cannot make the texture.
    const TexturePtr& texture(Renderer& renderer);

private:
    Image image_;
    TexturePtr texture_;
    std::uint64_t textureRenderer_ = 0;
};

using BitmapDataPtr = std::shared_ptr<BitmapData>;

} // namespace px
