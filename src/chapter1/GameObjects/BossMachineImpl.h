/*
 * Implements the boss behaviour the chapters share as small transitions over mood, conduct and
 * pause, which a derived boss calls from its own update. CountDownPause takes control from the
 * boss while a pause lasts, and WakeUp gives it back to both boss and player. The checkpoint is
 * static state of Level, so it outlives the boss and decides the health the next one starts with.
 */
#pragma once
// The definitions of BossMachine, for the one source file per chapter that
// instantiates it over that chapter's Enemy.
#include "app/SoundManager.h"
#include "chapter1/Game.h"
#include "chapter1/GameObjects/BossMachine.h"
#include "chapter1/GameObjects/Player.h"
#include "chapter1/Levels/Level.h"
#include "engine/physics/Body.h"
#include "engine/physics/World.h"

namespace chapter1 {

namespace boss_detail {
inline void playSound(const char* id) { app::SoundManager::getInstance().PlaySound(id); }
} // namespace boss_detail

template <class E>
BossMachine<E>::BossMachine(px::MovieClipPtr s, double x1, double x2, int startPhase)
    : E(std::move(s), x1, x2, startPhase) {
    this->health = FULL_HEALTH;
}

template <class E>
double BossMachine<E>::SpriteX() const {
    return this->sprite ? this->sprite->x() : 0.0;
}

template <class E>
double BossMachine<E>::SpriteY() const {
    return this->sprite ? this->sprite->y() : 0.0;
}

template <class E>
void BossMachine<E>::Show(const char* label) const {
    if (this->sprite) this->sprite->gotoAndPlay(label);
}

template <class E>
void BossMachine<E>::SetPlayerControl(bool on) const {
    if (this->levelIn && this->levelIn->player) this->levelIn->player->control = on;
}

template <class E>
void BossMachine<E>::ResumeAtCheckPoint() {
    if (Level::checkPoint != 0) this->health = RESUMED_HEALTH;
}

template <class E>
void BossMachine<E>::PassCheckPoint(int n) const {
    // Banks the score only on the step from n - 1 to n. Reaching checkpoint 1 from 0 banks it; a
    // run already standing at 1 does not bank that stretch again.
    if (Level::checkPoint == n - 1 && this->levelIn) this->levelIn->PutIntoLevelScore();
    Level::checkPoint = n;
}

template <class E>
bool BossMachine<E>::CountDownPause() {
    // The update that takes the pause to zero or below still answers true, so the boss wakes one
    // update later. The pause can end slightly negative, which is why callers compare with <= 0.
    if (pause <= 0) return false;
    pause -= Level::TIMESTEP;
    this->control = false;
    return true;
}

template <class E>
void BossMachine<E>::WakeUp() {
    this->control = true;
    SetPlayerControl(true);
}

template <class E>
void BossMachine<E>::ChangeDirection() {
    E::ChangeDirection();
    BecomeTired();
}

template <class E>
void BossMachine<E>::Kill() {
    if (this->alive) {
        if (this->levelIn && this->levelIn->gameIn) this->levelIn->gameIn->GetAchievement(BOSS_LOSS);
        Show("die");
    }
    this->Die();
}

template <class E>
void BossMachine<E>::Jump() {
    if (this->prevJump <= 0) boss_detail::playSound("BossJump");
    E::Jump();
}

template <class E>
void BossMachine<E>::BecomeAngry() {
    if (mood == ANGRY) return;
    mood = ANGRY;
    Show(AngryLabel());
    boss_detail::playSound("BossGrrr");
}

template <class E>
void BossMachine<E>::BecomeTired() {
    // A boss already tired keeps its running pause; calling this again does not lengthen the
    // spell.
    if (mood == TIRED) return;
    mood = TIRED;
    pause = TiredPause();
    Show("tired");
    boss_detail::playSound("BossTired");
}

template <class E>
void BossMachine<E>::StartRolling() {
    if (conduct == ROLL) return;
    conduct = ROLL;
    this->runPhase = E::LEFT;
    BecomeAngry();
}

template <class E>
void BossMachine<E>::StartSlaves() {
    if (conduct == SLAVES) return;
    conduct = SLAVES;
    PassCheckPoint(1);
    this->runPhase = E::STANDING;
    mood = ANGRY;
    Show("angry");
}

template <class E>
void BossMachine<E>::ShakeIt() {
    if (mood != ANGRY) return;
    if (this->levelIn && this->levelIn->camera) this->levelIn->camera->Shake(ShakeAmplitude());
    boss_detail::playSound("BossJumpBoom");
}

template <class E>
void BossMachine<E>::TurnAfterKick() {
    if (!this->alive) return;
    const Player* player = this->levelIn ? this->levelIn->player : nullptr;
    const bool playerOnRight = player && player->sprite && player->sprite->x() > SpriteX();
    // Flips the run phase directly because ChangeDirection would also tire the boss. A standing
    // boss stays standing, as its phase is 0.
    if (playerOnRight || this->runPhase == E::LEFT) this->runPhase = -this->runPhase;
}

template <class E>
bool BossMachine<E>::RollAcross() {
    if (this->runPhase == E::STANDING) {
        this->runPhase = SpriteX() < MIDDLE ? E::RIGHT : E::LEFT;
        Show("angry");
        boss_detail::playSound("BossGrrr");
    }
    // Right and Left are the inputs of the latest base update, not the run phase just chosen. For
    // a boss that was standing both are still false on the first frame, so the roll cannot end
    // before it has begun.
    return (this->Right && SpriteX() > this->x2) || (this->Left && SpriteX() < this->x1);
}

template <class E>
void BossMachine<E>::TakeTouch(double pauseAfter, const char* sound) {
    pause = pauseAfter;
    boss_detail::playSound(sound);
    // The hurt has to come before the mood is reset: KickDamage answers 10 only while the mood is
    // TIRED, so with BASE set first a touch would cost nothing.
    E::WasKicked();
    mood = BASE;
}

template <class E>
void BossMachine<E>::ShowHearts() const {
    if (this->levelIn && this->levelIn->gameIn) this->levelIn->gameIn->UpdateMenu();
}

template <class E>
bool BossMachine<E>::ReadyToDrop(const px::MovieClipPtr& art, GameObject* old, double x, double y) const {
    if (!art || !this->levelIn) return false;
    if (old && old->body()) {
        px::Body* b = old->body();
        // The old minion lets go of its body before the world destroys it, so it is not left
        // holding a dangling pointer.
        old->body(nullptr);
        b->world().destroyBody(b);
    }
    art->setPosition(x, y);
    art->setRotation(0);
    art->setVisible(true);
    return true;
}

} // namespace chapter1
