#pragma once
#include "chapter1/GameObjects/Player.h"

namespace chapter2 {

// Chapter 2's ball: chapter 1's with this chapter's differences, which
// join as the chapter's creatures are built.
class Player : public chapter1::Player {
public:
    using chapter1::Player::Player;
};

} // namespace chapter2
