#pragma once
#include "chapter1/GameObjects/LiveObject.h"

namespace chapter1 {

// A creature that patrols between two x bounds by its run phase and is
// knocked back after it hurts the player. Its inputs come from the run
// phase after the base update, so a turn steers the drive from the second
// update after it.
class Enemy : public LiveObject {
public:
    static constexpr int LEFT = -1;
    static constexpr int STANDING = 0;
    static constexpr int RIGHT = 1;
    // m/s, away from the player, after a side hit.
    static constexpr double KNOCK_BACK_VEL = 7.0;

    Enemy(px::MovieClipPtr sprite, double x1, double x2, int startPhase);

    // Patrol bounds in level pixels, compared with the sprite's x.
    double x1;
    double x2;
    int runPhase;

    void Update() override;
    // Reverses the run phase while alive; a standing enemy stays standing.
    virtual void ChangeDirection();
    void Kick() override;

    bool IsEnemy() const override { return true; }

protected:
    // The inputs the run phase asks for.
    virtual void SteerByRunPhase();
    // The horizontal speed of the knock-back.
    virtual double KnockBackSpeed() const { return KNOCK_BACK_VEL; }
    // Awards achievement n when this enemy's art carries the hook name.
    void AwardIfNamed(const char* name, int n) const;
};

} // namespace chapter1
