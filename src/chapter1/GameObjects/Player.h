#pragma once
#include <random>

#include "chapter1/GameObjects/LiveObject.h"

namespace chapter1 {

// The ball the player steers: the keys, the coyote and wedge jumps,
// braking, idle animations, every touch with an enemy resolved into a stomp
// or a side hit, and the player's side of its deaths (sound, delay, the loss
// of the level, the death counters of two achievements).
class Player : public LiveObject {
public:
    static constexpr double DIAMETER = 40.0;
    static constexpr double COYOTE_TIME = 0.2;
    static constexpr double KICK_UP_BLOCK = 1.0;
    static constexpr double BRAKE_DAMPING = 1.5;
    static constexpr double IDLE_CHANCE = 0.2 / 30.0;

    // Drownings and falls of the level run; cleared when the run ends.
    static int drownTimes;
    static int fallTimes;

    explicit Player(px::MovieClipPtr sprite);

    double jumpUpTime = 0.0;
    double kickUpTime = 0.0;
    int kickDirection = -1;

    void Update() override;
    void Jump() override;
    void Kick() override;
    void WasKicked() override;
    void Drawn() override;
    void Kill() override;
    void Fall() override;

protected:
    virtual void ReadKeys();
    // How far above an enemy's centre (px) the player's centre must be for a
    // touch to be a stomp.
    virtual double SideHitLine() const { return DIAMETER / 2; }
    // A side hit of this enemy has just killed the player.
    virtual void KilledBy(const LiveObject& enemy);
    // Standing idle, the ball now and then looks around.
    virtual void LookAround();
    // A fall of the level run, for the achievement of five.
    virtual void CountFall();
    bool Chance(double p);

private:
    void PlayIdleAnimations();
    void OpenCoyoteWindow(int conditionBefore, bool upBefore);
    void TakeCoyoteJump();
    void CountDownJumpTimers();
    void Brake();
    void WedgeJump();
    void ResolveEnemyContacts();
    void ResolveTouch(LiveObject& enemy);
    void LoseLevel(double delay);

    std::minstd_rand random_{std::random_device{}()};
};

} // namespace chapter1
