/*
 * Puts five controls on the stage and turns fingers on the arrows into key states in Input. A
 * touch that begins on an arrow presses its key code and is recorded under its touch id; the end
 * of that touch, heard on the stage, finds the code again and releases it. Placement depends on
 * the window's size and the saved "lop" flag, so it is redone whenever either changes.
 */
#include "Share/Rocker.h"

#include "Share/Input.h"
#include "app/Program.h"
#include "engine/art/ArtLibrary.h"
#include "engine/core/Host.h"
#include "engine/display/Stage.h"

namespace Share {

using app::Program;

std::map<int, int> Rocker::touches;

namespace {
constexpr double kArtScale = 0.9;
constexpr double kArrowGap = 10;
} // namespace

std::shared_ptr<Rocker> Rocker::create(px::Stage& stage) {
    std::shared_ptr<Rocker> rocker(new Rocker());
    // Kept out of the constructor because shared_from_this works only once a shared pointer owns
    // the object.
    rocker->build(stage);
    return rocker;
}

void Rocker::build(px::Stage& stage) {
    px::ArtLibrary& art = Program::art();
    left_ = art.create("root", "arrow");
    right_ = art.create("root", "arrow");
    up_ = art.create("root", "arrow");
    down_ = art.create("root", "arrow");
    switch_ = art.create("root", "rocker_switch");
    left_->setName("left");
    right_->setName("right");
    up_->setName("up");
    down_->setName("down");
    switch_->setName("rocker_switch");
    for (const auto& control : {left_, right_, up_, down_, switch_}) stage.addChild(control);
    place();
    // The window's size is compared on each frame, and the controls are placed again only when it
    // differs.
    stage.addEventListener(px::EventType::EnterFrame, px::Owner(shared_from_this()),
                           [this](px::Event&) { placeWhenWindowResized(); });
    const px::Host* host = Program::host();
    if (host && host->touchSupported()) listenToTouches(stage);
}

void Rocker::listenToTouches(px::Stage& stage) {
    const px::Owner self(shared_from_this());
    const std::pair<const std::shared_ptr<px::DisplayObject>*, int> arrows[] = {
        {&left_, LEFT}, {&right_, RIGHT}, {&up_, UP}, {&down_, DOWN}};
    for (const auto& [arrow, code] : arrows)
        (*arrow)->addEventListener(px::EventType::TouchBegin, self,
                                   [this, code = code](px::Event& e) { arrowTouched(code, e); });
    // Listens on the stage rather than on the arrows, so a finger that slides off its arrow before
    // lifting still releases the key.
    stage.addEventListener(px::EventType::TouchEnd, self, [this](px::Event& e) { touchEnded(e); });
    switch_->addEventListener(px::EventType::TouchBegin, self,
                              [this](px::Event& e) { switchTouch_ = e.touchPointId; });
    switch_->addEventListener(px::EventType::TouchEnd, self, [this](px::Event& e) {
        // A tap counts only if the finger that last went down on the switch is the one lifting; -1
        // stands for no finger.
        if (e.touchPointId != switchTouch_) return;
        switchTouch_ = -1;
        switchTapped();
    });
}

void Rocker::setVisible(bool visible) {
    visible_ = visible;
    for (const auto& control : {left_, right_, up_, down_, switch_}) control->setVisible(visible);
}

void Rocker::place() {
    const px::Host* host = Program::host();
    // Without a host, or before it reports a size, the view's own size is used, which makes both
    // stretch factors 1.
    const int screenW = host && host->screenWidth() > 0 ? host->screenWidth() : Program::WIDTH;
    const int screenH = host && host->screenHeight() > 0 ? host->screenHeight() : Program::HEIGHT;
    placedForWidth_ = screenW;
    placedForHeight_ = screenH;
    const double sx = double(screenW) / Program::WIDTH;
    const double sy = double(screenH) / Program::HEIGHT;

    // Left and right are drawn as the art is (pointing right, the left one
    // turned round); up and down are turned a quarter, so their own x runs
    // along the screen's y and takes the vertical stretch.
    for (const auto& flat : {left_, right_, switch_}) {
        // Dividing cancels the window's stretch: at twice the view's width sx is 2, the scale
        // becomes 0.45, and the stretch brings it back to 0.9.
        flat->setScaleX(kArtScale / sx);
        flat->setScaleY(kArtScale / sy);
    }
    for (const auto& turned : {up_, down_}) {
        turned->setScaleX(kArtScale / sy);
        turned->setScaleY(kArtScale / sx);
    }
    left_->setRotation(180);
    right_->setRotation(0);
    up_->setRotation(270);
    down_->setRotation(90);

    const double W = Program::WIDTH, H = Program::HEIGHT;
    switch_->setPosition(320, 470);
    // The positions below are worked out from the controls' sizes, so scales and rotations must be
    // set first.
    left_->setY(H - left_->height() / 2);
    right_->setY(H - right_->height() / 2);
    down_->setY(H - down_->height() / 2);
    // For arrows 50 high, up sits 60 above the bottom edge and down 25, which sets up higher than
    // down by 35.
    up_->setY(H - 1.2 * up_->height());
    if (!Program::DataFlag("lop")) {
        left_->setX(left_->width() / 2);
        // With arrows 80 wide, left is at x 40 and right at 40 + 80 + 10 = 130.
        right_->setX(left_->x() + left_->width() + kArrowGap);
        up_->setX(W - up_->width() / 2);
        down_->setX(up_->x() - 0.75 * up_->width());
    } else {
        // In the mirrored layout right touches the edge, so it is placed first and left is
        // measured from it.
        right_->setX(W - right_->width() / 2);
        left_->setX(right_->x() - right_->width() - kArrowGap);
        up_->setX(up_->width() / 2);
        down_->setX(up_->x() + 0.75 * up_->width());
    }
}

void Rocker::placeWhenWindowResized() {
    const px::Host* host = Program::host();
    // An unusable size keeps the present placement instead of letting place() fall back to the
    // view's size.
    if (!host || host->screenWidth() <= 0 || host->screenHeight() <= 0) return;
    if (host->screenWidth() != placedForWidth_ || host->screenHeight() != placedForHeight_) place();
}

void Rocker::arrowTouched(int keyCode, const px::Event& e) {
    Input::keyCodePress(keyCode);
    touches[e.touchPointId] = keyCode;
}

void Rocker::touchEnded(const px::Event& e) {
    const auto held = touches.find(e.touchPointId);
    // The stage also reports the ends of touches that did not begin on an arrow, such as those on
    // the switch.
    if (held == touches.end()) return;
    const int keyCode = held->second;
    touches.erase(held);
    Input::keyCodeRelease(keyCode);
}

void Rocker::switchTapped() {
    // The flag must change before place(), which reads it to choose the side for each pair of
    // arrows.
    Program::Data()["lop"] = !Program::DataFlag("lop");
    place();
    Program::Save();
}

} // namespace Share
