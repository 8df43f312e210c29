#pragma once

namespace px {

class Renderer;

// What a draw of the display tree needs besides the transform: the renderer,
// and how many screen pixels one view pixel covers, so art rasterised on
// demand can pick a sharp enough resolution.
struct RenderContext {
    Renderer& renderer;
    double pixelScale = 1.0;
};

} // namespace px
