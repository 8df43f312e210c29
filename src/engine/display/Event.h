#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Geometry.h"

namespace px {

class DisplayObject;

enum class EventType {
    EnterFrame,        // once per tick, to objects on the stage (see Stage)
    Added,             // the object got a parent (bubbles)
    Removed,           // the object lost its parent (bubbles)
    AddedToStage,      // the object joined the stage, with its whole subtree
    RemovedFromStage,  // the object is leaving the stage, with its whole subtree (stage() still answers)
    Click,             // pointer pressed and released over the same object (bubbles)
    MouseDown,         // (bubbles)
    MouseUp,           // (bubbles)
    MouseMove,         // (bubbles)
    MouseOver,         // the pointer entered the target or one of its children (bubbles)
    MouseOut,          // the pointer left the target or one of its children (bubbles)
    RollOver,          // the pointer entered the object's whole subtree (no bubbling)
    RollOut,           // the pointer left the object's whole subtree (no bubbling)
    TouchBegin,        // a finger touched (bubbles); touchPointId tells which
    TouchMove,         // (bubbles)
    TouchEnd,          // a finger lifted (bubbles)
    KeyDown,           // on the stage only
    KeyUp,             // on the stage only
    Activate,          // the application came to the foreground (stage only)
    Deactivate,        // the application went to the background (stage only)
    Exiting,           // the application is about to end (stage only)
};

const char* eventTypeName(EventType type);
bool eventTypeBubbles(EventType type);

// One event on its way through the display tree. The objects it names are
// held for the whole dispatch, so handlers may remove or replace them.
struct Event {
    explicit Event(EventType t) : type(t), bubbles(eventTypeBubbles(t)) {}

    EventType type;
    bool bubbles;
    std::shared_ptr<DisplayObject> target;         // where the event happened
    std::shared_ptr<DisplayObject> currentTarget;  // whose listener runs now
    std::shared_ptr<DisplayObject> relatedObject;  // over/out: the object on the other side

    Point stagePoint;         // pointer events: in stage (view) coordinates
    int touchPointId = 0;     // touch events: the finger; 0 for the mouse
    bool primaryTouch = false;
    int keyCode = 0;          // key events
    bool repeat = false;      // key events: an auto-repeat

    // The pointer in the current target's own coordinates.
    Point localPoint() const;

    void stopPropagation() { propagationStopped_ = true; }
    void stopImmediatePropagation() { propagationStopped_ = immediateStopped_ = true; }
    // Asks the runtime to skip what it would do with the event (the platform
    // layer swallows Escape and the back key this way).
    void preventDefault() { defaultPrevented_ = true; }
    bool isDefaultPrevented() const { return defaultPrevented_; }
    bool propagationStopped() const { return propagationStopped_; }
    bool immediatePropagationStopped() const { return immediateStopped_; }

private:
    bool propagationStopped_ = false;
    bool immediateStopped_ = false;
    bool defaultPrevented_ = false;
};

using Listener = std::function<void(Event&)>;
using ListenerId = std::uint64_t;

// Whose a subscription is. While the owner lives the subscription works;
// once it is gone the handler is never called again and is dropped. An owner
// that is alive when its handler runs is kept alive until the handler
// returns, so a screen may replace itself from its own click handler.
// A display object may be named as owner from its own constructor, where no
// shared pointer to it exists yet.
class Owner {
public:
    Owner() = default;  // nobody: the subscription lives as long as its target
    template <class T>
    Owner(const std::shared_ptr<T>& p) : weak_(std::static_pointer_cast<const void>(std::shared_ptr<const T>(p))) {}
    template <class T>
    Owner(const std::weak_ptr<T>& p) : Owner(p.lock()) {}
    Owner(const DisplayObject* object);  // NOLINT: implicit on purpose, `this` reads well

    bool none() const { return !object_ && !hasWeak_(); }
    // Null when the owner has gone; otherwise a guard that keeps it alive.
    // An owner of nobody answers a non-null guard of nothing.
    std::shared_ptr<const void> lock() const;
    bool expired() const;
    bool same(const Owner& other) const;

private:
    bool hasWeak_() const;
    std::weak_ptr<const void> weak_;
    const DisplayObject* object_ = nullptr;
    std::weak_ptr<const void> token_;  // the object's lifetime token
};

} // namespace px
