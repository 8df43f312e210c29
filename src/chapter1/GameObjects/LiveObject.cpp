/*
 * Moves a creature by forces and judges from its contacts whether it stands or is being crushed.
 * An update folds the contact list into one summary, which feeds first the crush test and then the
 * choice between LAND and AIR; the drives act on that choice and on the input flags. Forces and
 * impulses are scaled by mass, so the tuning values work as accelerations and velocity changes
 * whatever the density. The deaths end in Die, which clears alive, and their effects test alive
 * first, so a second death adds nothing.
 */
#include "chapter1/GameObjects/LiveObject.h"

#include <cmath>

#include "chapter1/GameObjects/Player.h"
#include "chapter1/Levels/Level.h"
#include "engine/physics/Body.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Fixture.h"
#include "engine/physics/World.h"

namespace chapter1 {

LiveObject::LiveObject(px::MovieClipPtr s) : GameObject(std::move(s)) {
    if (sprite) sprite->gotoAndStop("base");
}

double LiveObject::ContactAngle(px::Vec2 n) {
    // With y pointing down, a floor's normal (0, -1) gives 90 - 90 = 0. A wall on the right,
    // normal (-1, 0), gives -180 - 90 = -270, which the wrap below turns into 90.
    double a = -std::atan2(n.y, n.x) * 180.0 / M_PI - 90.0;
    if (a < -180.0) a += 360.0;
    return a;
}

bool LiveObject::IsCreatureBody(const px::Body* b) {
    const GameObject* o = b ? b->userPointer<GameObject>() : nullptr;
    return dynamic_cast<const LiveObject*>(o) != nullptr;
}

bool LiveObject::CountsContact(const px::Contact& c) const {
    if (!c.touching || !c.enabled || c.sensor) return false;
    const GameObject* other = c.other->userPointer<GameObject>();
    // The player is left out, so another creature neither stands on it nor is stopped or crushed
    // by it.
    return !(other && levelIn && other == levelIn->player);
}

void LiveObject::AddCrushImpulse(const px::Contact& c, double& sum) const {
    if (!IsCreatureBody(c.other)) sum += std::abs(c.normalImpulses[0]);
    else if (levelIn && levelIn->CreatureTouchResetsCrush()) sum = Level::CREATURE_TOUCH_CRUSH_SUM;
}

bool LiveObject::CountsAsLanding(bool wasInAir) const {
    if (levelIn && levelIn->LandingAwaitsJumpDelay()) return wasInAir && prevJump <= 0;
    return wasInAir;
}

void LiveObject::Update() {
    GameObject::Update();
    if (alive && body()) {
        const Touches t = ScanContacts();
        TestCrush(t);
        // A crush may just have destroyed the body, so both are tested again before anything
        // steers it.
        if (alive && body()) {
            UpdateCondition(t);
            if (!control) Left = Right = Up = false;
            if (condition == LAND && !rollDownLeft && !rollDownRight) DriveOnGround(t.ground);
            CountDownTimers();
            if (condition == AIR) DriveInAir();
            DriveTorque();
        }
    }
    FollowBubbles();
}

LiveObject::Touches LiveObject::ScanContacts() {
    stackLeft = stackRight = jumpStackLeft = jumpStackRight = false;
    Touches t;
    for (const px::Contact& c : body()->contacts()) {
        if (!CountsContact(c)) continue;
        const px::Vec2 n = c.normal;  // already from the other body towards this one
        const double a = ContactAngle(n);
        // Keeps the normal that points most nearly straight up, which is the best support among
        // the touches.
        if (n.y < t.ground.y) t.ground = n;
        t.touching = true;
        // The flags use different bands. A touch at 60 sets right and jumpStackRight; at 80 it
        // also sets stackRight; at 100 jumpStackRight drops out and the other two stay.
        if (a < -STAND_ANGLE) stackLeft = true;
        if (a > STAND_ANGLE) stackRight = true;
        if (a > -135.0 && a < -STEEP_ANGLE) t.left = true;
        if (a > STEEP_ANGLE && a < 135.0) t.right = true;
        if (std::abs(a) >= 135.0) t.top = true;
        if (std::abs(a) <= STEEP_ANGLE) t.bottom = true;
        if (a > -90.0 && a < -STEEP_ANGLE) jumpStackLeft = true;
        if (a > STEEP_ANGLE && a < 90.0) jumpStackRight = true;
        AddCrushImpulse(c, t.impulse);
    }
    return t;
}

void LiveObject::TestCrush(const Touches& t) {
    // Only pressure between opposite sides can crush, so a hard landing on a floor alone does not
    // kill, however large its impulse.
    const bool squeezed = (t.left && t.right) || (t.top && t.bottom);
    if (squeezed && t.impulse > FATAL_BLOW_IMPULSE) Crush();
}

void LiveObject::UpdateCondition(const Touches& t) {
    px::Body* b = body();
    // Friction and damping go back to normal first, because the steep case below changes them and
    // that must not last into later frames.
    if (px::Fixture* f = b->firstFixture()) f->setFriction(FRICTION);
    b->setAngularDamping(0.0);
    rollDownLeft = rollDownRight = justLanded = false;
    if (!t.touching) {
        condition = AIR;
        return;
    }
    // A zero ground means no touch gave an upward normal; -90 then stands in, which lies beyond
    // STAND_ANGLE and leads to AIR.
    const double g = (t.ground.x == 0.0 && t.ground.y == 0.0) ? -90.0 : ContactAngle(t.ground);
    if (std::abs(g) <= STAND_ANGLE) {
        // Must be worked out before condition becomes LAND, or the change from AIR could no longer
        // be seen.
        justLanded = CountsAsLanding(condition == AIR);
        // Between 45 and 75 degrees the creature is on LAND but rolling down, and Update then
        // skips the ground drive, so it can neither push along the slope nor jump there.
        rollDownLeft = g < -STEEP_ANGLE;
        rollDownRight = g > STEEP_ANGLE;
        condition = LAND;
    } else {
        condition = AIR;
        if (px::Fixture* f = b->firstFixture()) f->setFriction(0.0);
        if (std::abs(b->angularVelocity()) > MAX_ANGULAR_VEL) b->setAngularDamping(0.5);
    }
}

void LiveObject::DriveOnGround(px::Vec2 g) {
    const px::Vec2 v = body()->linearVelocity();
    const double speed = v.length();
    double acc = LAND_ACC;
    if (((v.x > 0 && Right) || (v.x < 0 && Left)) && speed > LAND_HARD_VEL) {
        // Only a push along the present motion is weakened. With the player's limits 7 and 11, a
        // speed of 9 leaves half of LAND_ACC, and 11 or more leaves none.
        acc *= 1.0 - (speed - LAND_HARD_VEL) / (LAND_MAX_VEL - LAND_HARD_VEL);
        if (acc < 0.0) acc = 0.0;
    }
    // The ground normal turned by a quarter gives the direction along the slope: on a flat floor
    // (0, -1), Left pushes by (-acc, 0).
    if (Left) ApplyForce({g.y * acc, -g.x * acc});
    if (Right) ApplyForce({-g.y * acc, g.x * acc});
    if (Up) Jump();
}

void LiveObject::CountDownTimers() {
    if (prevJump > 0) prevJump -= Level::TIMESTEP;
    if (kickAgainPause > 0) kickAgainPause -= Level::TIMESTEP;
}

void LiveObject::DriveInAir() {
    const double vx = body()->linearVelocity().x;
    if (Left && vx > -AIR_MAX_VEL_X) ApplyForce({-AIR_ACC, 0});
    if (Right && vx < AIR_MAX_VEL_X) ApplyForce({AIR_ACC, 0});
}

void LiveObject::DriveTorque() {
    const double w = body()->angularVelocity();
    if (Left && w > -MAX_ANGULAR_VEL) ApplyTorque(-TORQUE_ACC);
    if (Right && w < MAX_ANGULAR_VEL) ApplyTorque(TORQUE_ACC);
}

void LiveObject::FollowBubbles() {
    if (bubbles && sprite) bubbles->setPosition(sprite->x(), sprite->y());
}

void LiveObject::Jump() {
    if (prevJump > 0 || !body()) return;
    const double vy = body()->linearVelocity().y;
    double k = 1.0;
    if (vy < FULL_FOOTHOLD_VEL) {
        // A body already rising jumps more weakly: vy of -2 gives 1, -3.5 gives 0.75, and -5 or
        // faster stays at 0.5.
        k = 1.0 - 0.5 * (vy - FULL_FOOTHOLD_VEL) / (HALF_FOOTHOLD_VEL - FULL_FOOTHOLD_VEL);
        if (k < 0.5) k = 0.5;
    }
    // Both wake the body.
    if (levelIn && levelIn->JumpModeOf(*this) == Level::VELOCITY_JUMP)
        body()->setLinearVelocity({body()->linearVelocity().x, -JUMP_VEL * k});
    else
        ApplyImpulse({0.0, -JUMP_VEL * k});
    prevJump = JUMP_DELAY;
}

void LiveObject::ApplyImpulse(px::Vec2 v) {
    if (px::Body* b = body()) b->applyLinearImpulseToCentre(v * b->mass());
}

void LiveObject::ApplyForce(px::Vec2 v) {
    if (px::Body* b = body()) b->applyForceToCentre(v * b->mass());
}

void LiveObject::ApplyTorque(double t) {
    if (px::Body* b = body()) b->applyTorque(t * b->mass());
}

void LiveObject::Die() { alive = false; }

void LiveObject::Kill() {
    if (alive) {
        if (px::Body* b = body()) {
            b->world().destroyBody(b);
            body(nullptr);
        }
        if (sprite) {
            sprite->setRotation(0);
            sprite->gotoAndPlay("die");
        }
    }
    // On a first death alive is still true here, which lets an overriding Die, such as the one in
    // RollBox, act exactly then.
    Die();
}

void LiveObject::Crush() { Kill(); }

// Unlike Kill, this keeps the body, so later updates still move the sprite with it and the bubbles
// with the sprite.
void LiveObject::Drawn() {
    if (alive) {
        if (sprite) sprite->gotoAndPlay("water");
        if (levelIn) {
            bubbles = levelIn->CreateArt("Bubbles");
            AddBubbles(bubbles);
            FollowBubbles();
        }
    }
    Die();
}

void LiveObject::AddBubbles(const px::MovieClipPtr& b) {
    if (levelIn && levelIn->clip) levelIn->PlaceBubbles(b);
}

void LiveObject::Fall() { Die(); }

void LiveObject::Kick() { kickAgainPause = KICK_AGAIN_DELAY; }

void LiveObject::WasKicked() {
    health -= KickDamage();
    if (health <= 0) {
        Kill();
        return;
    }
    if (sprite && sprite->currentFrameLabel() != "pine") sprite->gotoAndPlay("pine");
    kickAgainPause = KICK_AGAIN_DELAY;
}

} // namespace chapter1
