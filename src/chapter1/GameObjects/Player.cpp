/*
 * Turns keys into steering flags and adds late jumps, wedge jumps, braking and enemy touches to
 * the common creature update. An update reads the keys, lets the base class scan contacts and move
 * the ball, and then runs the steps that need the new condition, unless the ball has died or has
 * no body. Enemy touches come last and each becomes a stomp or a side hit. The deaths play their
 * sound and lose the level before the base call, because that call clears alive. The death
 * counters are static and so outlast each player object.
 */
#include "chapter1/GameObjects/Player.h"

#include "app/SoundManager.h"
#include "chapter1/Game.h"
#include "chapter1/Levels/Level.h"
#include "Share/Input.h"
#include "engine/physics/Body.h"
#include "engine/physics/Contact.h"

namespace chapter1 {

int Player::drownTimes = 0;
int Player::fallTimes = 0;

namespace {

constexpr int kKeyLeft = 37, kKeyA = 65, kKeyRight = 39, kKeyD = 68, kKeyUp = 38, kKeyW = 87, kKeySpace = 32;
constexpr int kScubaBall = 11, kHoldOn = 12, kGoredToDeath = 10;
constexpr int kAchievementDeaths = 5;
constexpr double kStompBounce = -8.0;        // m/s
constexpr px::Vec2 kKnockBack{5.0, -7.0};     // m/s, x away from the enemy
constexpr double kIdleSpeed = 2.0;           // m/s

app::SoundManager& sounds() { return app::SoundManager::getInstance(); }

} // namespace

Player::Player(px::MovieClipPtr s) : LiveObject(std::move(s)) {
    health = 30;
    LAND_MAX_VEL = 11;
    LAND_HARD_VEL = 7;
    LAND_ACC = 35.8;
    AIR_MAX_VEL_X = 4;
    AIR_ACC = 21.5;
    MAX_ANGULAR_VEL = 10;
    TORQUE_ACC = 5.7;
    JUMP_VEL = 9.55;
    FATAL_BLOW_IMPULSE = 20;
    if (levelIn && sprite) {
        px::Body* b = levelIn->CreateSpriteBody(sprite, px::BodyType::Dynamic, {DENSITY, FRICTION, RESTITUTION},
                                                false, GeomInfo::Circle(DIAMETER));
        if (b) b->setBullet(true);
        body(b);
    }
}

void Player::ReadKeys() {
    Left = Share::Input::isKeyPressed(kKeyLeft) || Share::Input::isKeyPressed(kKeyA);
    Right = Share::Input::isKeyPressed(kKeyRight) || Share::Input::isKeyPressed(kKeyD);
    Up = Share::Input::isKeyPressed(kKeyUp) || Share::Input::isKeyPressed(kKeyW) || Share::Input::isKeyDown(kKeySpace);
}

void Player::Update() {
    // Both are saved from the previous frame, since the key reading and the base update overwrite
    // them and the coyote window compares old with new.
    const int conditionBefore = condition;
    const bool upBefore = Up;
    if (alive) ReadKeys();
    LiveObject::Update();
    if (!alive || !body()) return;
    PlayIdleAnimations();
    OpenCoyoteWindow(conditionBefore, upBefore);
    TakeCoyoteJump();
    CountDownJumpTimers();
    Brake();
    WedgeJump();
    ResolveEnemyContacts();
}

bool Player::Chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < p; }

void Player::PlayIdleAnimations() {
    if (!sprite) return;
    // IDLE_CHANCE is about 0.0067, so roughly one update in 150 spent at "base" starts a blink.
    if (sprite->currentLabel() == "base" && Chance(IDLE_CHANCE)) sprite->gotoAndPlay("blink");
    LookAround();
}

void Player::LookAround() {
    const bool idle = !Left && !Right && !Up && body()->linearVelocity().length() < kIdleSpeed;
    if (idle && sprite->currentLabel() == "base" && Chance(IDLE_CHANCE)) sprite->gotoAndPlay("look_around");
}

void Player::OpenCoyoteWindow(int conditionBefore, bool upBefore) {
    // Rolling off an edge opens the window. If Up was already held on the ground, leaving it
    // counts as a jump and earns no second one.
    if (condition == AIR && conditionBefore == LAND && !upBefore) jumpUpTime = COYOTE_TIME;
}

void Player::TakeCoyoteJump() {
    if (Up && jumpUpTime > 0 && kickUpTime <= 0) {
        // Closing the window first makes it good for one jump. After an enemy touch kickUpTime
        // keeps it shut, so a bounce cannot be topped up this way.
        jumpUpTime = 0;
        Jump();
    }
}

void Player::CountDownJumpTimers() {
    if (jumpUpTime > 0) jumpUpTime -= Level::TIMESTEP;
    if (kickUpTime > 0) kickUpTime -= Level::TIMESTEP;
}

// Overwrites the damping the base update has chosen, so it must run after it.
void Player::Brake() { body()->setAngularDamping(condition == LAND && !Left && !Right ? BRAKE_DAMPING : 0.0); }

void Player::WedgeJump() {
    // Between two steep sides the ground drive gives no jump, so touching both at once stands in
    // for a foothold; prevJump still limits how often.
    if (Up && jumpStackLeft && jumpStackRight) Jump();
}

void Player::ResolveEnemyContacts() {
    // The pause keeps one lasting touch from being resolved on every frame. It is tested once per
    // frame, so two enemies touched together are both dealt with.
    if (kickAgainPause > 0) return;
    for (const px::Contact& c : body()->contacts()) {
        if (!alive) return;
        if (!c.touching || !c.enabled || c.sensor) continue;
        auto* enemy = dynamic_cast<LiveObject*>(c.other->userPointer<GameObject>());
        if (!enemy || !enemy->IsEnemy() || !enemy->alive || enemy->kickAgainPause > 0) continue;
        ResolveTouch(*enemy);
    }
}

void Player::ResolveTouch(LiveObject& enemy) {
    const px::Body* enemyBody = enemy.body();
    const px::Vec2 me = body()->position();
    const px::Vec2 it = enemyBody ? enemyBody->position() : me;
    // Set before WasKicked, which throws the ball this way; with equal x it goes left.
    kickDirection = me.x > it.x ? 1 : -1;
    // Y grows downwards. With a line of 20 px, a ball 10 px above the enemy's centre takes a side
    // hit, and one 20 px or more above stomps. For a boss only its anger decides, not the height.
    const bool sideHit = enemy.IsBoss() ? enemy.IsAngry() : me.y > it.y - SideHitLine() / Level::PTM;
    if (sideHit) {
        WasKicked();
        enemy.Kick();
        if (!alive) KilledBy(enemy);
    } else {
        Kick();
        enemy.WasKicked();
    }
    kickUpTime = KICK_UP_BLOCK;
}

void Player::KilledBy(const LiveObject& enemy) {
    if (enemy.IsCharging() && levelIn && levelIn->gameIn) levelIn->gameIn->GetAchievement(kGoredToDeath);
}

void Player::Jump() {
    // The same test as in the base jump, so holding Up through the delay stays silent.
    if (prevJump <= 0) sounds().PlayRandomJumpSound();
    LiveObject::Jump();
}

void Player::Kick() {
    sounds().PlayRandomJumpSound();
    if (px::Body* b = body()) b->setLinearVelocity({b->linearVelocity().x, kStompBounce});
    LiveObject::Kick();
}

void Player::WasKicked() {
    sounds().PlaySound("PlayerDamage");
    // Must come before the base call, which may kill the ball and destroy its body.
    if (px::Body* b = body()) b->setLinearVelocity({kickDirection * kKnockBack.x, kKnockBack.y});
    LiveObject::WasKicked();
    if (levelIn && levelIn->gameIn) levelIn->gameIn->UpdateMenu();
}

void Player::LoseLevel(double delay) {
    if (!levelIn) return;
    levelIn->delay = delay;
    levelIn->Lose();
}

void Player::Drawn() {
    if (alive) {
        sounds().PlaySound("PlayerDrown");
        LoseLevel(1.0);
        // Testing for equality asks for the achievement once, at the fifth drowning, and not at
        // later ones.
        if (++drownTimes == kAchievementDeaths && levelIn && levelIn->gameIn)
            levelIn->gameIn->GetAchievement(kScubaBall);
    }
    LiveObject::Drawn();
}

void Player::Kill() {
    if (alive) {
        sounds().PlaySound("PlayerAngel");
        LoseLevel(1.5);
    }
    LiveObject::Kill();
}

void Player::Fall() {
    if (alive) {
        sounds().PlaySound("PlayerFall");
        if (sprite) sprite->gotoAndPlay("screw");
        LoseLevel(0.9);
        CountFall();
    }
    LiveObject::Fall();
}

void Player::CountFall() {
    if (++fallTimes == kAchievementDeaths && levelIn && levelIn->gameIn) levelIn->gameIn->GetAchievement(kHoldOn);
}

} // namespace chapter1
