/*
 * Sorts each SDL event by type and turns the ones of interest into calls on the client: pointer
 * for mouse and fingers, key for the keyboard, app for activity changes. The returned outcome
 * tells the caller what is left to do, such as resizing or closing. Two pieces of state persist
 * between events: the active flag, which suppresses repeated lifecycle changes, and the map of
 * fingers now down, which ties moves and lifts to their touch.
 */
#include "engine/runtime/EventTranslator.h"

#include <SDL_touch.h>

#include <algorithm>

#include "engine/core/FrameClient.h"
#include "engine/runtime/KeyCodes.h"
#include "engine/runtime/ViewStretch.h"

namespace px {

EventTranslator::Outcome EventTranslator::translate(const SDL_Event& e, FrameClient& client) {
    switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        return Outcome::CloseRequested;
    case SDL_APP_WILLENTERBACKGROUND:
        // Background and foreground changes skip the ignoreFocus_ test, which governs window
        // events only.
        return setActive(false, client);
    case SDL_APP_DIDENTERFOREGROUND:
        return setActive(true, client);
    case SDL_WINDOWEVENT:
        return translateWindow(e.window, client);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return translateKey(e.key, client);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Touches arrive on their own as fingers; their mouse copies would count twice.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return Outcome::Ignored;
        const Point p = stretch_.windowToView(e.button.x, e.button.y);
        PointerEvent out;
        out.type = e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Type::Down : PointerEvent::Type::Up;
        out.x = p.x;
        out.y = p.y;
        client.pointer(out);
        return Outcome::Handled;
    }
    case SDL_MOUSEMOTION: {
        if (e.motion.which == SDL_TOUCH_MOUSEID) return Outcome::Ignored;
        const Point p = stretch_.windowToView(e.motion.x, e.motion.y);
        PointerEvent out;
        out.type = PointerEvent::Type::Move;
        out.x = p.x;
        out.y = p.y;
        client.pointer(out);
        return Outcome::Handled;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        return translateFinger(e.tfinger, client);
    default:
        return Outcome::Ignored;
    }
}

EventTranslator::Outcome EventTranslator::translateKey(const SDL_KeyboardEvent& e, FrameClient& client) const {
    const int code = runtimeKeyCode(e.keysym.sym, e.keysym.scancode);
    if (code == key::None) return Outcome::Ignored;
    KeyEvent out;
    out.keyCode = code;
    out.down = e.type == SDL_KEYDOWN;
    out.repeat = e.repeat != 0;
    client.key(out);
    return Outcome::Handled;
}

EventTranslator::Outcome EventTranslator::translateWindow(const SDL_WindowEvent& e, FrameClient& client) {
    switch (e.event) {
    // One user action can raise both events; setActive lets the first through and drops the
    // second.
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        return ignoreFocus_ ? Outcome::Ignored : setActive(false, client);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
        return ignoreFocus_ ? Outcome::Ignored : setActive(true, client);
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        return Outcome::Resized;
    case SDL_WINDOWEVENT_CLOSE:
        return Outcome::CloseRequested;
    default:
        return Outcome::Ignored;
    }
}

EventTranslator::Outcome EventTranslator::translateFinger(const SDL_TouchFingerEvent& e, FrameClient& client) {
    // Keyed by device as well as finger, so equal finger ids on two touch devices stay apart.
    const auto finger = std::make_pair(e.touchId, e.fingerId);
    const auto known = fingers_.find(finger);
    // A move or lift of a finger whose touch we never saw begins nothing.
    if (e.type != SDL_FINGERDOWN && known == fingers_.end()) return Outcome::Ignored;
    PointerEvent out;
    out.touch = true;
    out.type = e.type == SDL_FINGERDOWN ? PointerEvent::Type::Down
             : e.type == SDL_FINGERUP   ? PointerEvent::Type::Up
                                        : PointerEvent::Type::Move;
    // Must come before the erase below: once a lifted finger is out of the map, this call would
    // register it afresh.
    out.id = fingerIdFor(e.touchId, e.fingerId);
    // SDL reports touches as fractions of the window, so no window size is needed, unlike for the
    // mouse.
    const Point p = ViewStretch::fingerToView(e.x, e.y);
    out.x = p.x;
    out.y = p.y;
    // Erased before the client is told, so fingersDown() already leaves out the lifted finger
    // inside the client's handler.
    if (e.type == SDL_FINGERUP) fingers_.erase(finger);
    client.pointer(out);
    return Outcome::Handled;
}

int EventTranslator::fingerIdFor(SDL_TouchID device, SDL_FingerID finger) {
    const auto entry = std::make_pair(device, finger);
    if (const auto it = fingers_.find(entry); it != fingers_.end()) return it->second;
    // Tries ids upwards until no finger holds one: with 1 and 3 in use, the next finger gets 2. A
    // repeated down of a known finger keeps its id through the lookup above.
    int id = 1;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; })) ++id;
    fingers_.emplace(entry, id);
    return id;
}

EventTranslator::Outcome EventTranslator::setActive(bool active, FrameClient& client) {
    // The flag starts out true, so an activation before any deactivation is dropped.
    if (active == active_) return Outcome::Ignored;
    active_ = active;
    client.app(active ? AppEvent::Activate : AppEvent::Deactivate);
    return Outcome::Handled;
}

} // namespace px
