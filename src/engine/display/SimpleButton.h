#pragma once
#include "engine/display/DisplayObject.h"

namespace px {

// A button of four pictures: up (at rest), over (the pointer on it), down
// (pressed while the pointer is on it) and hit (the area that takes the
// pointer, never drawn; the up picture when there is none). It is one pointer
// target: its pictures' parts are not. A missing over or down picture shows
// the up one. Clicks, hover and presses arrive as the usual events.
class SimpleButton : public DisplayObject {
public:
    enum class State { Up, Over, Down };

    SimpleButton();
    SimpleButton(DisplayObjectPtr up, DisplayObjectPtr over, DisplayObjectPtr down, DisplayObjectPtr hit);

    void setUpState(DisplayObjectPtr o) { up_ = std::move(o); }
    void setOverState(DisplayObjectPtr o) { over_ = std::move(o); }
    void setDownState(DisplayObjectPtr o) { down_ = std::move(o); }
    void setHitTestState(DisplayObjectPtr o) { hit_ = std::move(o); }
    const DisplayObjectPtr& upState() const { return up_; }
    const DisplayObjectPtr& overState() const { return over_; }
    const DisplayObjectPtr& downState() const { return down_; }
    const DisplayObjectPtr& hitTestState() const { return hit_; }

    // A disabled button stays at rest and takes no pointer input.
    bool enabled() const { return enabled_; }
    void setEnabled(bool v);
    State state() const { return state_; }

    bool isInteractive() const override { return true; }
    Rect contentBounds() const override;
    bool contentHit(Point local) const override;
    void drawContent(RenderContext& ctx, const Matrix& m, double alpha) const override;
    PointerHit pointerHit(Point inParent) override;

protected:
    void stageChanged(Stage* previous) override;

private:
    void listen();
    const DisplayObjectPtr& shown() const;

    DisplayObjectPtr up_, over_, down_, hit_;
    State state_ = State::Up;
    bool enabled_ = true;
    bool pointerOver_ = false;
    bool pressed_ = false;
};

using SimpleButtonPtr = std::shared_ptr<SimpleButton>;

} // namespace px
