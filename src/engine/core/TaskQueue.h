#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace px {

// Work handed from other threads (the audio thread, HTTP workers) to the main
// loop. post() may be called from any thread; drain() runs on the main loop
// and calls every task posted before it started, in order. A task posted by a
// task runs on the next drain.
class TaskQueue {
public:
    void post(std::function<void()> task) {
        std::lock_guard<std::mutex> lock(mutex_);
        tasks_.push_back(std::move(task));
    }

    // Answers how many tasks ran.
    std::size_t drain() {
        std::vector<std::function<void()>> now;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            now.swap(tasks_);
        }
        for (auto& t : now) t();
        return now.size();
    }

    bool empty() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return tasks_.empty();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
};

} // namespace px
