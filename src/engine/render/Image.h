#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Color.h"

namespace px {

// Pixels on the CPU: straight RGBA, rows top to bottom, no padding.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4

    Image() = default;
    Image(int w, int h, Color fill = {0, 0, 0, 0});

    bool empty() const { return width <= 0 || height <= 0; }
    Color at(int x, int y) const;
    void set(int x, int y, Color c);

    // From cairo's premultiplied native-endian ARGB32 rows.
    static Image fromPremultipliedArgb(const std::uint8_t* data, int w, int h, int stride);
    // Treats the pixels as premultiplied and turns them straight (render targets
    // drawn onto a transparent ground come out premultiplied).
    void unpremultiply();
    // A blur of the given radius in pixels (three box passes, close to a Gaussian).
    void blur(int radiusX, int radiusY);
};

// PNG files through SDL_image. Both answer false and log one line on failure.
bool savePng(const Image& image, const std::string& path);
bool loadPng(const std::string& path, Image& out);

} // namespace px
