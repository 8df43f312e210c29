#pragma once
#include "chapter1/GameObjects/RollBox.h"
#include "chapter2/GameObjects/Enemy.h"

namespace chapter2 {

// What chapter 2 changes in every box, laid over one of chapter 1's box
// classes: its death earns `score` (a level sets 0 on a box it builds
// again), it turns at walls and steep ground only while on land (in the
// air, only at its bounds), and it never falls asleep.
template <class Base>
class BoxRules : public Enemy<Base> {
public:
    BoxRules(px::MovieClipPtr sprite, double x1, double x2, int startPhase);

    int score = chapter1::RollBox::SCORE;

protected:
    void TestTurn() override;
    int DeathScore() const override { return score; }
};

// Chapter 2's plain box.
class RollBox : public BoxRules<chapter1::RollBox> {
public:
    using BoxRules::BoxRules;
};

} // namespace chapter2
