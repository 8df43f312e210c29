#include "engine/runtime/FramePacer.h"

#include <cmath>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace px {

namespace {
bool validRate(double fps) { return std::isfinite(fps) && fps > 0.0 && fps <= 1000.0; }
} // namespace

FramePacer::FramePacer(const Clock& clock, Sleep sleep, double fps)
    : clock_(clock), sleep_(std::move(sleep)), fps_(validRate(fps) ? fps : kDefaultFrameRate) {}

bool FramePacer::setFrameRate(double fps) {
    if (!validRate(fps)) {
        logError("frame rate " + std::to_string(fps) + " refused; keeping " + std::to_string(fps_));
        return false;
    }
    fps_ = fps;
    return true;
}

void FramePacer::start() { deadline_ = clock_.now(); }

double FramePacer::waitForNextFrame() {
    const double interval = 1.0 / fps_;
    deadline_ += interval;
    double now = clock_.now();
    if (now - deadline_ > kMaxLagFrames * interval) {
        deadline_ = now;
        ++reanchors_;
        return deadline_;
    }
    // A sleep may wake early (millisecond timers); a few more short naps
    // finish the wait, and a sleep that never advances the clock cannot hang us.
    for (int attempt = 0; attempt < 4 && now < deadline_; ++attempt) {
        if (sleep_) sleep_(deadline_ - now);
        now = clock_.now();
    }
    return deadline_;
}

} // namespace px
