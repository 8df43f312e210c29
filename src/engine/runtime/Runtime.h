#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Host.h"
#include "engine/render/Image.h"
#include "engine/runtime/EventTranslator.h"
#include "engine/runtime/FramePacer.h"
#include "engine/runtime/RuntimeOptions.h"
#include "engine/runtime/ViewStretch.h"

struct SDL_Window;

namespace px {

class FrameClient;
class Renderer;

// What tests replace; every field left empty takes the real thing.
struct RuntimeServices {
    const Clock* clock = nullptr;         // real time for the pacing
    FramePacer::Sleep sleep;              // how the loop waits for a deadline
    // Opens a checked web address; answers whether it went. By default
    // SDL_OpenURL, and nothing at all in a headless run.
    std::function<bool(const std::string&)> urlOpener;
};

// The window (or headless stand-in) and the frame loop. Each frame, in this
// order: the registered pumps, the SDL events translated and delivered, the
// client's frame(), its render() through the stretched view, present, then a
// wait for the next absolute deadline. SDL's video and event subsystems are
// held for the runtime's life only, so runtimes can be made one after another.
class Runtime final : public Host {
public:
    // Answers none, after one line on stderr, when no window can be opened.
    static std::unique_ptr<Runtime> create(const RuntimeOptions& options, RuntimeServices services = {});
    ~Runtime() override;
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    using PumpId = int;
    // Work run at the start of every frame, on the main loop: sound ends and
    // HTTP answers reach the game here. A pump added by a pump runs from the
    // next frame; removing one (itself included) is safe at any time.
    PumpId addPump(std::function<void()> pump);
    void removePump(PumpId id);

    // Runs frames until the window closes, quit() is called or the frame
    // limit is reached, then writes the last frame if a PNG was asked for.
    // Answers the process exit code: 0, or 1 when the PNG could not be written.
    int run(FrameClient& client);
    // One frame and the wait after it; answers false once the loop has ended
    // (the client has then had AppEvent::Exiting, exactly once).
    bool step(FrameClient& client);

    bool ended() const { return ended_; }
    long framesRun() const { return frames_; }
    // The real time the last step took before its wait for the next frame
    // (pumps, events, the frame, the render, the present): what a frame
    // costs, whatever the pacing.
    double lastFrameSeconds() const { return lastFrameSeconds_; }
    // The last frame as drawn, when a PNG was asked for.
    const Image& lastFrame() const { return lastFrame_; }
    const ViewStretch& stretch() const { return stretch_; }
    const FramePacer& pacer() const { return pacer_; }
    const RuntimeOptions& options() const { return options_; }
    SDL_Window* window() const { return window_; }

    // Host
    double frameRate() const override { return pacer_.frameRate(); }
    void setFrameRate(double fps) override { pacer_.setFrameRate(fps); }
    int screenWidth() const override { return stretch_.outputWidth(); }
    int screenHeight() const override { return stretch_.outputHeight(); }
    bool touchSupported() const override;
    bool openUrl(const std::string& url) override;
    void quit() override { quitRequested_ = true; }
    Renderer* renderer() override { return renderer_.get(); }

private:
    Runtime(const RuntimeOptions& options, RuntimeServices services);
    bool open();
    void refreshStretch();
    void runPumps();
    // Answers false when the window was asked to close.
    bool deliverEvents(FrameClient& client);
    void renderFrame(FrameClient& client);
    bool isLastFrame() const;
    void end(FrameClient& client);
    int writePng() const;

    struct Pump {
        PumpId id;
        std::function<void()> run;
        bool removed = false;
    };

    RuntimeOptions options_;
    RuntimeServices services_;
    SystemClock systemClock_;
    FramePacer pacer_;
    ViewStretch stretch_;
    EventTranslator translator_;
    bool sdlStarted_ = false;
    bool hintsSet_ = false;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<Renderer> renderer_;

    std::vector<Pump> pumps_;
    std::vector<Pump> addedWhilePumping_;
    bool pumping_ = false;
    PumpId nextPumpId_ = 1;

    bool started_ = false;
    bool ended_ = false;
    bool quitRequested_ = false;
    long frames_ = 0;
    double lastFrameSeconds_ = 0;
    Image lastFrame_;
};

} // namespace px
