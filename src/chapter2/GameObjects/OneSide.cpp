/*
 * Takes the ledge body handed to it as its own.
 */
#include "chapter2/GameObjects/OneSide.h"

namespace chapter2 {

OneSide::OneSide(px::MovieClipPtr sprite, px::Body* ledge) : GameObject(std::move(sprite)) { body(ledge); }

} // namespace chapter2
