/*
 * Maps between the fixed 640 by 480 view and the window, with separate horizontal and vertical
 * factors: drawing goes through the output pixel size, mouse input back through the window size.
 */
#include "engine/runtime/ViewStretch.h"

namespace px {

ViewStretch::ViewStretch(int windowWidth, int windowHeight, int outputWidth, int outputHeight) {
    resize(windowWidth, windowHeight, outputWidth, outputHeight);
}

void ViewStretch::resize(int windowWidth, int windowHeight, int outputWidth, int outputHeight) {
    if (windowWidth > 0 && windowHeight > 0) {
        windowWidth_ = windowWidth;
        windowHeight_ = windowHeight;
    }
    if (outputWidth > 0 && outputHeight > 0) {
        outputWidth_ = outputWidth;
        outputHeight_ = outputHeight;
    }
}

Matrix ViewStretch::viewTransform() const {
    return Matrix::scaling(outputWidth_ / kViewWidth, outputHeight_ / kViewHeight);
}

// In a 1280 by 720 window the factors are 2 and 1.5, so the mouse at (640, 360) lands on (320,
// 240).
Point ViewStretch::windowToView(double x, double y) const {
    // The inverse of the stretch as the window's own coordinates see it.
    const Matrix inWindow = Matrix::scaling(windowWidth_ / kViewWidth, windowHeight_ / kViewHeight);
    return inWindow.inverted().apply({x, y});
}

Point ViewStretch::fingerToView(double fractionX, double fractionY) {
    return {fractionX * kViewWidth, fractionY * kViewHeight};
}

} // namespace px
