/*
 * Turns a patrolling creature's run phase into left and right inputs after each base update it
 * survives, and pushes it back when it hurts the player.
 */
#include "chapter1/GameObjects/Enemy.h"

#include "chapter1/Game.h"
#include "chapter1/GameObjects/Player.h"
#include "chapter1/Levels/Level.h"
#include "engine/physics/Body.h"

namespace chapter1 {

Enemy::Enemy(px::MovieClipPtr s, double left, double right, int startPhase)
    : LiveObject(std::move(s)), x1(left), x2(right), runPhase(startPhase) {
    FRICTION = 0.5;
}

void Enemy::Update() {
    LiveObject::Update();
    if (alive) SteerByRunPhase();
}

void Enemy::SteerByRunPhase() {
    Left = runPhase < 0;
    Right = runPhase > 0;
}

void Enemy::ChangeDirection() {
    if (alive) runPhase = -runPhase;
}

void Enemy::Kick() {
    const Player* player = levelIn ? levelIn->player : nullptr;
    // Only the horizontal speed is replaced, so a fall or jump goes on: with a kickDirection of 1
    // and the default speed, x becomes -7 m/s.
    if (px::Body* b = body(); b && player)
        b->setLinearVelocity({-player->kickDirection * KnockBackSpeed(), b->linearVelocity().y});
    LiveObject::Kick();
}

void Enemy::AwardIfNamed(const char* name, int n) const {
    if (sprite && sprite->name() == name && levelIn && levelIn->gameIn) levelIn->gameIn->GetAchievement(n);
}

} // namespace chapter1
