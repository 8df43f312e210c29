#pragma once
#include <any>

#include "engine/physics/JointDefs.h"
#include "engine/physics/Vec2.h"

class b2Joint;

namespace px {

class World;

// A joint of a World, which owns it. Like a body, a destroyed joint stays a
// valid, inert object until its world goes, so a holder cannot crash on it.
// A joint dies with either of its bodies, and a gear dies with the joints it
// couples.
class Joint {
public:
    Joint(const Joint&) = delete;
    Joint& operator=(const Joint&) = delete;
    virtual ~Joint() = default;

    JointKind kind() const { return kind_; }
    bool isGone() const { return gone_; }
    Body* bodyA() const { return bodyA_; }
    Body* bodyB() const { return bodyB_; }
    bool collideConnected() const { return collideConnected_; }
    Vec2 anchorA() const;  // world points, m
    Vec2 anchorB() const;
    // What the joint does to body B to hold it, for a step of 1/invDt s.
    Vec2 reactionForce(double invDt) const;
    double reactionTorque(double invDt) const;

    std::any& userData() { return userData_; }
    const std::any& userData() const { return userData_; }
    template <class T> T* userPointer() const {
        if (const auto p = std::any_cast<T*>(&userData_)) return *p;
        return nullptr;
    }
    // This joint as one of its kinds, or nullptr.
    template <class J> J* as() { return dynamic_cast<J*>(this); }
    template <class J> const J* as() const { return dynamic_cast<const J*>(this); }

protected:
    Joint(World& world, b2Joint* joint, JointKind kind, Body* a, Body* b, bool collide, bool swapped);
    bool live() const { return !gone_ && b2_; }
    // Box2D leaves bodies asleep when a joint's setting changes; a released
    // rope or a freed friction joint would hang still.
    void wakeBodies() const;
    // Box2D holds a swapped joint with its bodies the other way round, so its
    // coordinate, speed, limits and motor come with the opposite sign.
    double sign() const { return swapped_ ? -1.0 : 1.0; }

    World* world_;
    b2Joint* b2_;

private:
    friend class World;
    friend class GearJoint;

    JointKind kind_;
    Body* bodyA_;
    Body* bodyB_;
    bool collideConnected_;
    bool swapped_;
    bool gone_ = false;
    Vec2 lastAnchorA_;
    Vec2 lastAnchorB_;
    std::any userData_;
};

} // namespace px
