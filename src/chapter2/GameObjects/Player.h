#pragma once
#include "chapter1/GameObjects/Player.h"

namespace chapter2 {

// Chapter 2's ball: chapter 1's, except that it sees neither enemies in its
// contact scan, nor buttons (it never stands on one, nor is wedged or
// crushed through one), stomps from a lower line (a third of its diameter), only blinks when
// idle, counts no falls, dies to saws through Buzz, which counts them, and
// a ninja box's side hit that kills it wins "Naughty ninja!".
class Player : public chapter1::Player {
public:
    // Saw deaths of the level run; cleared when the run ends.
    static int buzzTimes;

    using chapter1::Player::Player;

    // A saw touches the ball.
    void Buzz();

protected:
    bool CountsContact(const px::Contact& c) const override;
    // What the contact scan leaves out: enemies and buttons.
    virtual bool LeavesOut(const chapter1::GameObject& other) const;
    void KilledBy(const chapter1::LiveObject& enemy) override;
    double SideHitLine() const override { return DIAMETER / 3; }
    void LookAround() override {}
    void CountFall() override {}
};

} // namespace chapter2
