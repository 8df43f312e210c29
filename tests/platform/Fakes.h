#pragma once
// Stand-ins for what the running program lends the platform layer.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ext/ExtensionContext.h"
#include "platform/helper/AlertPresenter.h"
#include "platform/util/ExtensionGetter.h"

namespace fakes {

struct Call {
    std::string name;
    std::vector<platform::ExtensionValue> args;
};

// A native extension that records its calls, answers what the test set per
// call name, and holds status events until the test lets the loop turn.
class FakeExtension : public platform::ExtensionContext {
public:
    explicit FakeExtension(std::string id) : id(std::move(id)) {}

    platform::ExtensionValue call(const std::string& name, const std::vector<platform::ExtensionValue>& args) override {
        calls.push_back({name, args});
        if (journal) journal->push_back(id + " " + name);
        if (const auto during = reportsDuring.find(name); during != reportsDuring.end())
            for (const auto& e : during->second) deliverStatus(e);
        const auto it = answers.find(name);
        return it == answers.end() ? platform::ExtensionValue{} : it->second;
    }

    void queueStatus(const std::string& code, const std::string& level) { queued.push_back({code, level}); }
    // One later turn of the loop: delivers what was queued before it.
    void deliverQueued() {
        std::deque<platform::StatusEvent> now;
        now.swap(queued);
        for (const auto& e : now) deliverStatus(e);
    }

    std::vector<Call> callsNamed(const std::string& name) const {
        std::vector<Call> out;
        for (const Call& c : calls)
            if (c.name == name) out.push_back(c);
        return out;
    }

    std::string id;
    std::vector<Call> calls;
    std::map<std::string, platform::ExtensionValue> answers;
    std::deque<platform::StatusEvent> queued;
    // Status events reported inside a call, before it answers, as some
    // networks do.
    std::map<std::string, std::vector<platform::StatusEvent>> reportsDuring;
    // Where "<id> <call>" goes as well, to see the order across extensions.
    std::vector<std::string>* journal = nullptr;
};

// The extensions a fake device has, by id; it records what was asked for.
struct FakeDevice {
    std::map<std::string, std::shared_ptr<FakeExtension>> extensions;
    std::vector<std::string> asked;
    std::vector<std::string> journal;  // every call of every extension, in order

    std::shared_ptr<FakeExtension> add(const std::string& id) {
        auto e = std::make_shared<FakeExtension>(id);
        e->journal = &journal;
        extensions[id] = e;
        return e;
    }
    platform::ExtensionProvider provider() {
        return [this](const std::string& id) -> std::shared_ptr<platform::ExtensionContext> {
            asked.push_back(id);
            const auto it = extensions.find(id);
            return it == extensions.end() ? nullptr : it->second;
        };
    }
};

// A desktop dialog the test answers: it records each alert and holds its
// choice until choose(); or it declines to show anything, like a headless
// desktop.
class FakeAlertPresenter : public platform::AlertPresenter {
public:
    bool present(const platform::AlertRequest& alert, std::function<void(int)> chosen) override {
        shown.push_back(alert);
        if (!canShow) return false;
        pending = std::move(chosen);
        return true;
    }
    void choose(int button) {
        auto c = std::move(pending);
        pending = nullptr;
        if (c) c(button);
    }

    bool canShow = true;
    std::vector<platform::AlertRequest> shown;
    std::function<void(int)> pending;
};

} // namespace fakes
