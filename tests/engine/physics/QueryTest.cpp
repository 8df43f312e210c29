// Box, point and ray queries.
#include <gtest/gtest.h>

#include "PhysicsHelpers.h"

using namespace px;
using namespace pxtest;

TEST(Queries, ARayStopsAtTheClosestFixture) {
    World w({0, 0});
    FixtureDef sensorDef = material(0);
    sensorDef.sensor = true;
    // Made far to near, so the engine's order is not the distance order.
    Body* far = makeBox(w, BodyType::Static, {7, 0}, 0.5, 0.5);
    Body* mid = makeBall(w, BodyType::Dynamic, {5, 0}, 0.5);
    Body* nearest = makeBox(w, BodyType::Static, {3, 0}, 0.5, 0.5);
    Body* star = makeBody(w, BodyType::Static, {1.5, 0});
    star->addCircle({}, 0.3, sensorDef);
    (void)far;
    (void)mid;

    // The closest solid face is the box's at x 2.5, a quarter of the way along the 10 m ray. The
    // circle in front of it is a sensor and is left out.
    const auto hit = w.rayCast({0, 0}, {10, 0}, false);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->body, nearest);
    EXPECT_EQ(hit->fixture, nearest->firstFixture());
    EXPECT_NEAR(hit->fraction, 0.25, 1e-5);
    EXPECT_NEAR(hit->point.x, 2.5, 1e-5);
    EXPECT_NEAR(hit->normal.x, -1.0, 1e-5);

    const auto withSensors = w.rayCast({0, 0}, {10, 0}, true);
    ASSERT_TRUE(withSensors.has_value());
    EXPECT_EQ(withSensors->body, star);
    // The circle's near edge is at 1.5 - 0.3 = 1.2 of 10 m.
    EXPECT_NEAR(withSensors->fraction, 0.12, 1e-5);

    EXPECT_FALSE(w.rayCast({0, 5}, {10, 5}, true).has_value());
    EXPECT_FALSE(w.rayCast({1, 1}, {1, 1}, true).has_value());  // Box2D would abort
}

TEST(Queries, ThePointQueryFindsAPlankAndSkipsStaticBlocksOnRequest) {
    World w({0, 0});
    Body* plank = makeBox(w, BodyType::Dynamic, {0, 0}, 2, 0.25);
    Body* block = makeBox(w, BodyType::Static, {5, 0}, 1, 1);
    Body* land = makeBody(w, BodyType::Static, {10, 0});
    land->addEdgeLoop({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, material(0));

    EXPECT_EQ(w.bodyAtPoint({1.5, 0.1}, true), plank);
    EXPECT_EQ(w.bodyAtPoint({1.5, 0.1}, false), plank);
    EXPECT_EQ(w.bodyAtPoint({5.5, 0.5}, true), block);
    // Passing false leaves out static bodies, while the dynamic plank above is found either way.
    EXPECT_EQ(w.bodyAtPoint({5.5, 0.5}, false), nullptr);
    EXPECT_EQ(w.bodyAtPoint({10, 0}, true), nullptr);   // edge loops hold no points
    EXPECT_EQ(w.bodyAtPoint({0, 0}, true), plank);      // never the ground at the origin
    EXPECT_EQ(w.bodyAtPoint({3, 3}, true), nullptr);
    plank->setTransform({0, 3}, 0.3);                  // the current transform counts
    // The plank now lies around y 3, so the old spot is empty. The next check maps the same local
    // point through the new transform and finds it again.
    EXPECT_EQ(w.bodyAtPoint({1.5, 0.1}, true), nullptr);
    EXPECT_EQ(w.bodyAtPoint(plank->worldPoint({1.5, 0.1}), true), plank);
}

TEST(Queries, TheBoxQueryReportsEachFixtureOnceUntilToldToStop) {
    World w({0, 0});
    std::vector<Vec2> gon;
    for (int i = 0; i < 14; ++i) gon.push_back({std::cos(2 * M_PI * i / 14), std::sin(2 * M_PI * i / 14)});
    Body* round = makeBody(w, BodyType::Static, {0, 0});
    Fixture* split = round->addPolygon(gon, material(0));
    ASSERT_GT(split->pieceCount(), 1);
    makeBox(w, BodyType::Static, {3, 0}, 0.5, 0.5);
    makeBox(w, BodyType::Static, {-3, 0}, 0.5, 0.5);

    int reports = 0, splitReports = 0;
    w.queryBox({-5, -5}, {5, 5}, [&](Fixture& f) {
        ++reports;
        if (&f == split) ++splitReports;
        return true;
    });
    // Three bodies with one fixture each, although the box covers several pieces of the round one.
    EXPECT_EQ(reports, 3);
    EXPECT_EQ(splitReports, 1);

    reports = 0;
    // The corners come in reverse order and must still span the same box.
    w.queryBox({5, 5}, {-5, -5}, [&](Fixture& f) {
        ++reports;
        w.destroyBody(&f.body());  // the report may change the world
        // The second report returns false, so the third fixture is not reported although its body
        // still exists.
        return reports < 2;
    });
    EXPECT_EQ(reports, 2);
}
