/*
 * Runs the base class's own Kick and Kill first, then adds chapter 2's reactions to them, and
 * scales the base's knock-back speed for a boss. The player and the level may be absent, in which
 * case the reactions that need them are skipped.
 */
#include "chapter2/GameObjects/Enemy.h"

#include "chapter1/Game.h"
#include "chapter1/GameObjects/Player.h"
#include "chapter1/GameObjects/RollBox.h"
#include "chapter1/GameObjects/TaranBox.h"
#include "chapter1/Levels/Level.h"

namespace chapter2 {

namespace {
constexpr int kFirstBlood = 1;
} // namespace

template <class Base>
double Enemy<Base>::KnockBackSpeed() const {
    return Base::KnockBackSpeed() * (this->IsBoss() ? BOSS_KNOCK_BACK_SHARE : 1.0);
}

template <class Base>
void Enemy<Base>::Kick() {
    Base::Kick();
    const chapter1::Player* player = this->levelIn ? this->levelIn->player : nullptr;
    if (!player || !player->sprite || !this->sprite) return;
    // Not a turn of the patrol (ChangeDirection): the knock-back's speed stays.
    if (player->sprite->x() > this->sprite->x() || this->runPhase == chapter1::Enemy::LEFT)
        this->runPhase = -this->runPhase;
}

template <class Base>
void Enemy<Base>::Kill() {
    Base::Kill();
    chapter1::Level* level = this->levelIn;
    if (!level) return;
    if (level->gameIn) level->gameIn->GetAchievement(kFirstBlood);
    const px::MovieClipPtr ball = level->player ? level->player->sprite : nullptr;
    // A smile already showing is left to run on instead of starting again.
    if (ball && ball->currentLabel() != "smile") ball->gotoAndPlay("smile");
}

// The template's bodies are in this file, so a further base class needs its own line here to link.
template class Enemy<chapter1::RollBox>;
template class Enemy<chapter1::TaranBox>;
template class Enemy<chapter1::Enemy>;

} // namespace chapter2
