#pragma once
#include <any>
#include <memory>
#include <vector>

#include "engine/physics/BodyDef.h"
#include "engine/physics/Contact.h"
#include "engine/physics/FixtureDef.h"
#include "engine/physics/Vec2.h"

class b2Body;

namespace px {

class Fixture;
class World;

// A rigid body of a World, which owns it. A destroyed body stays a valid
// object until its world goes ("gone"): its reads answer where it was when it
// died, its writes do nothing, so a game object that still holds it cannot
// crash. Positions in metres, angles in radians, clockwise on screen.
class Body {
public:
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    ~Body();

    World& world() const { return *world_; }
    bool isGone() const { return gone_; }

    // Fixtures. A polygon of up to 15 points is cleaned and, above Box2D's
    // 8, split into convex pieces that stay one Fixture. An edge loop of n
    // points gives n two-sided segments, the first from the last point to the
    // first, one Fixture each. Bad geometry is logged and answers nothing.
    Fixture* addPolygon(const std::vector<Vec2>& localPoints, const FixtureDef& def);
    Fixture* addCircle(Vec2 localCentre, double radius, const FixtureDef& def);
    std::vector<Fixture*> addEdgeLoop(const std::vector<Vec2>& localPoints, const FixtureDef& def);
    // One two-sided segment; none, after one line on stderr, when its ends
    // lie within the weld distance of each other.
    Fixture* addEdge(Vec2 localFrom, Vec2 localTo, const FixtureDef& def);
    // Takes the fixture off the body at once, with its contacts. The object
    // stays readable but inert until the world's next step frees it, so a
    // contact copy naming it stays safe for the rest of the frame.
    void destroyFixture(Fixture* fixture);
    // Newest first, as the engine lists them.
    const std::vector<Fixture*>& fixtures() const { return fixtureOrder_; }
    Fixture* firstFixture() const { return fixtureOrder_.empty() ? nullptr : fixtureOrder_.front(); }

    BodyType type() const { return type_; }
    void setType(BodyType type);
    bool isBullet() const;
    void setBullet(bool bullet);
    bool isSleepingAllowed() const;
    void setSleepingAllowed(bool allowed);
    bool isAwake() const;
    void setAwake(bool awake);

    Vec2 position() const;
    double angle() const;
    // Moves the body and wakes it.
    void setTransform(Vec2 position, double angle);
    Vec2 worldCentre() const;
    Vec2 localCentre() const;
    double mass() const;
    double inertia() const;  // about the centre of mass
    void resetMass();        // after density changes made elsewhere

    Vec2 linearVelocity() const;
    void setLinearVelocity(Vec2 v);
    double angularVelocity() const;
    void setAngularVelocity(double w);
    Vec2 velocityAtWorldPoint(Vec2 worldPoint) const;
    double linearDamping() const;
    // Damping changes wake the body: a part held still by a large damping
    // falls asleep, and would otherwise stay hanging when released.
    void setLinearDamping(double damping);
    double angularDamping() const;
    void setAngularDamping(double damping);

    // Forces and torques act in the next step and are cleared after it;
    // impulses change the velocity at once. Every one of them wakes the body.
    void applyForce(Vec2 force, Vec2 worldPoint);
    void applyForceToCentre(Vec2 force);
    void applyTorque(double torque);
    void applyLinearImpulse(Vec2 impulse, Vec2 worldPoint);
    void applyLinearImpulseToCentre(Vec2 impulse);
    void applyAngularImpulse(double impulse);

    Vec2 worldPoint(Vec2 localPoint) const;
    Vec2 localPoint(Vec2 worldPoint) const;
    Vec2 worldVector(Vec2 localVector) const;
    Vec2 localVector(Vec2 worldVector) const;

    // Every pair listed for this body, with state, normal turned towards this
    // body, and the impulses of the last step.
    ContactList contacts() const;

    // The game's own record on the body: the object or sprite it carries.
    std::any& userData() { return userData_; }
    const std::any& userData() const { return userData_; }
    // The stored T*, or nullptr when the body holds nothing or something else.
    template <class T> T* userPointer() const {
        if (const auto p = std::any_cast<T*>(&userData_)) return *p;
        return nullptr;
    }

    // Surface speed in m/s, positive to the right: bodies touching this one
    // are carried along its surface at that speed.
    double beltSpeed() const { return beltSpeed_; }
    void setBeltSpeed(double metresPerSecond);
    // Landing on a body with the chain flag plays the chain sound.
    bool chainFlag() const { return chain_; }
    void setChainFlag(bool chain) { chain_ = chain; }

private:
    friend class World;
    friend class Fixture;
    friend class ContactList;
    friend class BeltDrive;
    friend class BuoyancyController;
    Body(World& world, b2Body* body, BodyType type);

    bool usable(const char* what) const;  // alive and the world unlocked
    Fixture* adoptFixture(std::unique_ptr<Fixture> f);
    void markGone();

    World* world_;
    b2Body* b2_;
    BodyType type_;
    bool gone_ = false;
    Vec2 lastPosition_;
    double lastAngle_ = 0.0;
    std::vector<std::unique_ptr<Fixture>> ownedFixtures_;
    std::vector<Fixture*> fixtureOrder_;
    std::any userData_;
    double beltSpeed_ = 0.0;
    bool chain_ = false;
    // The belt surface velocity this body was last carried at, and the step
    // in which a belt last carried it (see BeltDrive).
    Vec2 carried_;
    long carriedStep_ = -1;
};

} // namespace px
