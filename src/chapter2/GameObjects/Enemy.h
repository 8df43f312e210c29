#pragma once
#include "chapter1/GameObjects/Enemy.h"

namespace chapter2 {

// Chapter 2's rules for every enemy, laid over one of chapter 1's enemy
// classes: the boss is knocked back at 0.3 of the speed; a knock-back turns
// the enemy when the player is on its right, or when it heads left towards
// him; and every Kill, even of an enemy already dead, wins "First blood" and
// makes the ball smile (drowning and falling end in Die only: neither).
template <class Base>
class Enemy : public Base {
public:
    static constexpr double BOSS_KNOCK_BACK_SHARE = 0.3;

    using Base::Base;

    void Kick() override;
    void Kill() override;

protected:
    double KnockBackSpeed() const override;
};

} // namespace chapter2
