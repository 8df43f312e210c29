#include "chapter2/GameObjects/Player.h"

#include "chapter1/Game.h"
#include "chapter1/Levels/Level.h"
#include "engine/physics/Body.h"
#include "engine/physics/Contact.h"

namespace chapter2 {

int Player::buzzTimes = 0;

namespace {
constexpr int kHalfAndHalf = 12;
constexpr int kAchievementDeaths = 5;
} // namespace

void Player::Buzz() {
    if (alive && ++buzzTimes == kAchievementDeaths && levelIn && levelIn->gameIn)
        levelIn->gameIn->GetAchievement(kHalfAndHalf);
    Crush();
}

bool Player::CountsContact(const px::Contact& c) const {
    if (!chapter1::Player::CountsContact(c)) return false;
    const auto* other = dynamic_cast<const chapter1::LiveObject*>(c.other->userPointer<chapter1::GameObject>());
    return !(other && other->IsEnemy());
}

} // namespace chapter2
