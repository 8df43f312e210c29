// Joints with the game's sign conventions: body B relative to body A, and
// sliders built with the moving part first and the ground second.
#include <gtest/gtest.h>

#include "PhysicsHelpers.h"
#include "engine/core/Log.h"

using namespace px;
using namespace pxtest;

TEST(Joints, ARopeIsSlackWhenCloserAndHoldsAtItsLength) {
    // The second world holds the same ball without a rope, as the reference for free fall. The
    // positions are compared exactly, so a slack rope may not alter the motion at all.
    World roped({0, 15});
    World free({0, 15});
    Body* a = makeBall(roped, BodyType::Dynamic, {0, 1}, 0.2);
    Body* b = makeBall(free, BodyType::Dynamic, {0, 1}, 0.2);
    DistanceJoint* rope = roped.createRopeJoint(
        {.bodyA = roped.ground(), .bodyB = a, .anchorA = {0, 0}, .anchorB = {0, 1}, .maxLength = 2.0});
    ASSERT_NE(rope, nullptr);
    EXPECT_EQ(rope->kind(), JointKind::Rope);
    EXPECT_DOUBLE_EQ(rope->length(), 2.0);
    // Six steps drop the ball from y 1 to about 1.35, well short of the 2 at which the rope
    // tightens.
    run(roped, 0.2);
    run(free, 0.2);
    EXPECT_EQ(a->position().y, b->position().y);  // falls freely while slack
    run(roped, 3.0);
    EXPECT_NEAR(rope->currentLength(), 2.0, 0.01);
    EXPECT_NEAR(a->position().y, 2.0, 0.01);
    rope->setLength(3.0);
    run(roped, 3.0);
    EXPECT_NEAR(a->position().y, 3.0, 0.01);
}

TEST(Joints, ADistanceJointIsRigid) {
    World w({0, 15});
    Body* bob = makeBall(w, BodyType::Dynamic, {1.5, 0}, 0.2);
    DistanceJoint* rod = w.createDistanceJoint({.bodyA = w.ground(), .bodyB = bob, .anchorA = {0, 0}, .anchorB = {1.5, 0}});
    ASSERT_NE(rod, nullptr);
    EXPECT_EQ(rod->kind(), JointKind::Distance);
    double worst = 0.0;
    for (int i = 0; i < 90; ++i) {
        // The impulse changes the speed by 2 * 1.5 = 3 m/s straight at the pivot. A rope would go
        // slack under it, while the rod has to keep the distance.
        if (i == 30) bob->applyLinearImpulseToCentre(-bob->position() * (2.0 * bob->mass()));  // push it inwards
        w.step(kStep, 10, 10);
        worst = std::max(worst, std::abs(bob->position().length() - 1.5));
    }
    EXPECT_LT(worst, 0.02);
}

TEST(Joints, SlidersFollowTheConventionsSigns) {
    // The motor drives body B relative to body A along the axis; the
    // translation is B's anchor minus A's. A moving part as A against the
    // ground as B thus moves against the motor speed, and its translation
    // grows when it moves against the axis.
    struct Case {
        const char* name;
        bool movingFirst;
        Vec2 axis;
        double motorSpeed;
        Vec2 expectedMove;     // of the part after 1 s
        double expectedTranslation;
    };
    // The second row traced: the part is A and the motor runs at -0.5 along +y, so the part moves
    // by +0.5 and the translation, ground minus part, is 0 - 0.5 = -0.5.
    const Case cases[] = {
        {"part first, horizontal", true, {1, 0}, 1.0, {-1, 0}, 1.0},
        {"part first, vertical", true, {0, 1}, -0.5, {0, 0.5}, -0.5},
        {"ground first, horizontal", false, {1, 0}, 1.0, {1, 0}, 1.0},
        {"ground first, vertical", false, {0, 1}, -0.5, {0, -0.5}, -0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w({0, 0});
        Body* part = makeBox(w, BodyType::Dynamic, {2, 3}, 0.5, 0.1);
        PrismaticJointDef d;
        d.bodyA = c.movingFirst ? part : w.ground();
        d.bodyB = c.movingFirst ? w.ground() : part;
        // One world anchor serves both bodies, so the translation starts at 0.
        d.anchor = part->worldCentre();
        d.axis = c.axis;
        d.enableMotor = true;
        d.motorSpeed = c.motorSpeed;
        d.maxMotorForce = 1000;
        PrismaticJoint* slider = w.createPrismaticJoint(d);
        ASSERT_NE(slider, nullptr);
        EXPECT_EQ(slider->bodyA(), d.bodyA);
        EXPECT_DOUBLE_EQ(slider->motorSpeed(), c.motorSpeed);
        EXPECT_NEAR(slider->axis().x, c.axis.x, 1e-6);
        EXPECT_NEAR(slider->axis().y, c.axis.y, 1e-6);
        run(w, 1.0);
        const Vec2 moved = part->position() - Vec2{2, 3};
        EXPECT_NEAR(moved.x, c.expectedMove.x, 0.02);
        EXPECT_NEAR(moved.y, c.expectedMove.y, 0.02);
        EXPECT_NEAR(slider->translation(), c.expectedTranslation, 0.02);
        EXPECT_NEAR(slider->speed(), c.motorSpeed, 0.01);
        // The ground's anchor stays put, so the difference follows the part's move when the part
        // is A and is its opposite when the part is B.
        EXPECT_NEAR(slider->anchorA().x - slider->anchorB().x, c.movingFirst ? moved.x : -moved.x, 0.02);

        // Limits in the same signs stop it.
        slider->setLimits(-0.25, 0.25);
        // The slider already stands outside this range, at 1 or -0.5, so it has to come back in as
        // well as stop.
        slider->enableLimit(true);
        EXPECT_DOUBLE_EQ(slider->lowerLimit(), -0.25);
        EXPECT_DOUBLE_EQ(slider->upperLimit(), 0.25);
        // Reversed and four times as fast, the motor crosses the range within the second: from
        // translation 1 a speed of -4 ends at the lower limit, and from -0.5 a speed of 2 ends at
        // the upper.
        slider->setMotorSpeed(-c.motorSpeed * 4);
        run(w, 1.0);
        EXPECT_NEAR(slider->translation(), c.expectedTranslation > 0 ? -0.25 : 0.25, 0.01);
    }
}

TEST(Joints, RevoluteAnglesAreBodyBRelativeToBodyA) {
    for (bool wheelFirst : {true, false}) {
        SCOPED_TRACE(wheelFirst ? "wheel first" : "ground first");
        World w({0, 0});
        Body* wheel = makeBall(w, BodyType::Dynamic, {0, 0}, 1);
        RevoluteJointDef d;
        d.bodyA = wheelFirst ? wheel : w.ground();
        d.bodyB = wheelFirst ? w.ground() : wheel;
        d.enableMotor = true;
        d.motorSpeed = 2.0;
        d.maxMotorTorque = 100;
        RevoluteJoint* pin = w.createRevoluteJoint(d);
        ASSERT_NE(pin, nullptr);
        run(w, 0.5);
        // B turns at +2 relative to A: a wheel as A turns at -2.
        EXPECT_NEAR(wheel->angularVelocity(), wheelFirst ? -2.0 : 2.0, 1e-3);
        EXPECT_NEAR(pin->speed(), 2.0, 1e-3);
        // Half a second at 2 rad/s makes 1 rad, whichever body is A.
        EXPECT_NEAR(pin->angle(), 1.0, 0.02);
        // 30 is the inverse of the time step, which turns the solver's impulse into a torque.
        // Nothing loads the wheel, so keeping its speed takes none.
        EXPECT_NEAR(pin->motorTorque(30), 0.0, 1e-3);
        // The pin stands at 1 rad, outside this range, and the motor still pushes outwards, so the
        // limit must turn it back and then hold against the motor.
        pin->setLimits(-0.5, 0.5);
        pin->enableLimit(true);
        run(w, 0.5);
        EXPECT_NEAR(pin->angle(), 0.5, 0.04);  // Box2D lets a pushed limit give by its 2° slop
    }
}

TEST(Joints, AGearCouplesASliderToAPin) {
    // Rack and pinion in every build order: the slider's translation plus
    // ratio times the pin's angle stays what it was.
    for (bool sliderPartFirst : {true, false})
        for (bool pinWheelFirst : {true, false}) {
            SCOPED_TRACE(std::string(sliderPartFirst ? "part-ground slider, " : "ground-part slider, ") +
                         (pinWheelFirst ? "wheel-ground pin" : "ground-wheel pin"));
            World w({0, 0});
            Body* rack = makeBox(w, BodyType::Dynamic, {0, 2}, 2, 0.2);
            Body* wheel = makeBall(w, BodyType::Dynamic, {0, 0}, 1);
            PrismaticJointDef s;
            s.bodyA = sliderPartFirst ? rack : w.ground();
            s.bodyB = sliderPartFirst ? w.ground() : rack;
            s.anchor = rack->worldCentre();
            s.axis = {1, 0};
            PrismaticJoint* slider = w.createPrismaticJoint(s);
            RevoluteJointDef p;
            p.bodyA = pinWheelFirst ? wheel : w.ground();
            p.bodyB = pinWheelFirst ? w.ground() : wheel;
            p.enableMotor = true;
            p.motorSpeed = 1.0;
            p.maxMotorTorque = 500;
            RevoluteJoint* pin = w.createRevoluteJoint(p);
            const double ratio = 0.5;
            // The gear is made from two existing joints, and its bodies are the moving ones,
            // whichever side each joint has them on.
            GearJoint* gear = w.createGearJoint(
                {.bodyA = rack, .bodyB = wheel, .joint1 = slider, .joint2 = pin, .ratio = ratio});
            ASSERT_NE(gear, nullptr);
            EXPECT_EQ(gear->kind(), JointKind::Gear);
            EXPECT_EQ(gear->bodyA(), rack);
            EXPECT_DOUBLE_EQ(gear->ratio(), ratio);
            run(w, 1.0);
            EXPECT_NEAR(pin->angle(), 1.0, 0.05);
            // Both terms start at 0, so the sum must stay 0: a pin at 1 rad means a translation of
            // -0.5. Which way the rack itself moves depends on the slider's build order.
            EXPECT_NEAR(slider->translation() + ratio * pin->angle(), 0.0, 1e-3);
        }
}

TEST(Joints, APulleyKeepsItsLengthsSum) {
    World w({0, 15});
    Body* a = makeBox(w, BodyType::Dynamic, {-2, 3}, 0.5, 0.5, material(1));
    Body* b = makeBox(w, BodyType::Dynamic, {2, 3}, 0.5, 0.5, material(2));
    PulleyJoint* pulley = w.createPulleyJoint({.bodyA = a,
                                               .bodyB = b,
                                               .groundAnchorA = {-2, 0},
                                               .groundAnchorB = {2, 0},
                                               .anchorA = {-2, 3},
                                               .anchorB = {2, 3},
                                               .ratio = 1.0});
    ASSERT_NE(pulley, nullptr);
    // The boxes weigh 1 and 2, so they accelerate at about 15 * (2 - 1) / 3 = 5 and move some 0.6
    // m, which keeps both well away from their ground anchors.
    run(w, 0.5);
    EXPECT_LT(a->position().y, 3.0);  // the heavier side wins
    EXPECT_GT(b->position().y, 3.0);
    // Each side starts 3 m long, and at ratio 1 what one side loses the other gains.
    EXPECT_NEAR(pulley->currentLengthA() + pulley->currentLengthB(), 6.0, 0.01);
}

TEST(Joints, WeldAndFrictionJointsHoldTheirBodies) {
    World w({0, 15});
    Body* beam = makeBox(w, BodyType::Dynamic, {1, 0}, 1, 0.1);
    // The beam's centre is 1 m from the anchor, so the weld has to resist turning as well as
    // falling.
    ASSERT_NE(w.createWeldJoint({.bodyA = w.ground(), .bodyB = beam, .anchor = {0, 0}}), nullptr);
    Body* puck = makeBall(w, BodyType::Dynamic, {5, 0}, 0.3);
    // The puck weighs about 0.28 kg and gravity pulls it with some 4.2 N, far below the force
    // allowed here.
    FrictionJoint* drag = w.createFrictionJoint({.bodyA = w.ground(), .bodyB = puck, .anchor = {5, 0}, .maxForce = 1000});
    ASSERT_NE(drag, nullptr);
    run(w, 1.0);
    EXPECT_NEAR(beam->position().x, 1.0, 0.02);
    EXPECT_NEAR(beam->position().y, 0.0, 0.05);
    EXPECT_NEAR(puck->position().y, 0.0, 0.01);
    // With no force left to hold it, the puck falls nearly 1.9 m in the half second.
    drag->setMaxForce(0);
    run(w, 0.5);
    EXPECT_GT(puck->position().y, 1.0);
}
