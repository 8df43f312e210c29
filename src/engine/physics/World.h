#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/BodyDef.h"
#include "engine/physics/BuoyancyController.h"
#include "engine/physics/DistanceJoint.h"
#include "engine/physics/Fixture.h"
#include "engine/physics/FrictionJoint.h"
#include "engine/physics/GearJoint.h"
#include "engine/physics/JointDefs.h"
#include "engine/physics/LiveRange.h"
#include "engine/physics/PreSolveContact.h"
#include "engine/physics/PrismaticJoint.h"
#include "engine/physics/PulleyJoint.h"
#include "engine/physics/RevoluteJoint.h"
#include "engine/physics/Vec2.h"
#include "engine/physics/WeldJoint.h"

class b2World;
struct b2JointDef;

namespace px {

class BeltDrive;
class WorldListener;

// The first fixture a ray meets.
struct RayHit {
    Fixture* fixture = nullptr;
    Body* body = nullptr;
    Vec2 point;             // world, m
    Vec2 normal;            // of the surface hit, unit
    double fraction = 0.0;  // along the ray, 0 at its start, 1 at its end
};

// A physics world over Box2D. Everything Box2D would abort on is checked
// here first: bad input is logged in one line and refused. Bodies and joints
// are destroyed safely at any time (see Body); the memory of a destroyed
// body goes at the next step. Two worlds built and stepped alike stay
// bit-identical.
class World {
public:
    explicit World(Vec2 gravity);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Vec2 gravity() const { return gravity_; }
    void setGravity(Vec2 gravity);
    bool sleepingAllowed() const;
    void setSleepingAllowed(bool allowed);

    // A static body at the origin without fixtures, made first.
    Body* ground() const { return ground_; }

    Body* createBody(const BodyDef& def);
    // Marks the body gone and takes it out of the simulation at once; its
    // joints and its buoyancy go with it. Safe inside any walk.
    void destroyBody(Body* body);
    // Newest first, the ground last.
    LiveRange<Body> bodies() const { return LiveRange<Body>(bodyOrder_); }
    std::size_t bodyCount() const;

    RevoluteJoint* createRevoluteJoint(const RevoluteJointDef& def);
    PrismaticJoint* createPrismaticJoint(const PrismaticJointDef& def);
    DistanceJoint* createDistanceJoint(const DistanceJointDef& def);
    DistanceJoint* createRopeJoint(const RopeJointDef& def);
    PulleyJoint* createPulleyJoint(const PulleyJointDef& def);
    GearJoint* createGearJoint(const GearJointDef& def);
    WeldJoint* createWeldJoint(const WeldJointDef& def);
    FrictionJoint* createFrictionJoint(const FrictionJointDef& def);
    void destroyJoint(Joint* joint);
    // Newest first.
    LiveRange<Joint> joints() const { return LiveRange<Joint>(jointOrder_); }

    // Owned by the world; lives as long as it.
    BuoyancyController* createBuoyancyController(const BuoyancyParams& params);

    // Called in every step for each touching, non-sensor contact with an
    // awake body, before it is solved.
    void setPreSolveHook(std::function<void(PreSolveContact&)> hook) { preSolve_ = std::move(hook); }

    // Applies buoyancy, advances the simulation and clears the forces.
    void step(double seconds, int velocityIterations, int positionIterations);
    long stepCount() const { return stepCount_; }
    // True while the world steps (inside the pre-solve hook).
    bool isLocked() const;

    // Every fixture whose box overlaps the box, once each, until report
    // answers false. The report may change the world.
    void queryBox(Vec2 lower, Vec2 upper, const std::function<bool(Fixture&)>& report) const;
    // The first body, in query order, with a fixture that holds the point;
    // never the ground, static bodies only with includeStatic; sensors count.
    Body* bodyAtPoint(Vec2 point, bool includeStatic) const;
    // The fixture closest to `from` along the segment; sensors only with
    // includeSensors.
    std::optional<RayHit> rayCast(Vec2 from, Vec2 to, bool includeSensors) const;

    // Frees the bodies and fixtures destroyed so far. step() does it by
    // itself; never call it while walking bodies() or a contact list.
    void releaseDestroyed();

private:
    friend class Body;
    friend class Fixture;
    friend class Joint;
    friend class BuoyancyController;
    friend class WorldListener;
    friend class BeltDrive;
    friend class ContactList;

    // Before anything that changes or drops Box2D's contacts: every open
    // contact list takes its entries out of the engine.
    void copyOpenContactLists();
    Joint* adoptJoint(std::unique_ptr<Joint> joint, b2JointDef& def);
    bool createAllowed(const char* what) const;
    bool validPair(Body* a, Body* b, const char* what) const;
    void destroyJointNow(Joint* joint);
    void disableBody(Body* body);
    void wakeTouching(Body* body);
    // A gear whose joint's driven body stops being dynamic would corrupt
    // Box2D's solver: such gears go first.
    void dropGearsDrivenBy(const Body* body);
    void finishDeferred();

    std::unique_ptr<b2World> b2_;
    std::unique_ptr<WorldListener> listener_;
    std::unique_ptr<BeltDrive> belts_;
    Vec2 gravity_;
    Body* ground_ = nullptr;
    std::vector<std::unique_ptr<Body>> ownedBodies_;
    std::vector<Body*> bodyOrder_;       // creation order, live and not yet freed
    std::vector<Body*> toRelease_;       // gone, still in Box2D
    std::vector<Body*> toDisable_;       // destroyed while the world was locked
    std::vector<std::unique_ptr<Fixture>> fixturesToFree_;  // taken off their bodies
    std::vector<std::unique_ptr<Joint>> ownedJoints_;
    std::vector<Joint*> jointOrder_;     // creation order
    std::vector<Joint*> jointsToDestroy_;  // destroyed while the world was locked
    std::vector<std::unique_ptr<BuoyancyController>> controllers_;
    std::function<void(PreSolveContact&)> preSolve_;
    std::vector<ContactList*> openContactLists_;  // lists still reading the engine
    long stepCount_ = 0;
    mutable unsigned long queryCount_ = 0;
};

} // namespace px
