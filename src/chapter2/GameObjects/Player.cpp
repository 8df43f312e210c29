/*
 * Narrows what the ball's contact scan counts, and awards achievements for two kinds of death.
 * CountsContact asks chapter 1's rule first, so LeavesOut can only take contacts away, never add
 * one.
 */
#include "chapter2/GameObjects/Player.h"

#include "chapter1/Game.h"
#include "chapter1/Levels/Level.h"
#include "chapter2/GameObjects/Button.h"
#include "chapter2/GameObjects/NinjaBox.h"
#include "engine/physics/Body.h"
#include "engine/physics/Contact.h"

namespace chapter2 {

int Player::buzzTimes = 0;

namespace {
constexpr int kHalfAndHalf = 12, kNaughtyNinja = 10;
constexpr int kAchievementDeaths = 5;
} // namespace

void Player::Buzz() {
    // The count grows only while the ball is alive, so touches after its death add nothing, and
    // the exact match gives the award at the fifth count alone.
    if (alive && ++buzzTimes == kAchievementDeaths && levelIn && levelIn->gameIn)
        levelIn->gameIn->GetAchievement(kHalfAndHalf);
    Crush();
}

bool Player::CountsContact(const px::Contact& c) const {
    if (!chapter1::Player::CountsContact(c)) return false;
    const auto* other = c.other->userPointer<chapter1::GameObject>();
    // A contact with no game object behind it still counts.
    return !(other && LeavesOut(*other));
}

bool Player::LeavesOut(const chapter1::GameObject& other) const {
    if (dynamic_cast<const Button*>(&other)) return true;
    const auto* creature = dynamic_cast<const chapter1::LiveObject*>(&other);
    return creature && creature->IsEnemy();
}

void Player::KilledBy(const chapter1::LiveObject& enemy) {
    if (dynamic_cast<const NinjaBox*>(&enemy) && levelIn && levelIn->gameIn) levelIn->gameIn->GetAchievement(kNaughtyNinja);
}

} // namespace chapter2
