/*
 * Parses SVG path strings and checks the resulting steps through the shape built from them. Each
 * PathCase goes through parseSvgPath, and its steps are then put into a VectorShape whose bounds
 * are compared with the table. A separate test asks a finished shape for hits on a fill with a
 * hole and on a stroked line.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/art/SvgPath.h"
#include "engine/art/VectorShape.h"

using namespace px;
using namespace px::art;

namespace {

struct PathCase {
    const char* name;
    const char* d;
    Rect bounds;      // of the outline
    // Counts moves and closes as well as lines and curves: "M 0 0 L 10 0 L 10 5 Z" gives 4.
    std::size_t steps;
    // False means an error text is expected. The steps read before the error are still kept, as in
    // "M0 0L10 0L10 5X5", which gives 3.
    bool ok;
};

// Names the case in test listings.
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

class SvgPaths : public ::testing::TestWithParam<PathCase> {};

TEST_P(SvgPaths, ReadAndMeasure) {
    const PathCase& c = GetParam();
    const PathParse p = parseSvgPath(c.d);
    EXPECT_EQ(p.error.empty(), c.ok) << p.error;
    EXPECT_EQ(p.steps.size(), c.steps);
    VectorShape s;
    VectorPath vp;
    vp.steps = p.steps;
    // Only a fill is set, because a stroke would widen the bounds beyond the outline the table
    // describes.
    vp.fill.kind = Paint::Kind::Solid;
    s.paths.push_back(vp);
    s.finish();
    // Bounds follow the curve and not its control points: in CubicAndSmooth the controls lie at y
    // 10, but the curve peaks at 0.75 * 10 = 7.5.
    EXPECT_NEAR(s.bounds().x, c.bounds.x, 0.05);
    EXPECT_NEAR(s.bounds().y, c.bounds.y, 0.05);
    EXPECT_NEAR(s.bounds().width, c.bounds.width, 0.05);
    EXPECT_NEAR(s.bounds().height, c.bounds.height, 0.05);
}

// PackedNumbers shows how numbers split without separators: -5,-5, then .5,.5, then 10 further
// right to 10.5, so the width is 15.5. In ArcWithPackedFlags "0120" reads as the flags 0 and 1
// followed by 20.
INSTANTIATE_TEST_SUITE_P(
    Table, SvgPaths,
    ::testing::Values(
        PathCase{"AbsoluteLines", "M 0 0 L 10 0 L 10 5 Z", {0, 0, 10, 5}, 4, true},
        PathCase{"RelativeAndImplicitLines", "m10 10 5 0 0 5 -5 0z", {10, 10, 5, 5}, 5, true},
        PathCase{"HorizontalVertical", "M0,0H20V-10h-5v3", {0, -10, 20, 10}, 5, true},
        PathCase{"PackedNumbers", "M-5-5L.5.5l1e1 0", {-5, -5, 15.5, 5.5}, 3, true},
        PathCase{"CubicAndSmooth", "M0 0C0 10 10 10 10 0S20 -10 20 0", {0, -7.5, 20, 15}, 3, true},
        PathCase{"QuadraticAndSmooth", "M0 0Q5 10 10 0T20 0", {0, -5, 20, 10}, 3, true},
        PathCase{"HalfCircleArc", "M0 0A10 10 0 0 1 20 0", {0, -10, 20, 10}, 3, true},
        PathCase{"ArcWithPackedFlags", "M0 0a10 10 0 0120 0", {0, -10, 20, 10}, 3, true},
        PathCase{"TooSmallArcRadiusGrows", "M0 0A1 1 0 0 0 20 0", {0, 0, 20, 10}, 3, true},
        PathCase{"StopsAtAnUnknownCommand", "M0 0L10 0L10 5X5", {0, 0, 10, 5}, 3, false},
        PathCase{"StopsAtMissingNumbers", "M0 0L10", {0, 0, 0, 0}, 1, false},
        PathCase{"NumberBeforeAnyCommand", "10 10", {0, 0, 0, 0}, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VectorShape, HitsFollowThePaintedOutline) {
    VectorShape s;
    VectorPath ring;
    ring.steps = parseSvgPath("M0 0H100V100H0Z M25 25V75H75V25Z").steps;
    ring.fill.kind = Paint::Kind::Solid;
    // With evenOdd off the windings are summed: at (50, 50) the two squares cancel to 0, which is
    // unpainted, while (10, 10) lies in the outer one only.
    ring.evenOdd = false;  // the inner square runs the other way: a hole
    s.paths.push_back(ring);
    VectorPath line;
    line.steps = parseSvgPath("M200 0L300 0").steps;
    line.stroke.kind = Paint::Kind::Solid;
    // Half the width falls on each side of the line, so it paints y from -5 to 5: 4 is a hit and 6
    // is not.
    line.strokeWidth = 10;
    s.paths.push_back(line);
    s.finish();
    EXPECT_TRUE(s.hit({10, 10}));
    EXPECT_FALSE(s.hit({50, 50}));
    EXPECT_TRUE(s.hit({250, 4}));
    EXPECT_FALSE(s.hit({250, 6}));
    EXPECT_NEAR(s.bounds().y, -5, 1e-6);  // the stroke counts in the bounds
}

} // namespace
