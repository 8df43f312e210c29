#include "chapter2/ContactListener.h"

#include "chapter1/GameObjects/Player.h"
#include "chapter1/GameObjects/RollBox.h"
#include "chapter1/Levels/Level.h"
#include "chapter2/GameObjects/OneSide.h"
#include "chapter2/GameObjects/Platform.h"
#include "engine/physics/Body.h"
#include "engine/physics/PreSolveContact.h"

namespace chapter2 {

namespace {
constexpr double kPlayerClearance = 18.0 / chapter1::Level::PTM;  // m: the ball's centre over the surface
constexpr double kBoxClearance = 15.0 / chapter1::Level::PTM;
constexpr double kRisingFaster = -0.1;  // m/s: a ball rising faster than this passes
} // namespace

bool ContactListener::IsOneWaySurface(const px::Body& body) {
    const auto* object = body.userPointer<chapter1::GameObject>();
    return dynamic_cast<const OneSide*>(object) || dynamic_cast<const Platform*>(object);
}

void ContactListener::PreSolve(px::PreSolveContact& contact) const {
    px::Body& a = contact.bodyA();
    px::Body& b = contact.bodyB();
    // Fixture B counts as the surface first: of two surfaces touching, A is judged as an ordinary body.
    if (IsOneWaySurface(b)) contact.setEnabled(Holds(b, a));
    else if (IsOneWaySurface(a)) contact.setEnabled(Holds(a, b));
}

bool ContactListener::Holds(const px::Body& surface, const px::Body& other) const {
    const double top = surface.position().y;
    const px::Vec2 at = other.position();
    const auto* object = other.userPointer<chapter1::GameObject>();
    if (dynamic_cast<const chapter1::Player*>(object)) {
        const double x = at.x * chapter1::Level::PTM;
        if (levelId_ == FALL_THROUGH_LEVEL && x > FALL_THROUGH_LEFT && x < FALL_THROUGH_RIGHT) return false;
        return at.y + kPlayerClearance < top && other.linearVelocity().y > kRisingFaster;
    }
    if (dynamic_cast<const chapter1::RollBox*>(object)) return at.y + kBoxClearance < top;
    return at.y < top;
}

} // namespace chapter2
