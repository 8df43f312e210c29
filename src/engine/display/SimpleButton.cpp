/*
 * Shows one of three pictures according to a state that pointer events drive. The listeners update
 * two flags, pointerOver_ and pressed_, and derive the state from them; shown turns the state into
 * the picture that drawing and bounds both use. The hit area is kept apart and is never drawn.
 */
#include "engine/display/SimpleButton.h"


namespace px {

SimpleButton::SimpleButton() { listen(); }

SimpleButton::SimpleButton(DisplayObjectPtr up, DisplayObjectPtr over, DisplayObjectPtr down, DisplayObjectPtr hit)
    : up_(std::move(up)), over_(std::move(over)), down_(std::move(down)), hit_(std::move(hit)) {
    listen();
}

void SimpleButton::listen() {
    // Disabled or without the pointer is Up, whatever pressed_ says; otherwise a press gives Down,
    // and its release goes back to Over.
    auto refresh = [this] {
        state_ = !enabled_ || !pointerOver_ ? State::Up : pressed_ ? State::Down : State::Over;
    };
    addEventListener(EventType::RollOver, [this, refresh](Event&) {
        pointerOver_ = true;
        refresh();
    });
    addEventListener(EventType::RollOut, [this, refresh](Event&) {
        // A press that leaves the button is given up, as a release elsewhere never reaches it.
        pointerOver_ = pressed_ = false;
        refresh();
    });
    addEventListener(EventType::MouseDown, [this, refresh](Event&) {
        pressed_ = true;
        refresh();
    });
    addEventListener(EventType::MouseUp, [this, refresh](Event&) {
        pressed_ = false;
        refresh();
    });
}

void SimpleButton::setEnabled(bool v) {
    enabled_ = v;
    if (!v) {
        pressed_ = false;
        state_ = State::Up;
    }
}

void SimpleButton::stageChanged(Stage*) {
    // Clears what the pointer did before the change, so the button does not come back looking
    // hovered or pressed.
    pointerOver_ = pressed_ = false;
    state_ = State::Up;
}

// Missing pictures fall back: Down without its own uses over_, then up_. The result may still be
// null, which callers check.
const DisplayObjectPtr& SimpleButton::shown() const {
    if (state_ == State::Down && down_) return down_;
    if (state_ != State::Up && over_) return over_;
    return up_;
}

Rect SimpleButton::contentBounds() const {
    const DisplayObjectPtr& s = shown();
    if (!s) return {};
    Rect out;
    s->accumulateBounds(s->transform(), out);
    return out;
}

bool SimpleButton::contentHit(Point local) const {
    // The same area in all states, so a change of picture cannot move the pointer on or off the
    // button.
    const DisplayObjectPtr& area = hit_ ? hit_ : up_;
    if (!area) return false;
    return area->drawsAt(local, true);
}

PointerHit SimpleButton::pointerHit(Point inParent) {
    if (!enabled_) return {};
    return DisplayObject::pointerHit(inParent);
}

void SimpleButton::drawContent(RenderContext& ctx, const Matrix& m, double alpha) const {
    if (const DisplayObjectPtr& s = shown()) s->render(ctx, m, alpha);
}

} // namespace px
