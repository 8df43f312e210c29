/*
 * Plays a parsed walkthrough against a PlaySubject and reports how it went. run takes the steps in
 * order: it sets the step's keys, then plays frames until the count is reached or holds finds all
 * conditions met, checking the budgets before each frame. The subject is seen only through
 * holdKeys, frame and observe, and each way out of run releases the keys.
 */
#include "devtools/WalkthroughRunner.h"

#include <cmath>
#include <cstdio>

namespace devtools {

namespace {

// Equality is exact, which suits whole values such as status or checkpoint better than a moving
// position.
bool compare(double a, Walkthrough::Op op, double b) {
    switch (op) {
    case Walkthrough::Op::Less: return a < b;
    case Walkthrough::Op::LessEqual: return a <= b;
    case Walkthrough::Op::Greater: return a > b;
    case Walkthrough::Op::GreaterEqual: return a >= b;
    case Walkthrough::Op::Equal: return a == b;
    case Walkthrough::Op::NotEqual: return a != b;
    }
    return false;
}

std::string describeState(const PlaySubject& s) {
    char buf[256];
    // A value that cannot be read prints as nan, so it is not mistaken for a real 0.
    const auto v = [&](const char* what) { return s.observe(what).value_or(NAN); };
    if (!s.observe("x")) {
        std::snprintf(buf, sizeof buf, "no ball in play, status %.0f", v("status"));
        return buf;
    }
    std::snprintf(buf, sizeof buf, "ball at x %.1f y %.1f moving %.2f %.2f m/s, checkpoint %.0f, status %.0f",
                  v("x"), v("y"), v("vx"), v("vy"), v("checkpoint"), v("status"));
    std::string state = buf;
    if (s.observe("boss.x")) {
        std::snprintf(buf, sizeof buf, "; boss at x %.1f y %.1f, health %.0f, mood %.0f, conduct %.0f", v("boss.x"),
                      v("boss.y"), v("boss.health"), v("boss.mood"), v("boss.conduct"));
        state += buf;
    }
    return state;
}

std::string at(const Walkthrough::Step& step) { return "line " + std::to_string(step.line) + " (" + step.keysText + ")"; }

} // namespace

bool WalkthroughRunner::holds(const std::vector<Walkthrough::Condition>& conditions, const PlaySubject& subject,
                              std::string& failed) {
    for (const Walkthrough::Condition& c : conditions) {
        const std::optional<double> v = subject.observe(c.what);
        if (!v || !compare(*v, c.op, c.value)) {
            // `failed` is written only on failure and carries either the condition as written or
            // the observable that had no value; run quotes it in its message.
            failed = v ? c.text : "nothing to observe as \"" + c.what + "\"";
            return false;
        }
    }
    return true;
}

WalkthroughResult WalkthroughRunner::run(const Walkthrough& wt, PlaySubject& subject, const FrameHook& hook) {
    WalkthroughResult result;
    const auto oneFrame = [&](const Walkthrough::Step& step) {
        subject.frame();
        ++result.frames;
        if (hook) hook(result.frames, step);
    };
    for (const Walkthrough::Step& step : wt.steps) {
        subject.holdKeys(step.keys);
        if (step.forFrames > 0) {
            for (int i = 0; i < step.forFrames; ++i) {
                // Tested before the frame, so the budget is never exceeded: with 90 of 100 frames
                // used, "for 20" plays 10 more and then fails.
                if (result.frames >= wt.budget) {
                    result.message = at(step) + ": the budget of " + std::to_string(wt.budget) + " frames ran out";
                    subject.holdKeys({});
                    return result;
                }
                oneFrame(step);
            }
            continue;
        }
        // Without a "within" the whole budget stands in, and the check on result.frames does the
        // real limiting.
        const int limit = step.within > 0 ? step.within : wt.budget;
        int frames = 0;
        std::string failed;
        // The conditions are read before the first frame, so a step that is already satisfied
        // takes none, and one met on its last allowed frame still passes.
        while (!holds(step.until, subject, failed)) {
            if (frames >= limit || result.frames >= wt.budget) {
                // Tells which limit to name; if both run out on the same frame, the step's own is
                // reported.
                const bool own = frames >= limit && step.within > 0;
                result.message = at(step) + ": \"" + failed + "\" did not come " +
                                 (own ? "within " + std::to_string(limit) + " frames"
                                      : "within the budget of " + std::to_string(wt.budget) + " frames") +
                                 "; " + describeState(subject);
                subject.holdKeys({});
                return result;
            }
            oneFrame(step);
            ++frames;
        }
    }
    subject.holdKeys({});
    result.ok = true;
    result.message = "played in " + std::to_string(result.frames) + " frames; " + describeState(subject);
    return result;
}

} // namespace devtools
