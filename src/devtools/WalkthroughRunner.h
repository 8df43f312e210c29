#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "devtools/Walkthrough.h"

namespace devtools {

// What a walkthrough plays through: keys to hold, one frame at a time, and
// the values its conditions read.
class PlaySubject {
public:
    virtual ~PlaySubject() = default;
    // Holds exactly these keys from now on: presses the new ones, releases
    // the others.
    virtual void holdKeys(const std::vector<int>& codes) = 0;
    // One frame of play.
    virtual void frame() = 0;
    // The value of an observable, none when there is nothing to read (a
    // child the level lacks, no ball).
    virtual std::optional<double> observe(const std::string& what) const = 0;
};

struct WalkthroughResult {
    bool ok = false;
    std::string message;  // why it failed, or a summary
    int frames = 0;       // frames played
};

// Plays the steps in order within their budgets.
class WalkthroughRunner {
public:
    // Called after every frame with the frame number (from 1) and its step.
    using FrameHook = std::function<void(int frame, const Walkthrough::Step& step)>;

    static WalkthroughResult run(const Walkthrough& walkthrough, PlaySubject& subject, const FrameHook& hook = {});
    // Whether every condition holds; `failed` names the first that does not.
    static bool holds(const std::vector<Walkthrough::Condition>& conditions, const PlaySubject& subject,
                      std::string& failed);
};

} // namespace devtools
