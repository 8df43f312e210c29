#pragma once
#include <map>
#include <memory>

namespace px {
class DisplayObject;
class Stage;
struct Event;
} // namespace px

namespace Share {

// The touch controls: four arrows (left, right, up, down) and a layout
// switch, directly on the stage above every screen. A finger on an arrow
// holds the arrow's key code in Input until it lifts, wherever it lifts; a
// tap on the switch mirrors the layout and saves it as "lop". The controls
// show on every device but react only where touch input exists; hidden, they
// take no touches.
//
// Each control shows at 0.9 of its art size in the pixels of the window the
// view is stretched to, undistorted whatever the window's shape, and keeps
// that size when the window is resized.
class Rocker : public std::enable_shared_from_this<Rocker> {
public:
    static constexpr int LEFT = 37;
    static constexpr int UP = 38;
    static constexpr int RIGHT = 39;
    static constexpr int DOWN = 40;

    // Builds the five controls on the stage, in the order left, right, up,
    // down, switch, placed for the stored layout; shown.
    static std::shared_ptr<Rocker> create(px::Stage& stage);

    // Shows or hides all five controls together.
    void setVisible(bool visible);
    bool visible() const { return visible_; }

    // Which key code each touch holds, by touch-point id.
    static const std::map<int, int>& touchMap() { return touches; }
    // Forgets every held touch (tests).
    static void resetTouches() { touches.clear(); }

    const std::shared_ptr<px::DisplayObject>& left() const { return left_; }
    const std::shared_ptr<px::DisplayObject>& right() const { return right_; }
    const std::shared_ptr<px::DisplayObject>& up() const { return up_; }
    const std::shared_ptr<px::DisplayObject>& down() const { return down_; }
    const std::shared_ptr<px::DisplayObject>& layoutSwitch() const { return switch_; }

private:
    Rocker() = default;
    void build(px::Stage& stage);
    void listenToTouches(px::Stage& stage);
    // Scales the controls for the window's size and places them for the stored layout.
    void place();
    void placeWhenWindowResized();
    void arrowTouched(int keyCode, const px::Event& e);
    void touchEnded(const px::Event& e);
    void switchTapped();

    static std::map<int, int> touches;

    std::shared_ptr<px::DisplayObject> left_, right_, up_, down_, switch_;
    bool visible_ = true;
    int placedForWidth_ = 0;
    int placedForHeight_ = 0;
    int switchTouch_ = -1;
};

} // namespace Share
