#pragma once
#include <memory>

struct SDL_Texture;

namespace px {

// A picture on the renderer. Owned through shared pointers: art caches and
// display objects share one texture per rasterised frame.
class Texture {
public:
    Texture(SDL_Texture* raw, int width, int height) : raw_(raw), width_(width), height_(height) {}
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    SDL_Texture* raw() const { return raw_; }

private:
    SDL_Texture* raw_;
    int width_;
    int height_;
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace px
