/*
 * Keeps its boxes' bodies awake and decides when they turn: the bounds are tested first, whatever
 * the box's condition, and walls and steep ground only on land. A call makes one turn at most.
 */
#include "chapter2/GameObjects/RollBox.h"

#include "chapter1/GameObjects/TaranBox.h"
#include "engine/physics/Body.h"

namespace chapter2 {

template <class Base>
BoxRules<Base>::BoxRules(px::MovieClipPtr s, double left, double right, int startPhase)
    : Enemy<Base>(std::move(s), left, right, startPhase) {
    if (px::Body* b = this->body()) b->setSleepingAllowed(false);
}

template <class Base>
void BoxRules<Base>::TestTurn() {
    constexpr int kLeft = chapter1::Enemy::LEFT, kRight = chapter1::Enemy::RIGHT;
    const double x = this->sprite ? this->sprite->x() : 0.0;
    const int phase = this->runPhase;
    // Only the bound the box is heading for counts, so one that has turned but is still outside
    // doesn't turn back on the next call.
    if ((phase == kLeft && x < this->x1) || (phase == kRight && x > this->x2)) {
        this->ChangeDirection();
        return;
    }
    // A box in the air (jumping, falling) turns at its bounds only.
    if (this->condition != chapter1::LiveObject::LAND) return;
    if ((phase == kLeft && (this->stackLeft || this->rollDownLeft)) ||
        (phase == kRight && (this->stackRight || this->rollDownRight)))
        this->ChangeDirection();
}

template class BoxRules<chapter1::RollBox>;
template class BoxRules<chapter1::TaranBox>;

} // namespace chapter2
