/*
 * Steps the boss fight once per update: the shared creature update first, then the pause, then the
 * code of the current conduct. The conduct picks the phase, jumpPhase the step within the minion
 * waves, and mood decides whether a touch costs health. Rolling gives way to the waves at 30
 * health, and the waves give way to hopping once the third is dead. The level creates the minions;
 * this class only follows them through raw pointers.
 */
#include "chapter1/GameObjects/BossBox.h"

#include <vector>

#include "chapter1/GameObjects/BossMachineImpl.h"
#include "chapter1/GameObjects/RollBox.h"
#include "chapter1/GameObjects/TaranBox.h"
#include "engine/core/Log.h"
#include "engine/physics/Body.h"
#include "engine/physics/World.h"

namespace chapter1 {

template class BossMachine<Enemy>;

namespace {

// A square of half-size 31 px with bevelled corners, clockwise on screen.
const std::vector<px::Point> kOutline = {{20.75, -30.95}, {27.45, -27.4},  {31, -20.7},     {31, 21.35},
                                         {27.75, 27.75},  {21.35, 31},     {-20.7, 31},     {-27.6, 27.65},
                                         {-30.95, 20.75}, {-30.95, -21.6}, {-27.65, -27.65}, {-21.6, -30.95}};
constexpr Material kBossMaterial{1, 0.8, 0};

// A minion that was never dropped counts as dead, so a wave whose art is missing cannot hold up
// the fight.
bool dead(const LiveObject* minion) { return !minion || !minion->alive; }

} // namespace

BossBox::BossBox(px::MovieClipPtr s, double left, double right, int startPhase)
    : BossMachine<Enemy>(std::move(s), left, right, startPhase) {
    LAND_MAX_VEL = 5.5;
    LAND_HARD_VEL = 3.5;
    LAND_ACC = 17.9;
    AIR_MAX_VEL_X = 2;
    AIR_ACC = 10.75;
    MAX_ANGULAR_VEL = 5;
    TORQUE_ACC = 10;
    JUMP_VEL = 9.55;
    FATAL_BLOW_IMPULSE = 50;
    // Opens the fight with both sides held for 2 s, the boss by this pause and the player by
    // SetPlayerControl(false) below. WakeUp frees both on the first update that finds the pause
    // used up.
    pause = TOUCH_PAUSE;
    CreateBossBody();
    condition = LAND;
    FindMinionArt();
    SetPlayerControl(false);
    StartAtCheckPoint();
}

void BossBox::CreateBossBody() {
    if (!levelIn || !sprite) return;
    body(levelIn->CreateSpriteBody(sprite, px::BodyType::Dynamic, kBossMaterial, false, GeomInfo::Polygon(kOutline)));
}

void BossBox::FindMinionArt() {
    if (!levelIn || !levelIn->clip) return;
    const auto find = [this](const char* name) {
        px::MovieClipPtr art = levelIn->clip->getChild<px::MovieClip>(name);
        if (!art)
            px::logError(std::string("chapter 1: the boss's level has no \"") + name +
                         "\" art; the minions of it are left out of the waves");
        return art;
    };
    rollBox1 = find("rollBox1");
    rollBox2 = find("rollBox2");
    taranBox1 = find("taranBox1");
    taranBox2 = find("taranBox2");
}

// At checkpoint 0 the conduct keeps its default STAY, and UpdatePause starts the roll when the
// opening pause ends.
void BossBox::StartAtCheckPoint() {
    ResumeAtCheckPoint();
    if (Level::checkPoint == 1) conduct = SLAVES;
    if (Level::checkPoint == 2) conduct = HOP;
}

void BossBox::Update() {
    Enemy::Update();
    if (!alive) return;
    UpdatePause();
    if (conduct == ROLL) {
        TestRollTurn();
        TestRollEnd();
    }
    if (conduct == SLAVES) {
        StepSlaves();
        SteerMinions();
    }
    if (conduct == HOP) UpdateHop();
}

void BossBox::UpdatePause() {
    if (CountDownPause()) return;
    if (conduct == STAY) StartRolling();
    BecomeAngry();
    WakeUp();
}

void BossBox::TestRollTurn() {
    const double x = SpriteX();
    // The run phase is tested with the bound so that a boss still outside it does not turn twice:
    // left of x1, the first turn makes runPhase RIGHT and the left test no longer holds.
    if ((runPhase == LEFT && x < x1) || (runPhase == RIGHT && x > x2)) ChangeDirection();
}

void BossBox::TestRollEnd() {
    // From 60 health, three touches at 10 each while tired reach exactly 30; the pause after the
    // third runs out before the waves start.
    if (conduct == ROLL && health == RESUMED_HEALTH && pause <= 0) StartSlaves();
}

// A wave takes four steps: set the pause, jump, drop the minions on landing, then roll across once
// they are dead. The integer division jumpPhase / 4 + 1 gives the wave number: step 2 gives 1,
// step 6 gives 2, step 10 gives 3. Step 11 leads to hopping instead of a roll.
void BossBox::StepSlaves() {
    switch (jumpPhase) {
        case 0:
        case 4:
        case 8:
            if (jumpPhase != 0) {
                runPhase = STANDING;
                Show("staticAngry");
            }
            pause = WAVE_PAUSE;
            ++jumpPhase;
            break;
        case 1:
        case 5:
        case 9:
            if (pause > 0) break;
            Jump();
            if (jumpPhase == 1) Show("staticAngry");
            ++jumpPhase;
            break;
        case 2:
        case 6:
        case 10:
            if (!justLanded) break;
            DropWave(jumpPhase / 4 + 1);
            ShakeIt();
            ++jumpPhase;
            break;
        case 3:
        case 7:
            // RollAcross sets the boss moving, so it has to stay behind WaveDead here and run only
            // when the wave is dead.
            if (WaveDead(jumpPhase / 4 + 1) && RollAcross()) ++jumpPhase;
            break;
        case 11:
            if (!WaveDead(3)) break;
            pause = WAVE_PAUSE;
            Show("angry");
            boss_detail::playSound("BossGrrr");
            PassCheckPoint(2);
            conduct = HOP;
            break;
        default:
            break;
    }
}

double BossBox::FirstDropX() const { return SpriteX() < MIDDLE ? DROP_NEAR_RIGHT : DROP_NEAR_LEFT; }

double BossBox::SecondDropX() const { return SpriteX() < MIDDLE ? DROP_NEAR_LEFT : DROP_NEAR_RIGHT; }

void BossBox::DropWave(int wave) {
    const double first = FirstDropX(), second = SecondDropX();
    if (wave == 1) {
        roll1 = DropRollBox(rollBox1, roll1, first);
    } else if (wave == 2) {
        roll1 = DropRollBox(rollBox1, roll1, first);
        roll2 = DropRollBox(rollBox2, roll2, second);
    } else {
        taran1 = DropTaranBox(taranBox1, taran1, first);
        taran2 = DropTaranBox(taranBox2, taran2, second);
    }
}

bool BossBox::WaveDead(int wave) const {
    if (wave == 1) return dead(roll1);
    if (wave == 2) return dead(roll1) && dead(roll2);
    return dead(taran1) && dead(taran2);
}

RollBox* BossBox::DropRollBox(const px::MovieClipPtr& art, RollBox* old, double x) {
    if (!ReadyToDrop(art, old, x, DROP_Y)) return nullptr;
    return levelIn->CreateRollBox(art, MINION_X1, MINION_X2, STANDING);
}

TaranBox* BossBox::DropTaranBox(const px::MovieClipPtr& art, TaranBox* old, double x) {
    if (!ReadyToDrop(art, old, x, DROP_Y)) return nullptr;
    return levelIn->CreateTaranBox(art, MINION_X1, MINION_X2, STANDING);
}

void BossBox::SteerMinions() {
    const bool bossLeft = SpriteX() < MIDDLE;
    const auto steer = [bossLeft](RollBox* minion, bool first) {
        if (!minion || !minion->alive || minion->condition != LAND || minion->runPhase != STANDING) return;
        // With the boss at x 100, the first box falls at 470 and goes LEFT, the second falls at
        // 170 and goes RIGHT, so both head inward. Once moving, a minion fails the STANDING test
        // above and is left to its own patrol.
        minion->runPhase = bossLeft == first ? LEFT : RIGHT;
    };
    steer(roll1, true);
    steer(roll2, false);
    steer(taran1, true);
    steer(taran2, false);
}

void BossBox::UpdateHop() {
    const double vy = body() ? body()->linearVelocity().y : 0.0;
    const double y = SpriteY();
    if (hopTime > HOP_TIME_TO_TIRE && y > TIRE_TOP && y < TIRE_BOTTOM && vy > 0) {
        Up = false;
        BecomeTired();
        // Has to follow BecomeTired, which writes its own 2 s pause and would otherwise replace
        // these 3 s.
        pause = HOP_TIRED_PAUSE;
        hopTime = 0;
    }
    if (pause <= 0) {
        hopTime += Level::TIMESTEP;
        Up = true;
        const Player* player = levelIn ? levelIn->player : nullptr;
        const double playerX = player && player->sprite ? player->sprite->x() : SpriteX();
        // Replaces the inputs Enemy::Update took from the run phase earlier in this update.
        // Without a player, playerX is the boss's own x and it hops right.
        Left = SpriteX() > playerX;
        Right = !Left;
    }
    if (justLanded) ShakeIt();
}

void BossBox::WasKicked() {
    TakeTouch(TOUCH_PAUSE, "BossDamage");
    ShowHearts();
}

void BossBox::Kick() {
    TurnAfterKick();
    Enemy::Kick();
}

} // namespace chapter1
