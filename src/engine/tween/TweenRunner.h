#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/tween/Ease.h"

namespace px {

// Moves numeric properties of objects towards end values over real seconds:
// the camera shake, the music fade. A tween reads its start value when its
// delay has run out, holds its target weakly and dies quietly with it (no
// completion call), and ends exactly at its end value. The frame loop calls
// update() once per frame; tweens never run on their own.
class TweenRunner {
public:
    struct Options {
        double delay = 0;  // seconds after the call before the tween starts
        Ease ease = Ease::Linear;
        std::function<void()> onComplete;  // after the end value is set
    };

    explicit TweenRunner(const Clock& clock) : clock_(clock) {}
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // Tweens the value that get and set reach on target to `value` over `seconds`.
    template <class T>
    void to(const std::shared_ptr<T>& target, std::function<double(const T&)> get,
            std::function<void(T&, double)> set, double value, double seconds, Options options = {}) {
        if (!target || !get || !set) return;
        add(target, target.get(),
            [get = std::move(get)](const void* p) { return get(*static_cast<const T*>(p)); },
            [set = std::move(set)](void* p, double v) { set(*static_cast<T*>(p), v); }, value,
            seconds, std::move(options));
    }

    // The same through a getter and a setter of the target's class.
    template <class T, class R, class A>
    void to(const std::shared_ptr<T>& target, R (T::*get)() const, void (T::*set)(A), double value, double seconds,
            Options options = {}) {
        to<T>(
            target, [get](const T& t) { return static_cast<double>((t.*get)()); },
            [set](T& t, double v) { (t.*set)(static_cast<A>(v)); }, value, seconds, std::move(options));
    }

    // Ends every tween of the target where it stands, without completion calls.
    template <class T>
    void killTweensOf(const std::shared_ptr<T>& target) {
        kill(target.get());
    }

    void update() { update(clock_.now()); }
    void update(double now);

    // Tweens that have not ended yet, waiting ones included.
    std::size_t count() const;

private:
    struct Tween {
        std::weak_ptr<const void> target;
        const void* object = nullptr;
        std::function<double(const void*)> get;
        std::function<void(void*, double)> set;
        double from = 0, to = 0, seconds = 0, startAt = 0;
        bool started = false, dead = false;
        Ease ease = Ease::Linear;
        std::function<void()> onComplete;
    };

    void add(std::weak_ptr<const void> target, const void* object, std::function<double(const void*)> get,
             std::function<void(void*, double)> set, double value, double seconds, Options options);
    void kill(const void* object);

    const Clock& clock_;
    // Boxed, so a setter that adds a tween cannot move the one being updated.
    std::vector<std::unique_ptr<Tween>> tweens_;
    bool updating_ = false;
};

} // namespace px
