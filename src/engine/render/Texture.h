#pragma once
#include <cstdint>
#include <memory>

struct SDL_Texture;

namespace px {

// A picture on the renderer. Owned through shared pointers: art caches and
// display objects share one texture per rasterised frame.
// SDL frees every texture of a renderer along with the renderer, so a
// texture remembers its renderer's lifetime and never touches SDL after it.
class Texture {
public:
    Texture(SDL_Texture* raw, int width, int height, std::weak_ptr<void> rendererAlive = {},
            std::uint64_t rendererSerial = 0)
        : raw_(raw), width_(width), height_(height), rendererAlive_(std::move(rendererAlive)),
          rendererSerial_(rendererSerial) {}
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // None once the renderer that made the texture is gone.
    SDL_Texture* raw() const { return rendererAlive_.expired() ? nullptr : raw_; }
    // The serial of the renderer that made it (Renderer::serial()).
    std::uint64_t rendererSerial() const { return rendererSerial_; }
    // Every pixel fully covered: drawn without blending at full alpha.
    bool opaque() const { return opaque_; }
    void setOpaque(bool v) { opaque_ = v; }

private:
    SDL_Texture* raw_;
    int width_;
    int height_;
    std::weak_ptr<void> rendererAlive_;
    std::uint64_t rendererSerial_;
    bool opaque_ = false;
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace px
