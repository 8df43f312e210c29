#pragma once
#include <memory>

#include "engine/core/FrameClient.h"

namespace px {
class Host;
class Stage;
} // namespace px

namespace platform {
class AppEvents;
}

namespace app {

// What the frame loop drives: the stage, with the application's key and
// lifecycle events shown to the platform layer first. The platform layer
// may keep a key's default action from happening; the only one the desktop
// has is the device's back key leaving the game.
class EventRelay final : public px::FrameClient {
public:
    EventRelay(std::shared_ptr<px::Stage> stage, platform::AppEvents& events, px::Host* host);

    void key(const px::KeyEvent& e) override;
    void pointer(const px::PointerEvent& e) override;
    void app(px::AppEvent e) override;
    void frame() override;
    void render(px::Renderer& renderer) override;

private:
    std::shared_ptr<px::Stage> stage_;
    platform::AppEvents& events_;
    px::Host* host_;
};

} // namespace app
