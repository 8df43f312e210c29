/*
 * Passes the frame loop's input, lifecycle and drawing calls on to the stage.
 */
#include "app/EventRelay.h"

#include "engine/core/Host.h"
#include "engine/display/Stage.h"
#include "engine/runtime/KeyCodes.h"
#include "platform/AppEvents.h"

namespace app {

EventRelay::EventRelay(std::shared_ptr<px::Stage> stage, platform::AppEvents& events, px::Host* host)
    : stage_(std::move(stage)), events_(events), host_(host) {}

void EventRelay::key(const px::KeyEvent& e) {
    bool prevented = false;
    // Only the first press reaches the platform layer; repeats and releases go to the stage alone.
    if (e.down && !e.repeat) prevented = events_.keyDown(e.keyCode);
    // dispatchKey stands left of the || so that the stage gets the key even when the platform
    // layer has already prevented its default.
    prevented = stage_->dispatchKey(e) || prevented;
    if (e.down && !e.repeat && e.keyCode == px::key::Back && !prevented && host_) host_->quit();
}

void EventRelay::pointer(const px::PointerEvent& e) { stage_->pointer(e); }

void EventRelay::app(px::AppEvent e) {
    events_.emit(e);
    stage_->app(e);
}

void EventRelay::frame() { stage_->frame(); }

void EventRelay::render(px::Renderer& renderer) { stage_->render(renderer); }

} // namespace app
