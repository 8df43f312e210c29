#pragma once
#include <memory>

#include "chapter1/GameObjects/GameObject.h"

namespace px {
class Body;
class Channel;
class PrismaticJoint;
} // namespace px

namespace chapter2 {

// A buzz saw riding a motorised horizontal slider between two bounds. It
// crushes the rolling boxes (never the boss), buzzes the player, cuts the
// bodies of art named "...beam...", frightens the ball's face and hums with
// a loop whose volume and pan follow the player's distance. Both its bodies
// are sensors: it pushes nothing.
class Blade : public chapter1::GameObject {
public:
    static constexpr int LEFT = -1, STANDING = 0, RIGHT = 1;
    // px: how far before a bound the saw turns; it comes to rest about at the bound.
    static constexpr double BACKLOG = 160;
    static constexpr double SPEED = 5;       // m/s
    static constexpr double HEARD = 640;     // px: the loop's range
    static constexpr double FRIGHTENS = 320; // px

    // The loop's loudness for a saw and a player at these x (px): louder
    // nearer, up to full volume (flat over the last third of the range),
    // panned towards the saw's side.
    struct Transform {
        double volume = 1;
        double pan = 0;
    };
    static Transform LoopTransform(double sawX, double playerX);

    Blade(px::MovieClipPtr sprite, double x1, double x2, int runPhase);
    ~Blade() override;

    // The bounds of the saw's x, level px (the boss rewrites them).
    double x1, x2;
    int runPhase;
    px::PrismaticJoint* joint = nullptr;
    px::Body* baseBody = nullptr;
    std::shared_ptr<px::Channel> channel;
    Transform transform;

    void Update() override;
    // Stops the loop and forgets it; the saw starts it again by itself.
    void StopSound();

private:
    void Hum(double d);
    void Frighten(double d) const;
    void Turn();
    void Cut() const;
};

} // namespace chapter2
