#pragma once
#include "chapter1/GameObjects/GameObject.h"

namespace chapter2 {

// A one-way ledge: a static horizontal edge that bodies pass from below and
// stand on from above (the contact rule of ContactListener). Its body's
// origin is one end of the ledge, at the ledge's height, which the rule
// reads; the art is never moved.
class OneSide : public chapter1::GameObject {
public:
    OneSide(px::MovieClipPtr sprite, px::Body* ledge);
    void Update() override {}
};

} // namespace chapter2
