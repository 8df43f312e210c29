// Polygon cleaning and splitting, submerged areas, and polygon fixtures as
// the game builds them: more than Box2D's 8 vertices, one logical fixture.
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsHelpers.h"
#include "engine/core/Log.h"
#include "engine/physics/Polygon.h"
#include "engine/physics/Submerged.h"

using namespace px;
using namespace pxtest;

namespace {

// A rectangle with rounded corners, its points listed clockwise on screen
// (counter-clockwise as numbers), `perCorner[i]` points on corner i's arc.
std::vector<Vec2> roundedBox(double hw, double hh, double r, const int perCorner[4], Vec2 offset) {
    // Each centre lies r inside its corner, in the order in which the angle grows, so arc c starts
    // at c quarter turns and straight edges join one arc to the next.
    const Vec2 centres[4] = {{hw - r, hh - r}, {-hw + r, hh - r}, {-hw + r, -hh + r}, {hw - r, -hh + r}};
    std::vector<Vec2> pts;
    for (int c = 0; c < 4; ++c) {
        const double start = c * M_PI / 2.0;
        for (int i = 0; i < perCorner[c]; ++i) {
            // Dividing by the count less one puts points on both ends of the arc: 4 points fall at
            // 0, 30, 60 and 90 degrees. Each corner needs at least 2, since 1 would give 0 / 0.
            const double a = start + (M_PI / 2.0) * i / (perCorner[c] - 1);
            pts.push_back(offset + centres[c] + Vec2{r * std::cos(a), r * std::sin(a)});
        }
    }
    return pts;
}

// Shoelace, independent of the adapter's own.
struct AreaCentre {
    double area;
    Vec2 centre;
};
AreaCentre shoelace(const std::vector<Vec2>& p) {
    double a2 = 0, cx = 0, cy = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2& u = p[i];
        const Vec2& v = p[(i + 1) % p.size()];
        // k is twice the signed area of the triangle from the origin through u and v.
        const double k = u.x * v.y - v.x * u.y;
        a2 += k;
        cx += (u.x + v.x) * k;
        cy += (u.y + v.y) * k;
    }
    // The other winding flips the sign of a2, cx and cy together, so the centre comes out the same
    // and only the area needs the absolute value. A polygon without area would divide by zero.
    return {std::abs(a2) / 2, {cx / (3 * a2), cy / (3 * a2)}};
}

} // namespace

TEST(PolygonFixture, LargeConvexPolygonsKeepTheirMassAndCentre) {
    const int fifteen[4] = {4, 4, 4, 3};
    const int twelve[4] = {3, 3, 3, 3};
    std::vector<Vec2> reversed = roundedBox(1.0, 0.5, 0.2, twelve, {0.3, -0.1});
    std::reverse(reversed.begin(), reversed.end());
    struct Case {
        const char* name;
        std::vector<Vec2> points;
        size_t vertices;
        double density;
    };
    const Case cases[] = {
        {"15-vertex rounded box", roundedBox(1.0, 0.5, 0.25, fifteen, {}), 15, 2.0},
        {"12-vertex box off its origin", roundedBox(1.0, 0.5, 0.2, twelve, {0.3, -0.1}), 12, 1.0},
        {"12-vertex box wound the other way", reversed, 12, 0.5},
        {"plain box", rectangle(0.5, 0.25, {1, 1}), 4, 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.points.size(), c.vertices);
        World w({0, 15});
        Body* b = makeBody(w, BodyType::Dynamic, {5, 5});
        LogCapture log;
        Fixture* f = b->addPolygon(c.points, material(c.density));
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(log.lines().empty());
        EXPECT_EQ(b->fixtures().size(), 1u);
        // The fixture count stays at one whatever the size; only polygons over eight vertices need
        // more than one piece.
        EXPECT_EQ(f->pieceCount() > 1, c.vertices > 8);
        const AreaCentre expect = shoelace(c.points);
        EXPECT_NEAR(b->mass(), c.density * expect.area, 1e-5 * b->mass());
        EXPECT_NEAR(b->localCentre().x, expect.centre.x, 1e-5);
        EXPECT_NEAR(b->localCentre().y, expect.centre.y, 1e-5);
        if (c.vertices == 4) {  // about the centre of mass, which lies off the origin
            // Sides of 1 and 0.5 at density 3 weigh 1.5, which gives 1.5 * 1.25 / 12 = 0.15625.
            // About the body's origin it would be 3 more, as the centre lies at (1, 1).
            EXPECT_NEAR(b->inertia(), b->mass() * (1.0 * 1.0 + 0.5 * 0.5) / 12.0, 1e-5);
        }
    }
}

TEST(PolygonFixture, ChangesReachEveryPieceOfASplitPolygon) {
    // Balls over both ends of a 15-vertex plank land on different pieces.
    const int fifteen[4] = {4, 4, 4, 3};
    struct Case {
        const char* name;
        void (*change)(Fixture&);
    };
    const Case cases[] = {
        {"sensor", [](Fixture& f) { f.setSensor(true); }},
        {"filter", [](Fixture& f) { f.setFilter({1, 0}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w({0, 15});
        Body* plank = makeBody(w, BodyType::Static, {0, 0});
        Fixture* f = plank->addPolygon(roundedBox(3.0, 0.3, 0.2, fifteen, {}), material(0));
        ASSERT_GT(f->pieceCount(), 1);
        Body* left = makeBall(w, BodyType::Dynamic, {-2.5, -1}, 0.2);
        Body* right = makeBall(w, BodyType::Dynamic, {2.5, -1}, 0.2);
        run(w, 0.5);
        // The plank's top is at -0.3, so a held ball rests near -0.5. Without support it would
        // have fallen nearly 1.9 m in the half second and be below the plank.
        EXPECT_LT(left->position().y, -0.4);
        EXPECT_LT(right->position().y, -0.4);
        c.change(*f);
        run(w, 1.0);
        // A change that missed a piece could leave the ball above it near -0.5, so both ends are
        // checked.
        EXPECT_GT(left->position().y, 1.0);
        EXPECT_GT(right->position().y, 1.0);
    }
}

TEST(PolygonCleaning, WeldsOrdersAndDropsCollinearPoints) {
    // (0.5, 0) and (0, 0.5) lie on edges, the first also out of order, and (1.001, 1.001) welds
    // with (1, 1), so seven points leave four. Whichever of the welded pair is kept, the area
    // stays within 0.01 of 1.
    const CleanPolygon c = cleanPolygon({{0, 0}, {1, 0}, {0.5, 0}, {1, 1}, {1.001, 1.001}, {0, 1}, {0, 0.5}});
    EXPECT_TRUE(c.convex);
    ASSERT_EQ(c.hull.size(), 4u);
    EXPECT_GT(polygonArea(c.hull), 0.0);  // counter-clockwise as numbers
    EXPECT_NEAR(polygonArea(c.hull), 1.0, 0.01);

    EXPECT_TRUE(cleanPolygon({{0, 0}, {1, 1}, {2, 2}}).hull.empty());
    // Points a millimetre apart weld, which leaves too few for a polygon.
    EXPECT_TRUE(cleanPolygon({{0, 0}, {0.001, 0}, {0, 0.001}}).hull.empty());
    // (1, 0.2) lies inside the square of the other four points, so the outline has a dent.
    EXPECT_FALSE(cleanPolygon({{0, 0}, {2, 0}, {1, 0.2}, {2, 2}, {0, 2}}).convex);
}

TEST(PolygonCleaning, SplitsIntoFansThatCoverThePolygon) {
    for (int n = 3; n <= 30; ++n) {
        std::vector<Vec2> gon;
        for (int i = 0; i < n; ++i) gon.push_back({std::cos(2 * M_PI * i / n), std::sin(2 * M_PI * i / n)});
        const auto pieces = splitConvex(gon, 8);
        double area = 0.0;
        for (const auto& p : pieces) {
            EXPECT_GE(p.size(), 3u);
            EXPECT_LE(p.size(), 8u);
            area += polygonArea(p);
        }
        EXPECT_NEAR(area, polygonArea(gon), 1e-12) << n;
        // A fan over n corners has n - 2 triangles and a piece of 8 vertices holds 6 of them, so
        // the division rounds up: n = 9 has 7 triangles and takes 2 pieces.
        EXPECT_EQ(pieces.size(), n <= 8 ? 1u : static_cast<size_t>((n - 2 + 5) / 6)) << n;
    }
}

TEST(Submerged, CircleAndPolygonMatchTheClosedForms) {
    const Vec2 up{0, -1};
    const double r = 0.5;
    struct Case {
        double centreY;  // surface at y 0, fluid below (y > 0)
        double area;
        double centroidY;
    };
    const double half = M_PI * r * r / 2;
    // Dry, fully under, half under, and centred 0.25 below the surface. The last is the full area
    // less the dry cap, about 0.785 - 0.154 = 0.632. A centroidY of 0 means that the centroid's
    // height is not compared.
    const Case circles[] = {
        {-1.0, 0.0, 0.0},
        {1.0, M_PI * r * r, 1.0},
        {0.0, half, 4 * r / (3 * M_PI)},
        {0.25, M_PI * r * r - (r * r * std::acos(0.5) - 0.25 * std::sqrt(r * r - 0.0625)), 0.0},
    };
    for (const Case& c : circles) {
        const SubmergedArea s = submergedCircle({3, c.centreY}, r, up, 0.0);
        EXPECT_NEAR(s.area, c.area, 1e-12) << c.centreY;
        if (c.centroidY != 0.0) {
            EXPECT_NEAR(s.centroid.y, c.centroidY, 1e-12) << c.centreY;
        }
        if (s.area > 0) {
            EXPECT_NEAR(s.centroid.x, 3.0, 1e-12);
        }
    }
    // A deeper-lying cap's centroid: first moment over area from below.
    const SubmergedArea deep = submergedCircle({0, 0.25}, r, up, 0.0);
    // Cutting off the dry cap at the top moves the centroid below the circle's own centre.
    EXPECT_GT(deep.centroid.y, 0.25);

    const SubmergedArea box = submergedPolygon(rectangle(1.0, 0.5, {0, 0.2}), up, 0.0);  // y -0.3 .. 0.7
    EXPECT_NEAR(box.area, 2.0 * 0.7, 1e-12);
    EXPECT_NEAR(box.centroid.y, 0.35, 1e-12);
    const SubmergedArea tilted = submergedPolygon(rectangle(1.0, 0.5), Vec2{1, -1} / std::sqrt(2.0), 0.0);
    EXPECT_NEAR(tilted.area, 1.0, 1e-12);  // the diagonal halves it
}
