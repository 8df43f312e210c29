#pragma once
#include <memory>
#include <vector>

#include "Share/CameraLevel.h"
#include "engine/display/MovieClip.h"

namespace Share {

// Which part of a level the player sees. Each level base adds one camera,
// invisible, to its level clip and updates it once per frame of play (never
// on a fifteenth level). The camera follows the ball's x, takes the focus
// fraction (where across the view the ball is held) and the height line
// (the level y shown at mid-height) from the view points the level set,
// keeps the view inside the level, and scrolls by moving the level clip.
// Its own x and y are the reference point the parallax backgrounds and the
// flying stars read.
class Camera : public px::MovieClip {
public:
    // The level is held weakly: a camera that outlives it does nothing.
    explicit Camera(const CameraLevel* level);

    // Appends a view point; the level adds them in rising x, the first at
    // the frame's left edge and the last at its right edge. The scale is
    // accepted and ignored.
    void SetViewPoint(double x, double focusX, double levelY, double scale = 1);
    // Follows the ball and moves the level clip (the camera's parent).
    void Update();
    // Whether the sprite's x lies inside the view with 20 px to spare at
    // each side; false before the first Update.
    bool InView(const px::DisplayObject& sprite) const;
    // A short horizontal shake of the camera's own x in real time: out to
    // half the view plus the amplitude in 0.1 s, then back to half the view
    // with an elastic ease over 0.5 s.
    void Shake(double amplitude);

    // Not a number until the first Update.
    double focusX() const { return focusX_; }
    double levelY() const { return levelY_; }
    double camW() const { return camW_; }
    double camH() const { return camH_; }
    // The clamped reference point of the last Update, in level pixels.
    px::Point rp() const { return rp_; }

private:
    void measure();
    void interpolate(double x);
    void moveLevelClip();
    void releaseLevelClip();

    const CameraLevel* levelIn_;
    std::weak_ptr<const void> levelAlive_;
    std::vector<double> xes_, focusXs_, levelYs_;
    double focusX_;
    double levelY_;
    double camW_ = 0, camH_ = 0;
    px::Point rp_;
    bool measured_ = false;
    bool released_ = false;
};

} // namespace Share
