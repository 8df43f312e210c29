#pragma once
#include <functional>

namespace px {

class Clock;

// Paces frames to absolute deadlines: each frame's deadline is the previous
// one plus 1/fps, so a frame that ran late is made up by a shorter wait
// rather than drifting. Past kMaxLagFrames behind (a stall, a debugger), the
// deadlines re-anchor at the present instead of running a burst of catch-up
// frames. Game time does not depend on any of this: the client is called once
// per frame whatever the wait.
class FramePacer {
public:
    using Sleep = std::function<void(double seconds)>;
    static constexpr double kDefaultFrameRate = 30.0;
    static constexpr double kMaxLagFrames = 3.0;

    FramePacer(const Clock& clock, Sleep sleep, double fps = kDefaultFrameRate);

    double frameRate() const { return fps_; }
    // Applies to the next deadline computed. A rate that is not a number,
    // not positive or above 1000 is refused with one line on stderr.
    bool setFrameRate(double fps);

    // Anchors the first deadline at the present.
    void start();
    // Advances the deadline by one frame and sleeps until it; answers the
    // deadline the next frame starts at.
    double waitForNextFrame();

    double deadline() const { return deadline_; }
    // How often the deadlines were given up after a stall.
    int reanchorCount() const { return reanchors_; }

private:
    const Clock& clock_;
    Sleep sleep_;
    double fps_;
    double deadline_ = 0.0;
    int reanchors_ = 0;
};

} // namespace px
