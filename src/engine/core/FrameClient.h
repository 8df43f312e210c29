#pragma once
#include "engine/core/InputEvents.h"

namespace px {

class Renderer;

// What the frame loop drives: the scene (the display runtime's stage).
// Each frame the loop first runs the services' pumps (sound ends, HTTP
// answers), then hands over the input events that arrived, then calls
// frame() once and render() once.
class FrameClient {
public:
    virtual ~FrameClient() = default;
    virtual void key(const KeyEvent& e) = 0;
    virtual void pointer(const PointerEvent& e) = 0;
    virtual void app(AppEvent e) = 0;
    // Advances the scene by one frame.
    virtual void frame() = 0;
    // Draws the scene in view coordinates (640 by 480); the renderer's view
    // transform stretches it to the window.
    virtual void render(Renderer& renderer) = 0;
};

} // namespace px
