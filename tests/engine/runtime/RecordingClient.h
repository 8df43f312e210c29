/*
 * Stands in for a game in tests: every callback appends to one shared log, so the order between
 * input, app, frame and render calls can be compared as a single list. The key, pointer and app
 * callbacks also keep the whole event, for tests that need its values.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/FrameClient.h"

// A frame client that writes down what reached it, in order, as short words
// ("key 37 down", "pointer down 320,240 #0", "app deactivate", "frame", "render").
class RecordingClient : public px::FrameClient {
public:
    std::vector<std::string> log;
    std::vector<px::KeyEvent> keys;
    std::vector<px::PointerEvent> pointers;
    std::vector<px::AppEvent> apps;
    // Optional hooks, run after the word is logged, so whatever a hook appends to the log comes
    // after "frame" or "render". An empty hook is skipped.
    std::function<void()> onFrame;
    std::function<void(px::Renderer&)> onRender;

    void key(const px::KeyEvent& e) override {
        keys.push_back(e);
        log.push_back("key " + std::to_string(e.keyCode) + (e.down ? " down" : " up") + (e.repeat ? " repeat" : ""));
    }
    void pointer(const px::PointerEvent& e) override {
        pointers.push_back(e);
        const char* type = e.type == px::PointerEvent::Type::Down ? "down"
                         : e.type == px::PointerEvent::Type::Up   ? "up"
                                                                  : "move";
        log.push_back(std::string("pointer ") + type);
    }
    void app(px::AppEvent e) override {
        apps.push_back(e);
        log.push_back(e == px::AppEvent::Activate     ? "app activate"
                      : e == px::AppEvent::Deactivate ? "app deactivate"
                                                      : "app exiting");
    }
    void frame() override {
        log.push_back("frame");
        if (onFrame) onFrame();
    }
    void render(px::Renderer& r) override {
        log.push_back("render");
        if (onRender) onRender(r);
    }
};
