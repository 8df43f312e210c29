/*
 * Tunes the plain box into one that asks to jump on every frame, and counts stomps in jumpOnMe:
 * WasKicked adds one, and Update clears the count when the ball has just landed.
 */
#include "chapter2/GameObjects/NinjaBox.h"

#include "app/SoundManager.h"
#include "chapter1/Game.h"
#include "chapter1/GameObjects/Player.h"
#include "chapter1/Levels/Level.h"

namespace chapter2 {

namespace {
constexpr int kTheKarateKid = 3;
constexpr int kStompsInARow = 2;
constexpr int kFullHealth = 20, kScore = 400;
constexpr double kFirstJumpDelay = 1.0;  // s
} // namespace

NinjaBox::NinjaBox(px::MovieClipPtr s, double left, double right, int startPhase)
    : RollBox(std::move(s), left, right, startPhase) {
    health = kFullHealth;
    score = kScore;
    TORQUE_ACC = 16;
    JUMP_VEL = 9;
    JUMP_DELAY = 2;
    prevJump = kFirstJumpDelay;
    if (helmet) helmet->setVisible(true);
}

void NinjaBox::Update() {
    // Set before the base update, so the box jumps in it whenever the base lets it.
    Up = true;
    if (levelIn && levelIn->player && levelIn->player->justLanded) jumpOnMe = 0;
    RollBox::Update();
}

void NinjaBox::WasKicked() {
    prevJump = JUMP_DELAY;
    // Health is tested before the base class handles the stomp, so the sound goes with a stomp on
    // an unhurt box.
    if (health == kFullHealth) app::SoundManager::getInstance().PlaySound("NinjaKick");
    // A third stomp in a row would ask for the achievement again.
    if (++jumpOnMe >= kStompsInARow && levelIn && levelIn->gameIn) levelIn->gameIn->GetAchievement(kTheKarateKid);
    RollBox::WasKicked();
}

} // namespace chapter2
