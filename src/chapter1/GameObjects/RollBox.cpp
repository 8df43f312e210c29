/*
 * Builds an enemy box with a polygon body, turns it on its beat, animates it and pays out when it
 * dies. After the base update a living box first tests for a turn and then chooses its animation,
 * so the look follows the new phase. Each death method tests alive for its own sound or award
 * before calling the base class, which may clear it. The score is left to Die, where the different
 * deaths meet.
 */
#include "chapter1/GameObjects/RollBox.h"

#include <vector>

#include "app/SoundManager.h"
#include "chapter1/Levels/Level.h"
#include "engine/core/Log.h"
#include "engine/physics/Body.h"

namespace chapter1 {

namespace {

constexpr int kPitfall = 2, kHammerOfJustice = 4, kAtABlow = 7;
// The pit of level 4 where a box's death wins "Pitfall", px.
constexpr double kPitLeft = 1965, kPitRight = 2085;

// A 35.5 px square with its corners cut, clockwise on screen.
const std::vector<px::Point> kOutline = {{12.25, -17.75}, {16.95, -16.95}, {17.75, -11.95}, {17.75, 11.95},
                                         {17, 17.1},      {12.25, 17.75},  {-12, 17.75},    {-16.9, 16.85},
                                         {-17.75, 12.4},  {-17.75, -12},   {-17.1, -17},    {-12.75, -17.75}};

void playSound(const char* id) { app::SoundManager::getInstance().PlaySound(id); }

} // namespace

RollBox::RollBox(px::MovieClipPtr s, double left, double right, int startPhase)
    : Enemy(std::move(s), left, right, startPhase) {
    health = 10;
    LAND_MAX_VEL = 1.5;
    LAND_HARD_VEL = 1;
    LAND_ACC = 7.2;
    AIR_MAX_VEL_X = 4;
    AIR_ACC = 21.5;
    MAX_ANGULAR_VEL = 2.8;
    TORQUE_ACC = 8;
    JUMP_VEL = 0;
    FATAL_BLOW_IMPULSE = 5;
    FindHelmet();
    if (helmet) helmet->setVisible(false);
    CreateBoxBody();
}

void RollBox::FindHelmet() {
    if (!sprite) return;
    helmet = sprite->getChild<px::MovieClip>("helmet");
    // A missing helmet is only logged and the box still works, so code that uses the helmet has to
    // test it for null.
    if (!helmet) px::logError("chapter 1: the box " + sprite->describe() + " has no \"helmet\" child; it goes bare");
}

void RollBox::CreateBoxBody() {
    if (!levelIn || !sprite) return;
    body(levelIn->CreateSpriteBody(sprite, px::BodyType::Dynamic, {DENSITY, FRICTION, RESTITUTION}, false,
                                   GeomInfo::Polygon(kOutline)));
}

void RollBox::Update() {
    Enemy::Update();
    if (!alive) return;
    TestTurn();
    if (lookAroundPause > 0) lookAroundPause -= Level::TIMESTEP;
    LookAround();
}

void RollBox::TestTurn() {
    const double x = sprite ? sprite->x() : 0.0;
    // Only the side it runs towards is tested. A box that is past x1 but already runs RIGHT is
    // therefore not turned back towards the bound it is leaving.
    if ((runPhase == LEFT && (x < x1 || stackLeft || rollDownLeft)) ||
        (runPhase == RIGHT && (x > x2 || stackRight || rollDownRight)))
        ChangeDirection();
}

void RollBox::LookAround() {
    if (!sprite) return;
    const bool lookingAround = sprite->currentLabel() == "look_around";
    if (runPhase == STANDING) {
        // The pause counts from the start of the animation and runs on while the box moves, so one
        // that stops again after 3 s waits 2 s more.
        if (!lookingAround && lookAroundPause <= 0) {
            sprite->gotoAndPlay("look_around");
            lookAroundPause = LOOK_AROUND_PAUSE;
        }
    } else if (lookingAround) {
        sprite->gotoAndPlay("base");
    }
}

void RollBox::Fall() {
    if (alive) {
        playSound("BoxFall");
        AwardIfNamed("ach4", kHammerOfJustice);
    }
    Enemy::Fall();
}

void RollBox::Crush() {
    // A crush earns its own award, given before the base call because alive may be false
    // afterwards.
    if (alive) AwardIfNamed("ach7", kAtABlow);
    Enemy::Crush();
}

void RollBox::Die() {
    if (alive) {
        // Paid while alive is still true, so a second call to Die adds no points.
        if (levelIn) levelIn->EarnScore(DeathScore());
        const double x = sprite ? sprite->x() : 0.0;
        // Both ends are excluded: a box at 2000 counts, one exactly at 1965 does not.
        if (x > kPitLeft && x < kPitRight) AwardIfNamed("ach2", kPitfall);
    }
    Enemy::Die();
}

void RollBox::Drawn() {
    if (alive) playSound("BoxDrown");
    Enemy::Drawn();
}

void RollBox::Kill() {
    if (alive) playSound(KillSound());
    Enemy::Kill();
}

} // namespace chapter1
