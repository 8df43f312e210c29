/*
 * Runs a Box2D world and owns the game's bodies, joints and controllers around it. The create
 * calls check a definition, build the Box2D object and store a handle to the game object in it,
 * which callbacks and queries use to find the way back. Destroying marks an object gone at once,
 * while Box2D's part goes only when the world is unlocked. A step frees what was destroyed
 * earlier, applies the controllers, runs Box2D and the belts, then finishes what had to wait.
 */
#include "engine/physics/World.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/internal/BeltDrive.h"
#include "engine/physics/internal/Box2D.h"
#include "engine/physics/internal/WorldListener.h"

namespace px {

using box2d::fits;
using box2d::fromB2;
using box2d::toB2;

World::World(Vec2 gravity)
    : b2_(std::make_unique<b2World>(fits(gravity) ? toB2(gravity) : b2Vec2(0.0f, 0.0f))),
      listener_(std::make_unique<WorldListener>(*this)),
      belts_(std::make_unique<BeltDrive>(*this)),
      gravity_(fits(gravity) ? gravity : Vec2{}) {
    if (!fits(gravity)) logError("physics: non-finite gravity replaced by none");
    b2_->SetContactListener(listener_.get());
    b2_->SetAllowSleeping(true);
    // Needs b2_, so it cannot come earlier. The ground goes through createBody like other bodies,
    // so it is first in bodyOrder_ and bodyCount includes it.
    ground_ = createBody(BodyDef{});
}

World::~World() {
    copyOpenContactLists();
    // Box2D's memory first: nothing of ours touches it while it goes.
    b2_.reset();
}

// Lets each open list take its own copy, then forgets it. This has to happen before Box2D contacts
// are destroyed, by a step, a disabled body or the world's end.
void World::copyOpenContactLists() {
    for (ContactList* list : openContactLists_) list->copyOut();
    openContactLists_.clear();
}

void World::setGravity(Vec2 gravity) {
    if (!fits(gravity)) {
        logError("physics: non-finite gravity ignored");
        return;
    }
    gravity_ = gravity;
    b2_->SetGravity(toB2(gravity));
}

bool World::sleepingAllowed() const { return b2_->GetAllowSleeping(); }
void World::setSleepingAllowed(bool allowed) { b2_->SetAllowSleeping(allowed); }
bool World::isLocked() const { return b2_->IsLocked(); }

bool World::createAllowed(const char* what) const {
    if (!isLocked()) return true;
    logError(std::string("physics: cannot make a ") + what + " while the world steps; ignored");
    return false;
}

Body* World::createBody(const BodyDef& def) {
    if (!createAllowed("body")) return nullptr;
    if (!fits(def.position) || !fits(def.angle) || !fits(def.linearVelocity) || !fits(def.angularVelocity)) {
        logError("physics: body with a non-finite position or velocity refused");
        return nullptr;
    }
    b2BodyDef bd;
    bd.type = toB2(def.type);
    bd.position = toB2(def.position);
    bd.angle = static_cast<float>(def.angle);
    bd.linearVelocity = toB2(def.linearVelocity);
    bd.angularVelocity = static_cast<float>(def.angularVelocity);
    // Bad damping is repaired, not refused: -0.5 or NaN becomes 0. NaN is unequal to everything,
    // so the comparison below notices it too.
    const auto damping = [](double d) { return fits(d) && d >= 0.0 ? static_cast<float>(d) : 0.0f; };
    if (damping(def.linearDamping) != static_cast<float>(def.linearDamping) ||
        damping(def.angularDamping) != static_cast<float>(def.angularDamping))
        logError("physics: negative or non-finite body damping replaced by 0");
    bd.linearDamping = damping(def.linearDamping);
    bd.angularDamping = damping(def.angularDamping);
    bd.allowSleep = def.allowSleep;
    bd.awake = def.awake;
    bd.bullet = def.bullet;
    // The Body comes first, with a null b2_, because CreateBody copies the handle out of the
    // definition and so needs the final address.
    auto body = std::unique_ptr<Body>(new Body(*this, nullptr, def.type));
    bd.userData.pointer = box2d::handle(body.get());
    body->b2_ = b2_->CreateBody(&bd);
    Body* raw = body.get();
    ownedBodies_.push_back(std::move(body));
    bodyOrder_.push_back(raw);
    return raw;
}

std::size_t World::bodyCount() const {
    return static_cast<std::size_t>(std::count_if(bodyOrder_.begin(), bodyOrder_.end(), [](Body* b) { return !b->isGone(); }));
}

void World::wakeTouching(Body* body) {
    // A contact exists as soon as two bounding boxes overlap; IsTouching picks the real touches.
    // Disabling a body destroys its contacts, so this must run before it.
    for (b2ContactEdge* e = body->b2_->GetContactList(); e; e = e->next)
        if (e->contact->IsTouching()) e->other->SetAwake(true);
}

void World::disableBody(Body* body) {
    // Box2D leaves bodies resting on a removed body asleep in mid-air.
    wakeTouching(body);
    body->b2_->SetEnabled(false);
}

void World::destroyBody(Body* body) {
    if (!body || body->isGone()) return;
    if (body->world_ != this) {
        logError("physics: a body of another world cannot be destroyed here; ignored");
        return;
    }
    if (body == ground_) {
        logError("physics: the ground body stays as long as its world; ignored");
        return;
    }
    // Collected first, because destroying a joint unlinks it from the list being walked.
    // Destroying a pin also takes a gear that couples it; if the gear is in attached too, its own
    // turn finds it gone and does nothing.
    std::vector<Joint*> attached;
    for (b2JointEdge* e = body->b2_->GetJointList(); e; e = e->next) attached.push_back(box2d::jointOf(e->joint));
    for (Joint* j : attached) destroyJoint(j);
    for (auto& c : controllers_) c->removeBody(body);
    copyOpenContactLists();
    body->markGone();
    // Box2D cannot disable a body while it steps, so finishDeferred does it. Until then its
    // fixtures stay in the world and queries skip them by isGone().
    if (isLocked()) toDisable_.push_back(body);
    else disableBody(body);
    toRelease_.push_back(body);
}

void World::releaseDestroyed() {
    if (isLocked()) return;
    copyOpenContactLists();
    for (Body* body : toRelease_) {
        if (!body->b2_) continue;
        // DestroyBody also deletes joints still attached to the body, so their game objects must
        // let go first or b2_ would point to freed memory.
        for (b2JointEdge* e = body->b2_->GetJointList(); e; e = e->next) {
            Joint* j = box2d::jointOf(e->joint);
            j->gone_ = true;
            j->b2_ = nullptr;
        }
        for (auto& f : body->ownedFixtures_) f->forgetPieces();
        b2_->DestroyBody(body->b2_);
        body->b2_ = nullptr;
    }
    toRelease_.clear();
    fixturesToFree_.clear();
    // Only here do positions in these lists shift. destroyBody and destroyJoint merely mark, so a
    // loop over a list can destroy as it goes.
    std::erase_if(bodyOrder_, [](Body* b) { return b->isGone(); });
    std::erase_if(jointOrder_, [](Joint* j) { return j->isGone(); });
}

// Joints go first, while their bodies still exist, then bodies are disabled, which wakes what
// rested on them, and freeing comes last because the other two need b2_. destroyJoint queues a
// gear before the joints it couples, so this order also keeps the pointers inside Box2D's gear
// valid.
void World::finishDeferred() {
    for (Joint* j : jointsToDestroy_) destroyJointNow(j);
    jointsToDestroy_.clear();
    for (Body* b : toDisable_) disableBody(b);
    toDisable_.clear();
    releaseDestroyed();
}

// ---- joints ---------------------------------------------------------------

bool World::validPair(Body* a, Body* b, const char* what) const {
    const char* problem = nullptr;
    if (!a || !b) problem = "needs two bodies";
    else if (a->isGone() || b->isGone()) problem = "has a destroyed body";
    else if (a->world_ != this || b->world_ != this) problem = "has a body of another world";
    else if (a == b) problem = "joins a body to itself";
    if (!problem) return true;
    logError(std::string("physics: ") + what + " joint " + problem + "; refused");
    return false;
}

// The shared end of the joint create calls. The joint arrives with a null b2_ and its address goes
// into def before CreateJoint, which copies it.
Joint* World::adoptJoint(std::unique_ptr<Joint> joint, b2JointDef& def) {
    def.userData.pointer = box2d::handle(joint.get());
    joint->b2_ = b2_->CreateJoint(&def);
    Joint* raw = joint.get();
    ownedJoints_.push_back(std::move(joint));
    jointOrder_.push_back(raw);
    return raw;
}

namespace {

// Box2D's gear works only on joints whose second body is dynamic, so a pin
// or slider from a moving part to the ground is held the other way round;
// the joint turns its signs back (see Joint::sign).
bool heldSwapped(const Body* a, const Body* b) {
    // A dynamic A with a static or kinematic B is swapped; two dynamic bodies, or a static A with
    // a dynamic B, stay as given.
    return a->type() == BodyType::Dynamic && b->type() != BodyType::Dynamic;
}

bool validLimits(bool enabled, double lower, double upper) {
    return !enabled || (fits(lower) && fits(upper) && lower <= upper);
}

bool validMotor(double speed, double maxEffort) { return fits(speed) && fits(maxEffort) && maxEffort >= 0.0; }

} // namespace

RevoluteJoint* World::createRevoluteJoint(const RevoluteJointDef& d) {
    if (!createAllowed("joint") || !validPair(d.bodyA, d.bodyB, "revolute")) return nullptr;
    if (!fits(d.anchor) || !validLimits(d.enableLimit, d.lowerAngle, d.upperAngle) ||
        !validMotor(d.motorSpeed, d.maxMotorTorque)) {
        logError("physics: revolute joint with a bad anchor, limit or motor refused");
        return nullptr;
    }
    const bool swapped = heldSwapped(d.bodyA, d.bodyB);
    b2RevoluteJointDef bd;
    // Initialize takes the bodies' present angles as the reference, so the joint starts at angle 0
    // however the bodies are turned at that moment.
    bd.Initialize(swapped ? d.bodyB->b2_ : d.bodyA->b2_, swapped ? d.bodyA->b2_ : d.bodyB->b2_, toB2(d.anchor));
    bd.collideConnected = d.collideConnected;
    bd.enableLimit = d.enableLimit;
    // Swapping negates the angle, so the limits trade places too: -0.5 to 1.0 becomes -1.0 to 0.5.
    // Changing only the signs would put the lower limit above the upper.
    bd.lowerAngle = static_cast<float>(swapped ? -d.upperAngle : d.lowerAngle);
    bd.upperAngle = static_cast<float>(swapped ? -d.lowerAngle : d.upperAngle);
    bd.enableMotor = d.enableMotor;
    bd.motorSpeed = static_cast<float>(swapped ? -d.motorSpeed : d.motorSpeed);
    bd.maxMotorTorque = static_cast<float>(d.maxMotorTorque);
    auto joint = std::unique_ptr<Joint>(
        new RevoluteJoint(*this, nullptr, JointKind::Revolute, d.bodyA, d.bodyB, d.collideConnected, swapped));
    return static_cast<RevoluteJoint*>(adoptJoint(std::move(joint), bd));
}

PrismaticJoint* World::createPrismaticJoint(const PrismaticJointDef& d) {
    if (!createAllowed("joint") || !validPair(d.bodyA, d.bodyB, "prismatic")) return nullptr;
    // The axis is divided by its length below, so a near-zero one is refused; (3, 4) becomes (0.6,
    // 0.8).
    if (!fits(d.anchor) || !fits(d.axis) || d.axis.length() < 1e-6 ||
        !validLimits(d.enableLimit, d.lowerTranslation, d.upperTranslation) ||
        !validMotor(d.motorSpeed, d.maxMotorForce)) {
        logError("physics: prismatic joint with a bad anchor, axis, limit or motor refused");
        return nullptr;
    }
    const bool swapped = heldSwapped(d.bodyA, d.bodyB);
    b2PrismaticJointDef bd;
    // The axis is fixed in game body A; with the bodies swapped Box2D fixes
    // it in the other one, which the joint keeps at the same turn.
    bd.Initialize(swapped ? d.bodyB->b2_ : d.bodyA->b2_, swapped ? d.bodyA->b2_ : d.bodyB->b2_, toB2(d.anchor),
                  toB2(d.axis / d.axis.length()));
    bd.collideConnected = d.collideConnected;
    bd.enableLimit = d.enableLimit;
    // The axis keeps its direction while the bodies change places, which mirrors the range: 0 to 2
    // m becomes -2 to 0 m.
    bd.lowerTranslation = static_cast<float>(swapped ? -d.upperTranslation : d.lowerTranslation);
    bd.upperTranslation = static_cast<float>(swapped ? -d.lowerTranslation : d.upperTranslation);
    bd.enableMotor = d.enableMotor;
    bd.motorSpeed = static_cast<float>(swapped ? -d.motorSpeed : d.motorSpeed);
    bd.maxMotorForce = static_cast<float>(d.maxMotorForce);
    auto joint = std::unique_ptr<Joint>(
        new PrismaticJoint(*this, nullptr, JointKind::Prismatic, d.bodyA, d.bodyB, d.collideConnected, swapped));
    return static_cast<PrismaticJoint*>(adoptJoint(std::move(joint), bd));
}

DistanceJoint* World::createDistanceJoint(const DistanceJointDef& d) {
    if (!createAllowed("joint") || !validPair(d.bodyA, d.bodyB, "distance")) return nullptr;
    if (!fits(d.anchorA) || !fits(d.anchorB)) {
        logError("physics: distance joint with a non-finite anchor refused");
        return nullptr;
    }
    b2DistanceJointDef bd;
    // Initialize makes it rigid: minimum, maximum and rest length all equal.
    bd.Initialize(d.bodyA->b2_, d.bodyB->b2_, toB2(d.anchorA), toB2(d.anchorB));
    bd.collideConnected = d.collideConnected;
    bd.stiffness = 0.0f;
    bd.damping = 0.0f;
    auto joint = std::unique_ptr<Joint>(
        new DistanceJoint(*this, nullptr, JointKind::Distance, d.bodyA, d.bodyB, d.collideConnected, false));
    return static_cast<DistanceJoint*>(adoptJoint(std::move(joint), bd));
}

DistanceJoint* World::createRopeJoint(const RopeJointDef& d) {
    if (!createAllowed("joint") || !validPair(d.bodyA, d.bodyB, "rope")) return nullptr;
    if (!fits(d.anchorA) || !fits(d.anchorB) || !fits(d.maxLength) || d.maxLength < 0.0) {
        logError("physics: rope joint with a bad anchor or length " + std::to_string(d.maxLength) + " refused");
        return nullptr;
    }
    // Box2D has no rope: a distance joint free below its maximum is one.
    b2DistanceJointDef bd;
    // Filled in by hand, since Initialize would fix every length to the anchors' present distance.
    // The world anchors must therefore be turned into each body's own coordinates here.
    bd.bodyA = d.bodyA->b2_;
    bd.bodyB = d.bodyB->b2_;
    bd.localAnchorA = d.bodyA->b2_->GetLocalPoint(toB2(d.anchorA));
    bd.localAnchorB = d.bodyB->b2_->GetLocalPoint(toB2(d.anchorB));
    bd.length = static_cast<float>(d.maxLength);
    // With no stiffness nothing pulls between the two lengths. For maxLength 5, anchors 3 m apart
    // move freely, and at 5 m the rope is taut.
    bd.minLength = 0.0f;
    bd.maxLength = static_cast<float>(d.maxLength);
    bd.stiffness = 0.0f;
    bd.damping = 0.0f;
    bd.collideConnected = d.collideConnected;
    auto joint = std::unique_ptr<Joint>(
        new DistanceJoint(*this, nullptr, JointKind::Rope, d.bodyA, d.bodyB, d.collideConnected, false));
    return static_cast<DistanceJoint*>(adoptJoint(std::move(joint), bd));
}

PulleyJoint* World::createPulleyJoint(const PulleyJointDef& d) {
    if (!createAllowed("joint") || !validPair(d.bodyA, d.bodyB, "pulley")) return nullptr;
    if (!fits(d.groundAnchorA) || !fits(d.groundAnchorB) || !fits(d.anchorA) || !fits(d.anchorB) ||
        !fits(d.ratio) || d.ratio <= 1e-6) {
        logError("physics: pulley joint with a bad anchor or ratio " + std::to_string(d.ratio) + " refused");
        return nullptr;
    }
    b2PulleyJointDef bd;
    // Initialize measures both lengths now, and they fix the sum. Lengths 3 and 2 with ratio 2
    // give 7, so when side B shortens to 1, side A can reach 5.
    bd.Initialize(d.bodyA->b2_, d.bodyB->b2_, toB2(d.groundAnchorA), toB2(d.groundAnchorB), toB2(d.anchorA),
                  toB2(d.anchorB), static_cast<float>(d.ratio));
    bd.collideConnected = d.collideConnected;
    auto joint = std::unique_ptr<Joint>(
        new PulleyJoint(*this, nullptr, JointKind::Pulley, d.bodyA, d.bodyB, d.collideConnected, false));
    return static_cast<PulleyJoint*>(adoptJoint(std::move(joint), bd));
}

GearJoint* World::createGearJoint(const GearJointDef& d) {
    if (!createAllowed("joint")) return nullptr;
    // Null and gone are ruled out before anything else is read. A joint that passes has a live
    // b2_, which the code below uses unchecked.
    const auto gearable = [this](Joint* j) {
        return j && !j->isGone() && j->world_ == this &&
               (j->kind() == JointKind::Revolute || j->kind() == JointKind::Prismatic);
    };
    if (!gearable(d.joint1) || !gearable(d.joint2) || d.joint1 == d.joint2 || !fits(d.ratio)) {
        logError("physics: gear needs two live revolute or prismatic joints and a finite ratio; refused");
        return nullptr;
    }
    // Box2D's body B is the one a gear drives. For a dynamic wheel as A pinned to a static ground
    // as B, the joint is held swapped and this finds the wheel. Two joints that move the same body
    // are refused.
    b2Body* drivenA = d.joint1->b2_->GetBodyB();
    b2Body* drivenB = d.joint2->b2_->GetBodyB();
    if (drivenA->GetType() != b2_dynamicBody || drivenB->GetType() != b2_dynamicBody || drivenA == drivenB) {
        logError("physics: gear needs each joint to move its own dynamic body; refused");
        return nullptr;
    }
    Body* a = d.bodyA ? d.bodyA : box2d::bodyOf(drivenA);
    Body* b = d.bodyB ? d.bodyB : box2d::bodyOf(drivenB);
    // Made before bd because the ratio for Box2D comes from the gear's own engineRatio.
    auto gear = std::unique_ptr<GearJoint>(
        new GearJoint(*this, nullptr, a, b, d.collideConnected, d.joint1, d.joint2, d.ratio));
    b2GearJointDef bd;
    bd.bodyA = drivenA;
    bd.bodyB = drivenB;
    bd.joint1 = d.joint1->b2_;
    bd.joint2 = d.joint2->b2_;
    bd.ratio = static_cast<float>(gear->engineRatio(d.ratio));
    bd.collideConnected = d.collideConnected;
    return static_cast<GearJoint*>(adoptJoint(std::unique_ptr<Joint>(gear.release()), bd));
}

WeldJoint* World::createWeldJoint(const WeldJointDef& d) {
    if (!createAllowed("joint") || !validPair(d.bodyA, d.bodyB, "weld")) return nullptr;
    if (!fits(d.anchor)) {
        logError("physics: weld joint with a non-finite anchor refused");
        return nullptr;
    }
    b2WeldJointDef bd;
    bd.Initialize(d.bodyA->b2_, d.bodyB->b2_, toB2(d.anchor));
    bd.collideConnected = d.collideConnected;
    auto joint = std::unique_ptr<Joint>(
        new WeldJoint(*this, nullptr, JointKind::Weld, d.bodyA, d.bodyB, d.collideConnected, false));
    return static_cast<WeldJoint*>(adoptJoint(std::move(joint), bd));
}

FrictionJoint* World::createFrictionJoint(const FrictionJointDef& d) {
    if (!createAllowed("joint") || !validPair(d.bodyA, d.bodyB, "friction")) return nullptr;
    if (!fits(d.anchor) || !validMotor(0.0, d.maxForce) || !validMotor(0.0, d.maxTorque)) {
        logError("physics: friction joint with a bad anchor, force or torque refused");
        return nullptr;
    }
    b2FrictionJointDef bd;
    // One world point serves both bodies. The two maxima cap how hard the joint resists sliding
    // and turning; zero means no resistance.
    bd.Initialize(d.bodyA->b2_, d.bodyB->b2_, toB2(d.anchor));
    bd.maxForce = static_cast<float>(d.maxForce);
    bd.maxTorque = static_cast<float>(d.maxTorque);
    bd.collideConnected = d.collideConnected;
    auto joint = std::unique_ptr<Joint>(
        new FrictionJoint(*this, nullptr, JointKind::Friction, d.bodyA, d.bodyB, d.collideConnected, false));
    return static_cast<FrictionJoint*>(adoptJoint(std::move(joint), bd));
}

void World::destroyJointNow(Joint* joint) {
    if (!joint->b2_) return;
    b2_->DestroyJoint(joint->b2_);
    joint->b2_ = nullptr;
}

void World::destroyJoint(Joint* joint) {
    if (!joint || joint->isGone()) return;
    if (joint->world_ != this) {
        logError("physics: a joint of another world cannot be destroyed here; ignored");
        return;
    }
    // Box2D's gear keeps pointers to its joints: it must go before them.
    for (Joint* other : jointOrder_) {
        // The recursion goes one level deep, since a gear cannot couple another gear. It is
        // allowed inside this loop because it leaves jointOrder_ as it is.
        if (other->isGone() || other->kind() != JointKind::Gear) continue;
        const auto* gear = static_cast<const GearJoint*>(other);
        if (gear->joint1() == joint || gear->joint2() == joint) destroyJoint(other);
    }
    // Saved before gone_ is set, because from then on anchorA() and anchorB() return these copies
    // instead of asking Box2D.
    joint->lastAnchorA_ = joint->anchorA();
    joint->lastAnchorB_ = joint->anchorB();
    joint->gone_ = true;
    if (isLocked()) jointsToDestroy_.push_back(joint);
    else destroyJointNow(joint);
}

// Upholds createGearJoint's rule that a gear's joints move dynamic bodies. A gear that is not gone
// has both joints live, since destroyJoint removes it before them, so their b2_ is used unchecked.
void World::dropGearsDrivenBy(const Body* body) {
    for (Joint* j : jointOrder_) {
        if (j->isGone() || j->kind() != JointKind::Gear) continue;
        const auto* gear = static_cast<const GearJoint*>(j);
        if (gear->joint1()->b2_->GetBodyB() == body->b2_ || gear->joint2()->b2_->GetBodyB() == body->b2_) {
            logError("physics: a gear whose joint moves a body that stops being dynamic is removed");
            destroyJoint(j);
        }
    }
}

// ---- controllers, step ----------------------------------------------------

BuoyancyController* World::createBuoyancyController(const BuoyancyParams& params) {
    controllers_.push_back(std::unique_ptr<BuoyancyController>(new BuoyancyController(*this, params)));
    return controllers_.back().get();
}

void World::step(double seconds, int velocityIterations, int positionIterations) {
    if (isLocked()) {
        logError("physics: a step inside a step is ignored");
        return;
    }
    if (!fits(seconds) || seconds <= 0.0) {
        logError("physics: step of " + std::to_string(seconds) + " s ignored");
        return;
    }
    copyOpenContactLists();
    releaseDestroyed();
    ++stepCount_;
    for (const auto& c : controllers_) c->apply(gravity_);
    // At least one iteration of each kind: a count of 0 or less becomes 1.
    b2_->Step(static_cast<float>(seconds), std::max(1, velocityIterations), std::max(1, positionIterations));
    // Runs before finishDeferred, so bodies destroyed during the step still have their Box2D side
    // at this point.
    belts_->afterStep();
    finishDeferred();
}

// ---- queries --------------------------------------------------------------

namespace {

struct Collect final : b2QueryCallback {
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
        found.push_back(f);
        return true;
    }
};

struct Closest final : b2RayCastCallback {
    bool sensors;
    std::optional<RayHit> hit;
    explicit Closest(bool s) : sensors(s) {}
    // Fixtures come in no set order of distance. Returning a fraction cuts the ray there: after a
    // hit at 0.6 one at 0.3 can still replace it, while farther ones are no longer of interest.
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Fixture* fx = box2d::fixtureOf(f);
        if (fx->body().isGone() || (f->IsSensor() && !sensors)) return -1.0f;  // pass through
        if (!hit || fraction < hit->fraction) hit = RayHit{fx, &fx->body(), fromB2(point), fromB2(normal), fraction};
        return fraction;  // only nearer fixtures from now on
    }
};

} // namespace

void World::queryBox(Vec2 lower, Vec2 upper, const std::function<bool(Fixture&)>& report) const {
    if (!fits(lower) || !fits(upper)) {
        logError("physics: box query with a non-finite corner ignored");
        return;
    }
    b2AABB box;
    // Corners may come in any order: (3, 1) and (1, 4) give the box (1, 1) to (3, 4).
    box.lowerBound = toB2({std::min(lower.x, upper.x), std::min(lower.y, upper.y)});
    box.upperBound = toB2({std::max(lower.x, upper.x), std::max(lower.y, upper.y)});
    // Collect first, report after: the report may then change the world.
    Collect collect;
    b2_->QueryAABB(&collect, box);
    // Pieces of one polygon come one by one: report each fixture once.
    const unsigned long mark = ++queryCount_;
    // A fixture carrying this query's number is already listed. The marks are done with before the
    // first report, so a report may run a query of its own.
    std::vector<Fixture*> found;
    for (b2Fixture* piece : collect.found) {
        Fixture* f = box2d::fixtureOf(piece);
        if (f->queryMark_ == mark) continue;
        f->queryMark_ = mark;
        found.push_back(f);
    }
    for (Fixture* f : found) {
        // An earlier report may have destroyed the body, or it died in the running step and is
        // still enabled.
        if (f->body().isGone()) continue;
        if (!report(*f)) return;
    }
}

Body* World::bodyAtPoint(Vec2 point, bool includeStatic) const {
    Body* found = nullptr;
    // A square of 2 mm gathers candidates, and testPoint decides. In the lambda true moves on and
    // false ends the query, so among overlapping bodies the first match in Box2D's order wins.
    const Vec2 d{0.001, 0.001};
    queryBox(point - d, point + d, [&](Fixture& f) {
        Body& b = f.body();
        if (&b == ground_ || (!includeStatic && b.type() == BodyType::Static)) return true;
        if (!f.testPoint(point)) return true;
        found = &b;
        return false;
    });
    return found;
}

std::optional<RayHit> World::rayCast(Vec2 from, Vec2 to, bool includeSensors) const {
    if (!fits(from) || !fits(to)) {
        logError("physics: ray with a non-finite end ignored");
        return std::nullopt;
    }
    // Narrowed before the length test, as ends that differ in double can be one point in float.
    const b2Vec2 p1 = toB2(from), p2 = toB2(to);
    if ((p2 - p1).LengthSquared() <= 0.0f) return std::nullopt;  // Box2D aborts on an empty ray
    Closest closest(includeSensors);
    b2_->RayCast(&closest, p1, p2);
    return closest.hit;
}

} // namespace px
