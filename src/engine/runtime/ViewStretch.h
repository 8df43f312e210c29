#pragma once
#include "engine/core/Geometry.h"

namespace px {

// The 640 by 480 view stretched over the whole window without keeping the
// aspect ratio. Window coordinates (where SDL reports the mouse) and output
// pixels (what the renderer draws into) are tracked apart: they differ on a
// high-density display.
class ViewStretch {
public:
    static constexpr double kViewWidth = 640.0;
    static constexpr double kViewHeight = 480.0;

    ViewStretch() = default;
    ViewStretch(int windowWidth, int windowHeight, int outputWidth, int outputHeight);

    // A size of zero or less (a minimised window on some systems) keeps the
    // previous one, so the mapping never divides by zero.
    void resize(int windowWidth, int windowHeight, int outputWidth, int outputHeight);

    int windowWidth() const { return windowWidth_; }
    int windowHeight() const { return windowHeight_; }
    int outputWidth() const { return outputWidth_; }
    int outputHeight() const { return outputHeight_; }

    // View coordinates to output pixels: what the renderer applies to every draw.
    Matrix viewTransform() const;
    // A mouse position in window coordinates, in view coordinates.
    Point windowToView(double x, double y) const;
    // A finger position given as fractions 0..1 of the window, in view coordinates.
    static Point fingerToView(double fractionX, double fractionY);

private:
    int windowWidth_ = 640;
    int windowHeight_ = 480;
    int outputWidth_ = 640;
    int outputHeight_ = 480;
};

} // namespace px
