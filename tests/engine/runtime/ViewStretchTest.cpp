#include <gtest/gtest.h>

#include "engine/runtime/ViewStretch.h"

using namespace px;

// The view is stretched to the whole window whatever its shape, and a
// pointer anywhere in the window maps back to the view point drawn there.
TEST(ViewStretch, StretchesTheViewAndMapsPointersBack) {
    struct Case { int w, h; double sx, sy; };
    const Case cases[] = {{640, 480, 1, 1}, {1280, 480, 2, 1}, {400, 600, 0.625, 1.25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const ViewStretch s(c.w, c.h, c.w, c.h);
        const Matrix m = s.viewTransform();
        EXPECT_DOUBLE_EQ(m.a, c.sx);
        EXPECT_DOUBLE_EQ(m.d, c.sy);
        EXPECT_EQ(m.apply({640, 480}), (Point{double(c.w), double(c.h)}));
        for (const Point view : {Point{0, 0}, Point{320, 240}, Point{639, 1}, Point{17.5, 470}}) {
            const Point window = m.apply(view);
            const Point back = s.windowToView(window.x, window.y);
            EXPECT_NEAR(back.x, view.x, 1e-9);
            EXPECT_NEAR(back.y, view.y, 1e-9);
        }
        // Fingers come as fractions of the window, whatever its size.
        EXPECT_EQ(ViewStretch::fingerToView(0.5, 0.5), (Point{320, 240}));
        EXPECT_EQ(ViewStretch::fingerToView(1.0, 0.25), (Point{640, 120}));
    }
}

TEST(ViewStretch, KeepsWindowAndOutputPixelsApart) {
    // A high-density display: twice as many pixels as window coordinates.
    ViewStretch s(640, 480, 1280, 960);
    EXPECT_EQ(s.viewTransform().apply({320, 240}), (Point{640, 480}));
    EXPECT_EQ(s.windowToView(320, 240), (Point{320, 240}));
    // A minimised window reporting 0x0 keeps the last usable size.
    s.resize(0, 0, 0, 0);
    EXPECT_EQ(s.windowToView(320, 240), (Point{320, 240}));
    EXPECT_EQ(s.outputWidth(), 1280);
}
