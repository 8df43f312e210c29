/*
 * Adds a sensor veto on top of chapter 1's own test for which bodies the water acts on.
 */
#include "chapter2/GameObjects/Water.h"

#include "engine/physics/Body.h"
#include "engine/physics/Fixture.h"

namespace chapter2 {

bool Water::TakesIn(const px::Body& other) const {
    const px::Fixture* first = other.firstFixture();
    // A body without fixtures has nothing to veto it, so chapter 1's answer stands.
    return chapter1::Water::TakesIn(other) && !(first && first->isSensor());
}

} // namespace chapter2
