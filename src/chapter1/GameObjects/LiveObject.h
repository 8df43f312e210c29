#pragma once
#include "chapter1/GameObjects/GameObject.h"
#include "engine/physics/Vec2.h"

namespace px {
struct Contact;
}

namespace chapter1 {

// A creature: a dynamic body steered only by its inputs Left, Right and Up,
// which its subclass sets each frame after the base update (so they act in
// the next frame). After each world step it reads its own contact list:
// where it is touched, whether it stands, whether it is being crushed.
//
// The base operations reach one another through the overridable ones:
// Update calls Crush and Jump, Crush calls Kill, Kill, Drawn and Fall call
// Die, WasKicked calls Kill. Every death cause acts only while alive.
class LiveObject : public GameObject {
public:
    static constexpr int AIR = 0;
    static constexpr int LAND = 1;
    static constexpr double STEEP_ANGLE = 45.0;
    static constexpr double STAND_ANGLE = 75.0;
    static constexpr double KICK_AGAIN_DELAY = 0.5;

    explicit LiveObject(px::MovieClipPtr sprite);

    // Material, per instance: a subclass may change it before its body.
    double DENSITY = 1.0;
    double FRICTION = 0.15;
    double RESTITUTION = 0.0;
    double FULL_FOOTHOLD_VEL = -2.0;
    double HALF_FOOTHOLD_VEL = -5.0;
    // Seconds from one jump to the next.
    double JUMP_DELAY = 0.1;

    // Tuning values: accelerations, velocity changes and torques per unit of
    // mass, set by every subclass constructor.
    double LAND_ACC = 0.0;
    double LAND_HARD_VEL = 0.0;
    double LAND_MAX_VEL = 0.0;
    double AIR_ACC = 0.0;
    double AIR_MAX_VEL_X = 0.0;
    double TORQUE_ACC = 0.0;
    double MAX_ANGULAR_VEL = 0.0;
    double JUMP_VEL = 0.0;
    double FATAL_BLOW_IMPULSE = 0.0;

    bool Left = false;
    bool Right = false;
    bool Up = false;

    int condition = AIR;
    bool justLanded = false;
    bool control = true;
    double kickAgainPause = 0.0;
    int health = 0;
    bool alive = true;
    double prevJump = 0.0;
    px::MovieClipPtr bubbles;

    bool stackLeft = false;
    bool stackRight = false;
    bool rollDownLeft = false;
    bool rollDownRight = false;

    void Update() override;
    virtual void Jump();
    void ApplyImpulse(px::Vec2 v);
    void ApplyForce(px::Vec2 v);
    void ApplyTorque(double t);

    virtual void Die();
    virtual void Kill();
    virtual void Crush();
    virtual void Drawn();
    virtual void Fall();
    // This creature has just hurt another one.
    virtual void Kick();
    // This creature has been hurt.
    virtual void WasKicked();

    // What the player asks of a creature it touches (enemies answer).
    virtual bool IsEnemy() const { return false; }
    virtual bool IsBoss() const { return false; }
    virtual bool IsAngry() const { return false; }
    // A side hit from it that kills the player wins the "gored" achievement.
    virtual bool IsCharging() const { return false; }
    // The health a hit takes (a boss loses some only while tired).
    virtual int KickDamage() const { return 10; }

    // The contact angle of a normal pointing from the other body towards the
    // creature: 0 a floor below, -90 a wall on the left, 90 one on the right,
    // -180 straight overhead; in [-180, 180).
    static double ContactAngle(px::Vec2 n);

protected:
    bool jumpStackLeft = false;
    bool jumpStackRight = false;

    // Which contacts of the list count for standing, walls and crushing.
    virtual bool CountsContact(const px::Contact& c) const;
    // Adds a counted contact's share to the crush sum.
    virtual void AddCrushImpulse(const px::Contact& c, double& sum) const;
    // Whether a change from AIR to LAND counts as a landing.
    virtual bool CountsAsLanding(bool wasInAir) const;
    // Puts a drowned creature's bubbles into the level's art.
    virtual void AddBubbles(const px::MovieClipPtr& b);
    // Whether the other body of a contact is a creature.
    static bool IsCreatureBody(const px::Body* b);

private:
    struct Touches {
        px::Vec2 ground;
        double impulse = 0.0;
        bool left = false, right = false, top = false, bottom = false, touching = false;
    };
    Touches ScanContacts();
    void TestCrush(const Touches& t);
    void UpdateCondition(const Touches& t);
    void DriveOnGround(px::Vec2 g);
    void CountDownTimers();
    void DriveInAir();
    void DriveTorque();
    void FollowBubbles();
};

} // namespace chapter1
