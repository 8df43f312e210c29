/*
 * Scrolls a level by moving the camera's parent clip so that a reference point near the ball lands
 * at a chosen place in the view. Update interpolates the focus fraction and height line from the
 * view points, clamps the point to the level's frame, stores it as the camera's own position and
 * then shifts the clip. The view's size is measured once, when the camera reaches the stage or at
 * first need. Leaving the stage puts the clip back.
 */
#include "Share/Camera.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/Program.h"
#include "engine/art/ArtLibrary.h"
#include "engine/core/Log.h"
#include "engine/display/Container.h"
#include "engine/tween/TweenRunner.h"

namespace Share {

using app::Program;

namespace {
// Marks a focus not yet worked out. Comparisons with it are false, which is why InView answers
// false until the first Update.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInViewMargin = 20;
constexpr double kShakeOut = 0.1;
constexpr double kShakeBack = 0.5;
} // namespace

// The raw pointer may be followed only while the token lives. A null level gives an empty token,
// which counts as expired, so Update then does nothing.
Camera::Camera(const CameraLevel* level)
    : MovieClip(Program::art().symbol("root", "aCamera").timeline()),
      levelIn_(level),
      levelAlive_(level ? level->levelToken() : std::weak_ptr<const void>{}),
      focusX_(kNaN),
      levelY_(kNaN) {
    setName("camera");
    setVisible(false);
    setMouseEnabled(false);
    setMouseChildren(false);
    addEventListener(px::EventType::AddedToStage, [this](px::Event&) { measure(); });
    addEventListener(px::EventType::RemovedFromStage, [this](px::Event&) { releaseLevelClip(); });
}

void Camera::measure() {
    // The size is taken once; later changes of the art's bounds do not alter the view.
    if (measured_) return;
    measured_ = true;
    const px::Rect bounds = localBounds();
    camW_ = bounds.width;
    camH_ = bounds.height;
    if (camW_ <= 0 || camH_ <= 0) {
        px::logError("camera: the art of root/aCamera has no size; the view's 640 by 480 is taken");
        camW_ = Program::WIDTH;
        camH_ = Program::HEIGHT;
    }
    rp_ = {x(), y()};
}

void Camera::SetViewPoint(double x, double focusX, double levelY, double /*scale*/) {
    // The three lists grow together, so one index serves them all.
    xes_.push_back(x);
    focusXs_.push_back(focusX);
    levelYs_.push_back(levelY);
}

void Camera::interpolate(double x) {
    if (xes_.empty()) {
        // A level without view points: hold the ball mid-view, mid-frame.
        if (std::isnan(focusX_)) {
            const px::Rect frame = levelIn_->frame();
            focusX_ = 0.5;
            levelY_ = frame.y + frame.height / 2;
        }
        return;
    }
    // Finds the first point strictly beyond x, so a ball exactly on a point belongs to the section
    // that starts there. With points in rising order this also keeps the divisor below above zero,
    // even when two share an x.
    const auto right = std::find_if(xes_.begin(), xes_.end(), [x](double p) { return p > x; });
    const std::size_t i = std::size_t(right - xes_.begin());
    // Left of the first view point the first one holds; right of the last,
    // the last values stay (the last point's own on a first update).
    if (i == 0) {
        focusX_ = focusXs_.front();
        levelY_ = levelYs_.front();
        return;
    }
    if (i == xes_.size()) {
        if (std::isnan(focusX_)) {
            focusX_ = focusXs_.back();
            levelY_ = levelYs_.back();
        }
        return;
    }
    // With points at 100 and 300 and focus 0.2 and 0.6, a ball at 150 gives t = 0.25 and focus
    // 0.3.
    const double t = (x - xes_[i - 1]) / (xes_[i] - xes_[i - 1]);
    focusX_ = focusXs_[i - 1] + t * (focusXs_[i] - focusXs_[i - 1]);
    levelY_ = levelYs_[i - 1] + t * (levelYs_[i] - levelYs_[i - 1]);
}

void Camera::Update() {
    if (levelAlive_.expired() || !levelIn_) return;
    const px::DisplayObject* ball = levelIn_->playerSprite();
    if (!ball) return;
    if (!measured_) measure();

    double cx = ball->x();
    // Must come before the clamps, which use the new focusX_.
    interpolate(cx);
    double cy = levelY_;
    const double w = camW_;
    const px::Rect frame = levelIn_->frame();
    // The view's left edge lies w * focusX_ left of cx. With the border at 0, w 640 and focus 0.3,
    // cx stays at 192 or more; in a frame from 0 to 2000 the right clamp holds it to 1552. The
    // right clamp comes second, so it wins when the level is narrower than the view.
    cx = std::max(cx, levelIn_->leftBorder() + w * focusX_);
    cy = std::max(cy, frame.y);
    cx = std::min(cx, frame.x + frame.width - w * (1 - focusX_));
    cy = std::min(cy, frame.y + frame.height);
    rp_ = {cx, cy};
    setPosition(cx, cy);
    moveLevelClip();
}

void Camera::moveLevelClip() {
    px::Container* clip = parent();
    if (!clip) return;
    // Where the reference point now appears in the space around the clip, its scale included. The
    // clip moves by what is missing: if the point shows at 420 and belongs at 320, the clip goes
    // 100 to the left.
    const px::Point shown = clip->transform().apply(rp_);
    clip->setPosition(clip->x() + camW_ * focusX_ - shown.x, clip->y() + camH_ * 0.5 - shown.y);
}

bool Camera::InView(const px::DisplayObject& sprite) const {
    // With x 500, focus 0.5 and a width of 640 the view spans 180 to 820, so a sprite counts
    // strictly between 200 and 800. Since x() is read, a shake shifts this answer too.
    const double left = x() - camW_ * focusX_;
    const double right = left + camW_;
    return left + kInViewMargin < sprite.x() && sprite.x() < right - kInViewMargin;
}

void Camera::Shake(double amplitude) {
    px::TweenRunner* tweens = Program::tweens();
    if (!tweens) return;
    if (!measured_) measure();
    // The camera must already be owned by a shared_ptr, or shared_from_this throws.
    const auto self = std::static_pointer_cast<Camera>(shared_from_this());
    const auto getX = [](const Camera& c) { return c.x(); };
    const auto setX = [](Camera& c, double v) { c.setX(v); };
    tweens->to<Camera>(self, getX, setX, camW_ / 2 + amplitude, kShakeOut);
    px::TweenRunner::Options back;
    // The way back waits exactly as long as the way out lasts, so the two do not set x at once.
    // With a width of 640 and amplitude 10, x goes to 330 and then settles at 320.
    back.delay = kShakeOut;
    back.ease = px::Ease::ElasticOut;
    tweens->to<Camera>(self, getX, setX, camW_ / 2, kShakeBack, back);
}

void Camera::releaseLevelClip() {
    // Works once in the camera's life, so a later removal leaves the clip's position and
    // visibility alone.
    if (released_) return;
    released_ = true;
    if (px::Container* clip = parent()) {
        clip->setPosition(0, 0);
        clip->setVisible(true);
    }
}

} // namespace Share
