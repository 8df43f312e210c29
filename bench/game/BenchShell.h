#pragma once
// The application on a headless stage for the game's benchmarks: the game's
// own art, the application object saving into a scratch folder, no sound
// card. Its host is either a bare software renderer of 640 by 480 (for what
// draws nothing) or the real runtime with a headless window of a given size,
// whose step() is the game loop's frame: pumps, events, the stage's tick, the
// render through the stretched view, present.
#include <memory>
#include <string>

#include "engine/art/ArtLibrary.h"
#include "engine/core/Clock.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/HeadlessHost.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/TweenRunner.h"

namespace bench {

class Shell {
public:
    // windowWidth 0: the offscreen host; otherwise a headless runtime window.
    explicit Shell(int windowWidth = 0, int windowHeight = 0);
    ~Shell();
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    // One frame as the game loop runs it: through the runtime when there is
    // one (game time and real time advance by 1/30 s), else the stage's tick.
    void frame();
    // The stage's tick alone, without the render.
    void tick();

    px::Runtime* runtime() const { return runtime_.get(); }
    px::Host& host() { return runtime_ ? static_cast<px::Host&>(*runtime_) : offscreen_; }
    const std::shared_ptr<px::Stage>& stage() const { return stage_; }

    // What play says on stderr (the level after the last one built is not
    // part of the game yet) stays out of the report.
    px::LogCapture quiet;

private:
    px::ArtLibrary art_;
    px::HeadlessHost offscreen_{px::HeadlessHost::Drawing::Offscreen};
    std::unique_ptr<px::Runtime> runtime_;
    px::ManualClock clock_;
    px::TweenRunner tweens_{clock_};
    std::string data_;
    std::shared_ptr<px::Stage> stage_ = px::Stage::create();
    std::shared_ptr<px::Container> root_ = std::make_shared<px::Container>();
};

} // namespace bench
