#pragma once
#include <SDL_events.h>

#include <map>
#include <utility>

namespace px {

class FrameClient;
class ViewStretch;

// Turns SDL events into the stage's key, pointer and lifecycle events, in
// the runtime's key codes and view coordinates, and hands them to the client.
class EventTranslator {
public:
    // What the runtime itself must do about an event.
    enum class Outcome { Handled, Ignored, Resized, CloseRequested };

    explicit EventTranslator(const ViewStretch& stretch, bool ignoreFocus = false)
        : stretch_(stretch), ignoreFocus_(ignoreFocus) {}

    Outcome translate(const SDL_Event& event, FrameClient& client);

    // Focus lost or minimised makes the application inactive, focus regained
    // or restored active again; each change is delivered once.
    bool active() const { return active_; }
    // Fingers currently down.
    std::size_t fingersDown() const { return fingers_.size(); }

private:
    Outcome translateKey(const SDL_KeyboardEvent& e, FrameClient& client) const;
    Outcome translateWindow(const SDL_WindowEvent& e, FrameClient& client);
    Outcome translateFinger(const SDL_TouchFingerEvent& e, FrameClient& client);
    Outcome setActive(bool active, FrameClient& client);
    // A small id per finger, the lowest free from 1 (0 is the mouse), held
    // from the finger's down to its up.
    int fingerIdFor(SDL_TouchID device, SDL_FingerID finger);

    const ViewStretch& stretch_;
    bool ignoreFocus_;
    bool active_ = true;
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
};

} // namespace px
