/*
 * Puts a checked, double-based interface over a Box2D body and owns the fixtures attached to it.
 * Changes to fixtures, type, transform or mass pass through usable(), which refuses them while the
 * world steps; velocities, damping, forces and impulses need only a live body. After markGone()
 * the engine body is no longer moved or pushed, and position and angle come from the stored last
 * pose. Operations that can destroy or outdate contacts first have the world copy its open contact
 * lists.
 */
#include "engine/physics/Body.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Fixture.h"
#include "engine/physics/Polygon.h"
#include "engine/physics/World.h"
#include "engine/physics/internal/Box2D.h"
#include "engine/physics/internal/Materials.h"

namespace px {

using box2d::fits;
using box2d::fromB2;
using box2d::toB2;

Body::Body(World& world, b2Body* body, BodyType type) : world_(&world), b2_(body), type_(type) {}

Body::~Body() = default;

// A body that is gone is refused silently, a stepping world with a line. The text in what
// completes "cannot ... while the world steps". Box2D does not allow such changes during a step.
bool Body::usable(const char* what) const {
    if (gone_ || !b2_) return false;
    if (world_->isLocked()) {
        logError(std::string("physics: cannot ") + what + " while the world steps; ignored");
        return false;
    }
    return true;
}

// The pose is read before the flag is set, because position() and angle() answer from the stored
// values afterwards. The engine body must therefore still be alive when this is called.
void Body::markGone() {
    lastPosition_ = position();
    lastAngle_ = angle();
    gone_ = true;
}

Fixture* Body::adoptFixture(std::unique_ptr<Fixture> f) {
    Fixture* raw = f.get();
    ownedFixtures_.push_back(std::move(f));
    // Newest first, the order in which Box2D lists a body's fixtures; ownedFixtures_ keeps the
    // order of creation.
    fixtureOrder_.insert(fixtureOrder_.begin(), raw);
    return raw;
}

namespace {

// The result points at the caller's shape, so it must be used while that shape lives.
// CreateFixture clones the shape, which is why callers can pass a local one.
b2FixtureDef engineDef(const FixtureDef& def, const b2Shape& shape, Fixture* owner) {
    b2FixtureDef fd;
    fd.shape = &shape;
    fd.density = static_cast<float>(def.density);
    fd.friction = static_cast<float>(def.friction);
    fd.restitution = static_cast<float>(def.restitution);
    fd.isSensor = def.sensor;
    fd.filter.categoryBits = def.filter.category;
    fd.filter.maskBits = def.filter.mask;
    // Group 0 leaves the decision to the category and mask bits.
    fd.filter.groupIndex = 0;
    // Leads from an engine fixture back to its Fixture; all pieces of a split polygon carry the
    // same owner.
    fd.userData.pointer = box2d::handle(owner);
    return fd;
}

bool allFit(const std::vector<Vec2>& points) {
    for (const Vec2& p : points)
        if (!fits(p)) return false;
    return true;
}

} // namespace

// Gives null when nothing was added. The points are cleaned to a convex hull, then split because
// Box2D limits the corners of one shape: with its usual limit of 8, a hull of 12 needs several
// pieces. One Fixture stands for them all, so the caller never handles the pieces.
Fixture* Body::addPolygon(const std::vector<Vec2>& localPoints, const FixtureDef& def) {
    if (!usable("add a polygon")) return nullptr;
    if (!allFit(localPoints)) {
        logError("physics: polygon with a non-finite point skipped");
        return nullptr;
    }
    const CleanPolygon clean = cleanPolygon(localPoints);
    if (clean.hull.empty()) {
        logError("physics: polygon of " + std::to_string(localPoints.size()) + " points has no area; skipped");
        return nullptr;
    }
    if (!clean.convex) logError("physics: polygon is not convex; its convex hull is used");
    auto fixture = std::unique_ptr<Fixture>(new Fixture(*this, FixtureKind::Polygon, checkedMaterial(def)));
    for (const std::vector<Vec2>& piece : splitConvex(clean.hull, b2_maxPolygonVertices)) {
        std::vector<b2Vec2> pts;
        for (const Vec2& p : piece) pts.push_back(toB2(p));
        b2PolygonShape shape;
        shape.Set(pts.data(), static_cast<int32>(pts.size()));
        const b2FixtureDef fd = engineDef(fixture->def_, shape, fixture.get());
        fixture->pieces_.push_back(b2_->CreateFixture(&fd));
    }
    return adoptFixture(std::move(fixture));
}

Fixture* Body::addCircle(Vec2 localCentre, double radius, const FixtureDef& def) {
    if (!usable("add a circle")) return nullptr;
    // The lower limit on the radius also turns away negative values.
    if (!fits(localCentre) || !fits(radius) || radius < kWeldDistance) {
        logError("physics: circle of radius " + std::to_string(radius) + " m skipped");
        return nullptr;
    }
    auto fixture = std::unique_ptr<Fixture>(new Fixture(*this, FixtureKind::Circle, checkedMaterial(def)));
    b2CircleShape shape;
    shape.m_p = toB2(localCentre);
    shape.m_radius = static_cast<float>(radius);
    const b2FixtureDef fd = engineDef(fixture->def_, shape, fixture.get());
    fixture->pieces_.push_back(b2_->CreateFixture(&fd));
    return adoptFixture(std::move(fixture));
}

// Makes a separate Fixture for each segment, beginning with the one that closes the loop: points
// A, B, C give C-A, A-B, B-C, and the result keeps that order. Two points give the same line
// twice, once in each direction.
std::vector<Fixture*> Body::addEdgeLoop(const std::vector<Vec2>& localPoints, const FixtureDef& def) {
    std::vector<Fixture*> made;
    if (!usable("add an edge loop")) return made;
    if (localPoints.size() < 2 || !allFit(localPoints)) {
        logError("physics: edge loop of " + std::to_string(localPoints.size()) + " points skipped");
        return made;
    }
    const FixtureDef material = checkedMaterial(def);
    int degenerate = 0;
    const std::size_t n = localPoints.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 from = localPoints[i == 0 ? n - 1 : i - 1];
        const Vec2 to = localPoints[i];
        // The next segment still starts at its own point, so skipping this one leaves a gap
        // shorter than the weld distance. If all points coincide, the result is empty.
        if ((to - from).length() < kWeldDistance) {
            ++degenerate;
            continue;
        }
        auto fixture = std::unique_ptr<Fixture>(new Fixture(*this, FixtureKind::Edge, material));
        b2EdgeShape shape;
        // Two-sided edges collide from either side and know nothing of their neighbours.
        shape.SetTwoSided(toB2(from), toB2(to));
        const b2FixtureDef fd = engineDef(material, shape, fixture.get());
        fixture->pieces_.push_back(b2_->CreateFixture(&fd));
        made.push_back(adoptFixture(std::move(fixture)));
    }
    if (degenerate > 0)
        logError("physics: edge loop had " + std::to_string(degenerate) + " zero-length segments; skipped them");
    return made;
}

Fixture* Body::addEdge(Vec2 localFrom, Vec2 localTo, const FixtureDef& def) {
    if (!usable("add an edge")) return nullptr;
    if (!fits(localFrom) || !fits(localTo) || (localTo - localFrom).length() < kWeldDistance) {
        logError("physics: edge without length or with a non-finite end skipped");
        return nullptr;
    }
    auto fixture = std::unique_ptr<Fixture>(new Fixture(*this, FixtureKind::Edge, checkedMaterial(def)));
    b2EdgeShape shape;
    shape.SetTwoSided(toB2(localFrom), toB2(localTo));
    const b2FixtureDef fd = engineDef(fixture->def_, shape, fixture.get());
    fixture->pieces_.push_back(b2_->CreateFixture(&fd));
    return adoptFixture(std::move(fixture));
}

// Only the owning body may destroy a fixture. One already destroyed but not yet freed is no longer
// in ownedFixtures_, so a second call does nothing.
void Body::destroyFixture(Fixture* fixture) {
    if (!fixture) return;
    if (fixture->body_ != this) {
        logError("physics: a fixture of another body cannot be destroyed here; ignored");
        return;
    }
    const auto owned = std::find_if(ownedFixtures_.begin(), ownedFixtures_.end(),
                                    [fixture](const std::unique_ptr<Fixture>& f) { return f.get() == fixture; });
    if (owned == ownedFixtures_.end() || !usable("destroy a fixture")) return;
    // Has to come before the loop, as DestroyFixture also destroys the contacts of each piece.
    world_->copyOpenContactLists();
    for (b2Fixture* piece : fixture->pieces_) b2_->DestroyFixture(piece);
    fixture->forgetPieces();
    std::erase(fixtureOrder_, fixture);
    // Handed to the world instead of deleted here, so pointers to the fixture do not dangle as
    // soon as this returns. The move leaves an empty slot for the erase below.
    world_->fixturesToFree_.push_back(std::move(*owned));
    ownedFixtures_.erase(owned);
}

// Setting the same type again changes nothing. Gears driven by this body are dropped before it
// stops being dynamic, and the contact lists are copied before SetType, which destroys the body's
// contacts.
void Body::setType(BodyType type) {
    if (!usable("change a body's type") || type == type_) return;
    if (type != BodyType::Dynamic) world_->dropGearsDrivenBy(this);
    type_ = type;
    world_->copyOpenContactLists();
    b2_->SetType(toB2(type));
}

bool Body::isBullet() const { return b2_ && b2_->IsBullet(); }
// This setter and the two for sleeping do not ask whether the world is stepping; they just do
// nothing once the body is gone.
void Body::setBullet(bool bullet) {
    if (!gone_ && b2_) b2_->SetBullet(bullet);
}
bool Body::isSleepingAllowed() const { return b2_ && b2_->IsSleepingAllowed(); }
void Body::setSleepingAllowed(bool allowed) {
    if (!gone_ && b2_) b2_->SetSleepingAllowed(allowed);
}
bool Body::isAwake() const { return !gone_ && b2_ && b2_->IsAwake(); }
void Body::setAwake(bool awake) {
    if (!gone_ && b2_) b2_->SetAwake(awake);
}

Vec2 Body::position() const { return gone_ || !b2_ ? lastPosition_ : fromB2(b2_->GetPosition()); }
double Body::angle() const { return gone_ || !b2_ ? lastAngle_ : b2_->GetAngle(); }

void Body::setTransform(Vec2 position, double angle) {
    if (!usable("move a body")) return;
    if (!fits(position) || !fits(angle)) {
        logError("physics: non-finite body position ignored");
        return;
    }
    world_->copyOpenContactLists();
    b2_->SetTransform(toB2(position), static_cast<float>(angle));
    // SetTransform does not wake the body, so one moved off its support while asleep would
    // otherwise hang in place.
    b2_->SetAwake(true);
}

// The centre of mass is not stored, so a body that is gone answers with its last origin;
// localCentre() then gives zero, which agrees with it.
Vec2 Body::worldCentre() const { return gone_ || !b2_ ? lastPosition_ : fromB2(b2_->GetWorldCenter()); }
Vec2 Body::localCentre() const { return gone_ || !b2_ ? Vec2{} : fromB2(b2_->GetLocalCenter()); }
double Body::mass() const { return gone_ || !b2_ ? 0.0 : b2_->GetMass(); }

double Body::inertia() const {
    if (gone_ || !b2_) return 0.0;
    // Box2D answers about the body's origin.
    const b2Vec2 c = b2_->GetLocalCenter();
    // Moves the value to the centre of mass by the parallel axis rule. With mass 2, centre (3, 0)
    // and 20 about the origin, the result is 20 - 2 * 9 = 2.
    return b2_->GetInertia() - b2_->GetMass() * b2Dot(c, c);
}

// Box2D derives the mass again from the densities of the attached fixtures.
void Body::resetMass() {
    if (usable("recompute a body's mass")) b2_->ResetMassData();
}

Vec2 Body::linearVelocity() const { return gone_ || !b2_ ? Vec2{} : fromB2(b2_->GetLinearVelocity()); }

// There is no lock check, so a velocity can also be set from a callback during a step. Box2D
// itself wakes the body when the new velocity is not zero.
void Body::setLinearVelocity(Vec2 v) {
    if (gone_ || !b2_) return;
    if (!fits(v)) {
        logError("physics: non-finite velocity ignored");
        return;
    }
    b2_->SetLinearVelocity(toB2(v));
}

double Body::angularVelocity() const { return gone_ || !b2_ ? 0.0 : b2_->GetAngularVelocity(); }

void Body::setAngularVelocity(double w) {
    if (gone_ || !b2_) return;
    if (!fits(w)) {
        logError("physics: non-finite angular velocity ignored");
        return;
    }
    b2_->SetAngularVelocity(static_cast<float>(w));
}

Vec2 Body::velocityAtWorldPoint(Vec2 p) const {
    return gone_ || !b2_ ? Vec2{} : fromB2(b2_->GetLinearVelocityFromWorldPoint(toB2(p)));
}

double Body::linearDamping() const { return gone_ || !b2_ ? 0.0 : b2_->GetLinearDamping(); }

void Body::setLinearDamping(double damping) {
    if (gone_ || !b2_) return;
    if (!fits(damping) || damping < 0.0) {
        logError("physics: linear damping " + std::to_string(damping) + " ignored");
        return;
    }
    // Compared as floats, since that is what Box2D stores: 0.1 as a double differs from 0.1f and
    // would look like a change on every call. Returning early lets a sleeping body sleep on.
    if (static_cast<float>(damping) == b2_->GetLinearDamping()) return;
    b2_->SetLinearDamping(static_cast<float>(damping));
    b2_->SetAwake(true);
}

double Body::angularDamping() const { return gone_ || !b2_ ? 0.0 : b2_->GetAngularDamping(); }

void Body::setAngularDamping(double damping) {
    if (gone_ || !b2_) return;
    if (!fits(damping) || damping < 0.0) {
        logError("physics: angular damping " + std::to_string(damping) + " ignored");
        return;
    }
    // The same float comparison as for linear damping, so repeating a value does not wake the
    // body.
    if (static_cast<float>(damping) == b2_->GetAngularDamping()) return;
    b2_->SetAngularDamping(static_cast<float>(damping));
    b2_->SetAwake(true);
}

// The point is in world coordinates; a force off the centre of mass also turns the body. Here and
// in the calls below, bad values are dropped without a line, and the last argument wakes a
// sleeping body.
void Body::applyForce(Vec2 force, Vec2 point) {
    if (gone_ || !b2_ || !fits(force) || !fits(point)) return;
    b2_->ApplyForce(toB2(force), toB2(point), true);
}

void Body::applyForceToCentre(Vec2 force) {
    if (gone_ || !b2_ || !fits(force)) return;
    b2_->ApplyForceToCenter(toB2(force), true);
}

void Body::applyTorque(double torque) {
    if (gone_ || !b2_ || !fits(torque)) return;
    b2_->ApplyTorque(static_cast<float>(torque), true);
}

// Unlike a force, an impulse changes the velocity at once, whatever the length of the step.
void Body::applyLinearImpulse(Vec2 impulse, Vec2 point) {
    if (gone_ || !b2_ || !fits(impulse) || !fits(point)) return;
    b2_->ApplyLinearImpulse(toB2(impulse), toB2(point), true);
}

void Body::applyLinearImpulseToCentre(Vec2 impulse) {
    if (gone_ || !b2_ || !fits(impulse)) return;
    b2_->ApplyLinearImpulseToCenter(toB2(impulse), true);
}

void Body::applyAngularImpulse(double impulse) {
    if (gone_ || !b2_ || !fits(impulse)) return;
    b2_->ApplyAngularImpulse(static_cast<float>(impulse), true);
}

namespace {
// Stands in for Box2D's transform once the body is gone. A quarter turn (pi / 2) takes (1, 0) to
// (0, 1).
Vec2 rotate(Vec2 v, double a) {
    const double c = std::cos(a), s = std::sin(a);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}
} // namespace

// Rotates, then shifts: with a last position of (2, 0) and a quarter turn, local (1, 0) becomes
// (2, 1).
Vec2 Body::worldPoint(Vec2 p) const {
    if (gone_ || !b2_) return lastPosition_ + rotate(p, lastAngle_);
    return fromB2(b2_->GetWorldPoint(toB2(p)));
}

// The inverse needs the opposite order: (2, 1) less (2, 0) is (0, 1), and turning that back gives
// (1, 0).
Vec2 Body::localPoint(Vec2 p) const {
    if (gone_ || !b2_) return rotate(p - lastPosition_, -lastAngle_);
    return fromB2(b2_->GetLocalPoint(toB2(p)));
}

// A direction has no place, so only the angle counts, never the position.
Vec2 Body::worldVector(Vec2 v) const {
    if (gone_ || !b2_) return rotate(v, lastAngle_);
    return fromB2(b2_->GetWorldVector(toB2(v)));
}

Vec2 Body::localVector(Vec2 v) const {
    if (gone_ || !b2_) return rotate(v, -lastAngle_);
    return fromB2(b2_->GetLocalVector(toB2(v)));
}

ContactList Body::contacts() const { return ContactList(*this); }

// The speed is kept in this object, not in the Box2D body, so it is stored even when the body is
// gone. An unchanged value returns early and wakes nothing.
void Body::setBeltSpeed(double metresPerSecond) {
    if (!fits(metresPerSecond)) {
        logError("physics: non-finite belt speed ignored");
        return;
    }
    if (metresPerSecond == beltSpeed_) return;
    beltSpeed_ = metresPerSecond;
    // Bodies asleep on a belt would otherwise miss the change.
    if (!gone_ && b2_) world_->wakeTouching(this);
}

} // namespace px
