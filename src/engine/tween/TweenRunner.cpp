/*
 * Queues tweens in add and steps them in update, which computes each value from the time elapsed
 * since the tween's start. Ended and killed tweens are first only marked dead; the list is swept
 * when no loop is walking it, because setters may call back into the runner.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <cmath>

namespace px {

void TweenRunner::add(std::weak_ptr<const void> target, const void* object, std::function<double(const void*)> get,
                      std::function<void(void*, double)> set, double value, double seconds, Options options) {
    auto t = std::make_unique<Tween>();
    t->target = std::move(target);
    t->object = object;
    t->get = std::move(get);
    t->set = std::move(set);
    t->to = value;
    // A zero, negative or non-finite duration becomes 0, which update treats as finished on its
    // first step.
    t->seconds = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    const double delay = std::isfinite(options.delay) && options.delay > 0 ? options.delay : 0;
    t->startAt = clock_.now() + delay;
    t->ease = options.ease;
    t->onComplete = std::move(options.onComplete);
    tweens_.push_back(std::move(t));
}

// During an update this only marks: erasing would shift the indexes and could destroy the setter
// that is running.
void TweenRunner::kill(const void* object) {
    if (!object) return;
    for (auto& t : tweens_)
        if (t->object == object) t->dead = true;
    if (!updating_)
        std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return t->dead; });
}

void TweenRunner::update(double now) {
    if (updating_) return;  // a completion call that updates again
    updating_ = true;
    std::vector<std::function<void()>> completed;
    const std::size_t count = tweens_.size();  // tweens added meanwhile start next time
    for (std::size_t i = 0; i < count; ++i) {
        Tween* t = tweens_[i].get();
        if (t->dead || now < t->startAt) continue;
        auto target = t->target.lock();
        if (!target) {
            t->dead = true;
            continue;
        }
        void* object = const_cast<void*>(t->object);
        if (!t->started) {
            t->from = t->get(object);
            t->started = true;
        }
        // Linear from 0 to 10 over 2 s, started at 5: at now 6, f is 0.5 and the value 5.
        const double f = t->seconds > 0 ? (now - t->startAt) / t->seconds : 1;
        const bool done = f >= 1;
        t->set(object, done ? t->to : t->from + (t->to - t->from) * easeFraction(t->ease, f));
        // A setter may have killed its own tween, which then gets no completion call.
        if (done && !t->dead) {
            t->dead = true;
            if (t->onComplete) completed.push_back(std::move(t->onComplete));
        }
    }
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return t->dead; });
    updating_ = false;
    for (auto& call : completed) call();
}

std::size_t TweenRunner::count() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const std::unique_ptr<Tween>& t) { return !t->dead; }));
}

} // namespace px
