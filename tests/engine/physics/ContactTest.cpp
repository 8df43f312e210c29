// Contact lists as creatures read them: which pairs are listed, sensor and
// touching state, normals turned towards the reading body, impulses.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "PhysicsHelpers.h"

using namespace px;
using namespace pxtest;

TEST(Contacts, ListOverlappingPairsTouchingOrNotAndFlagSensors) {
    World w({0, 0});
    Body* a = makeBox(w, BodyType::Dynamic, {0, 0}, 0.5, 0.5);
    Body* near = makeBox(w, BodyType::Dynamic, {1.06, 0}, 0.5, 0.5);  // 6 cm apart
    FixtureDef sensorDef = material(0);
    sensorDef.sensor = true;
    Body* zone = makeBody(w, BodyType::Static, {-0.6, 0.9});
    zone->addPolygon(rectangle(0.5, 0.5), sensorDef);
    w.step(kStep, 10, 10);

    ContactList list = a->contacts();
    ASSERT_EQ(list.size(), 2u);
    for (const Contact& c : list) {
        EXPECT_EQ(c.self, a);
        EXPECT_EQ(c.fixture, a->firstFixture());
        if (c.other == near) {
            EXPECT_FALSE(c.touching);
            EXPECT_FALSE(c.sensor);
        } else {
            EXPECT_EQ(c.other, zone);
            EXPECT_TRUE(c.touching);
            EXPECT_TRUE(c.sensor);
            EXPECT_EQ(c.pointCount, 0);
            EXPECT_EQ(c.normal, (Vec2{0, 0}));
        }
    }
    // Never a pair of two static bodies.
    makeBox(w, BodyType::Static, {-0.6, 1.5}, 1, 0.5);
    w.step(kStep, 10, 10);
    EXPECT_EQ(zone->contacts().size(), 1u);
}

TEST(Contacts, NormalsPointFromTheOtherBodyWhicheverBodyBox2DMakesFirst) {
    enum Shape { Box, Ball, Edge };
    struct Case {
        const char* name;
        Shape creature;
        Shape support;
        Vec2 supportAt;   // the creature starts at the origin
        double angle;     // expected contact angle seen by the creature
        double supportAngle;  // and by the support
    };
    const Case cases[] = {
        {"ball on a box floor", Ball, Box, {0, 1.0}, 0, -180},
        {"box on a box floor", Box, Box, {0, 1.0}, 0, -180},
        {"box on an edge floor", Box, Edge, {0, 0.5}, 0, -180},
        {"ball on an edge floor", Ball, Edge, {0, 0.5}, 0, -180},
        {"box on a ball", Box, Ball, {0, 1.0}, 0, -180},
        {"ball against a wall on its right", Ball, Box, {1.0, 0}, 90, -90},
        {"box against a wall on its left", Box, Box, {-1.0, 0}, -90, 90},
        {"ball under a ceiling", Ball, Box, {0, -1.0}, -180, 0},
    };
    bool sawFirst = false, sawSecond = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w({0, 0});
        Body* support = makeBody(w, BodyType::Static, c.supportAt);
        if (c.support == Box) support->addPolygon(rectangle(0.5, 0.5), material(0));
        if (c.support == Ball) support->addCircle({}, 0.5, material(0));
        if (c.support == Edge) support->addEdgeLoop({{-2, 0}, {2, 0}}, material(0));
        Body* creature = makeBody(w, BodyType::Dynamic, {0, 0});
        if (c.creature == Box) creature->addPolygon(rectangle(0.5, 0.5), material(1));
        else creature->addCircle({}, 0.5, material(1));
        // Press the creature against the support.
        const Vec2 towards = (c.supportAt - Vec2{}) / c.supportAt.length();
        w.setPreSolveHook([&](PreSolveContact& pc) { (&pc.bodyA() == creature ? sawFirst : sawSecond) = true; });
        for (int i = 0; i < 10; ++i) {
            creature->applyForceToCentre(towards * 20.0);
            w.step(kStep, 10, 10);
        }
        // A two-point loop is the same segment twice: the solver may carry
        // the whole push on one of the two contacts.
        double pushed = 0.0;
        for (const Contact& k : creature->contacts()) {
            if (!k.touching) continue;
            EXPECT_NEAR(k.normal.length(), 1.0, 1e-5);
            const double a = contactAngle(k.normal);
            EXPECT_NEAR(c.angle == -180 && a > 0 ? a - 360 : a, c.angle, 1.0);
            pushed += k.normalImpulses[0];
        }
        EXPECT_GT(pushed, 0.0);
        for (const Contact& k : support->contacts())
            if (k.touching) {
                const double a = contactAngle(k.normal);
                EXPECT_NEAR(c.supportAngle == -180 && a > 0 ? a - 360 : a, c.supportAngle, 1.0);
            }
    }
    EXPECT_TRUE(sawFirst);
    EXPECT_TRUE(sawSecond);
}

TEST(Contacts, ImpulsesOfARestingBodyCarryItsWeight) {
    World w({0, 15});
    makeBox(w, BodyType::Static, {0, 1}, 5, 0.5);
    Body* box = makeBox(w, BodyType::Dynamic, {0, 0}, 0.5, 0.49, material(2));
    run(w, 1.0);
    double sum = 0.0;
    for (const Contact& c : box->contacts())
        for (int i = 0; i < c.pointCount; ++i) sum += c.normalImpulses[i];
    EXPECT_NEAR(sum, box->mass() * 15.0 * kStep, 0.01 * sum);
}

// A list reads the engine as a walk reaches each entry; whatever would change
// or drop the engine's contacts first has the list copy itself, so the walk
// reads on as the list was when it was asked for.
TEST(Contacts, AWalkReadsOnAsTheListWasWhateverChangesTheEngineMeanwhile) {
    struct Case {
        const char* name;
        std::function<void(World&, Body* ahead)> change;
    };
    const Case cases[] = {
        {"a step", [](World& w, Body*) { w.step(kStep, 10, 10); }},
        {"a move", [](World&, Body* ahead) { ahead->setTransform({0, -20}, 1); }},
        {"a type change", [](World&, Body* ahead) { ahead->setType(BodyType::Static); }},
        {"a fixture destroyed", [](World&, Body* ahead) { ahead->destroyFixture(ahead->firstFixture()); }},
        {"a sensor switched", [](World&, Body* ahead) { ahead->firstFixture()->setSensor(true); }},
    };
    const auto same = [](const Contact& a, const Contact& b) {
        return a.other == b.other && a.otherFixture == b.otherFixture && a.touching == b.touching &&
               a.sensor == b.sensor && a.normal == b.normal && a.pointCount == b.pointCount && a.points == b.points &&
               a.normalImpulses == b.normalImpulses;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w({0, 15});
        Body* floor = makeBox(w, BodyType::Static, {0, 1}, 10, 0.5);
        for (int i = 0; i < 3; ++i) makeBox(w, BodyType::Dynamic, {-3.0 + 3 * i, 0.0}, 0.5, 0.49);
        run(w, 0.5);
        std::vector<Contact> before;
        for (const Contact& k : floor->contacts()) before.push_back(k);
        ASSERT_EQ(before.size(), 3u);

        std::vector<Contact> walked;
        const ContactList list = floor->contacts();
        for (const Contact& k : list) {
            if (walked.empty()) c.change(w, before.back().other);
            walked.push_back(k);
        }
        ASSERT_EQ(walked.size(), before.size());
        for (std::size_t i = 0; i < walked.size(); ++i) EXPECT_TRUE(same(walked[i], before[i])) << "entry " << i;
        // The list stays the copy; a new one sees the change.
        EXPECT_EQ(list.size(), 3u);
        w.step(kStep, 10, 10);
        EXPECT_EQ(list.size(), 3u);
    }
}

TEST(Contacts, AListMayOutliveItsWorld) {
    std::unique_ptr<ContactList> kept;
    {
        World w({0, 15});
        makeBox(w, BodyType::Static, {0, 1}, 10, 0.5);
        Body* box = makeBox(w, BodyType::Dynamic, {0, 0}, 0.5, 0.49);
        run(w, 0.5);
        kept.reset(new ContactList(box->contacts()));
        EXPECT_EQ(kept->size(), 1u);
    }
    kept.reset();  // without touching the world that went
}
