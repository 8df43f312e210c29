/*
 * Runs chapter 2's boss fight as a state machine stepped once per frame. After the opening pause,
 * conduct goes from STAY to BLADE, where the boss sends saws and rolls across; then to SLAVES,
 * where its landings drop ninja boxes; and last to rolling between its bounds. bladePhase and
 * jumpPhase keep the place within the first two, and pause is the countdown both wait on. Art is
 * looked up once at construction, while saws and ninja boxes are built from it when first needed.
 */
#include "chapter2/GameObjects/BossBox.h"

#include <vector>

#include "chapter1/GameObjects/BossMachineImpl.h"
#include "chapter2/GameObjects/Blade.h"
#include "chapter2/GameObjects/NinjaBox.h"
#include "chapter2/Levels/Level.h"
#include "engine/core/Log.h"
#include "engine/physics/Body.h"

namespace chapter1 {
// Instantiated here, where BossMachineImpl.h is included. It has to stand in the template's own
// namespace, where the inner Enemy also resolves to chapter 1's.
template class BossMachine<chapter2::Enemy<Enemy>>;
} // namespace chapter1

namespace chapter2 {

namespace {

using chapter1::GeomInfo;
using chapter1::LiveObject;

// A square of half-size 37.2 px with bevelled corners.
const std::vector<px::Point> kOutline = {{32.95, -32.9}, {37.2, -24.85},   {37.2, 25.6},     {33.3, 33.3},
                                         {25.6, 37.2},   {-24.85, 37.2},   {-33.1, 33.2},    {-37.15, 24.9},
                                         {-37.15, -25.9}, {-33.2, -33.2}, {-25.9, -37.15}, {24.9, -37.15}};
constexpr chapter1::Material kBossMaterial{1, 0.8, 0};
constexpr double kStandingDamping = 2.0;
// m/s: a saw faster than this towards the far edge is on its way out.
constexpr double kHeadingOut = 0.5;
// Which art each of the six drops is built on: one box, then two, then three.
constexpr std::array<int, BossBox::NINJAS> kDropArt = {1, 1, 2, 1, 2, 3};

// A missing box counts as dead, so a drop that failed cannot hold up its wave.
bool dead(const LiveObject* box) { return !box || !box->alive; }

} // namespace

BossBox* CreateBossBox(Level& level, const px::MovieClipPtr& s, double x1, double x2, int startPhase) {
    if (!s) {
        px::logError("level " + std::to_string(level.id) + ": a boss without art cannot be built");
        return nullptr;
    }
    // The level takes ownership; the returned pointer only refers to the boss.
    return level.Adopt(std::make_unique<BossBox>(s, x1, x2, startPhase));
}

BossBox::BossBox(px::MovieClipPtr s, double left, double right, int startPhase)
    : BossMachine(std::move(s), left, right, startPhase) {
    LAND_MAX_VEL = 5.5;
    LAND_HARD_VEL = 3.5;
    LAND_ACC = 17.9;
    AIR_MAX_VEL_X = 2.4;
    AIR_ACC = 12.9;
    MAX_ANGULAR_VEL = 5;
    TORQUE_ACC = 10;
    JUMP_VEL = 9;
    FATAL_BLOW_IMPULSE = 50;
    CreateBossBody();
    condition = LAND;
    FindArt();
    SetPlayerControl(false);
    StartAtCheckPoint();
}

// Null when the level is not chapter 2's, so callers check before building saws or boxes.
Level* BossBox::ChapterLevel() const { return dynamic_cast<Level*>(levelIn); }

void BossBox::CreateBossBody() {
    if (!levelIn || !sprite) return;
    body(levelIn->CreateSpriteBody(sprite, px::BodyType::Dynamic, kBossMaterial, false, GeomInfo::Polygon(kOutline)));
}

px::MovieClipPtr BossBox::FindArt(const std::string& name) const {
    px::MovieClipPtr art = levelIn && levelIn->clip ? levelIn->clip->getChild<px::MovieClip>(name) : nullptr;
    if (!art)
        px::logError("chapter 2: the boss's level has no \"" + name + "\" art; the fight goes on without it");
    return art;
}

void BossBox::FindArt() {
    if (!levelIn || !levelIn->clip) return;
    blade1 = FindArt("blade1");
    blade2 = FindArt("blade2");
    for (std::size_t k = 0; k < ninjaArt_.size(); ++k) ninjaArt_[k] = FindArt("ninjaBox" + std::to_string(k + 1));
}

void BossBox::StartAtCheckPoint() {
    // Only a fight from the start gets the two-second pause. The conduct for checkpoints 1 and 2
    // is set after ResumeAtCheckPoint, so the choice made here is the one that stands.
    if (chapter1::Level::checkPoint == 0) pause = 2.0;
    ResumeAtCheckPoint();
    if (chapter1::Level::checkPoint == 1) conduct = SLAVES;
    if (chapter1::Level::checkPoint == 2) StartRolling();
}

void BossBox::Update() {
    Enemy::Update();
    if (!alive) return;
    if (justLanded) ShakeIt();
    UpdateDamping();
    // The countdown runs before the conduct steps, so their tests of pause see this frame's value.
    // It can also turn STAY into BLADE, whose first step then runs in the same frame.
    UpdatePause();
    if (conduct == ROLL) TestRollTurn();
    if (conduct == SLAVES) {
        StepSlaves();
        SteerNinjas();
    }
    if (conduct == BLADE) {
        StepBlades();
        FollowWithSaws();
    }
}

void BossBox::UpdateDamping() const {
    if (px::Body* b = body()) b->setAngularDamping(runPhase == STANDING ? kStandingDamping : 0.0);
}

void BossBox::UpdatePause() {
    if (CountDownPause()) return;
    if (conduct == STAY) conduct = BLADE;
    BecomeAngry();
    WakeUp();
}

void BossBox::TestRollTurn() {
    const double x = SpriteX();
    // Each bound is tested only against the direction leading to it, so a boss still outside the
    // bound after turning does not turn again on the next frame.
    if ((runPhase == LEFT && x < x1) || (runPhase == RIGHT && x > x2)) ChangeDirection();
    Up = true;
}

// --- Phase 1: the saws ---

void BossBox::ChooseSawSide() { sawsFromLeft_ = SpriteX() > MIDDLE; }

// The edge across the middle from the boss: a boss right of MIDDLE gets its saws from the left
// edge.
double BossBox::FarEdge() const { return sawsFromLeft_ ? FAR_EDGE_LEFT : FAR_EDGE_RIGHT; }

bool BossBox::Beyond(const Blade& saw) const {
    return sawsFromLeft_ ? saw.sprite->x() < FAR_EDGE_LEFT : saw.sprite->x() > FAR_EDGE_RIGHT;
}

double BossBox::OutwardSpeed(const Blade& saw) const {
    const double vx = saw.body() ? saw.body()->linearVelocity().x : 0.0;
    // Positive means towards the far edge on either side: with saws from the left, a velocity of
    // -3 gives 3.
    return sawsFromLeft_ ? -vx : vx;
}

// A saw is back only after sawOut_ has recorded its return trip; otherwise one just placed at the
// edge with no speed would count as finished. After that, passing the edge or losing its outward
// speed is enough, which covers a saw that stops short. A missing saw counts as back so the fight
// can go on.
bool BossBox::BackBeyondFarEdge(const Blade* saw) const {
    if (!saw || !saw->sprite) return true;
    return sawOut_[saw == blade1Obj ? 0 : 1] && (Beyond(*saw) || OutwardSpeed(*saw) <= 0);
}

// The flag latches: once a saw inside the edge has moved outwards faster than 0.5 m/s, it stays
// set until SendSaw clears it. The threshold keeps small movements of a resting saw from counting.
void BossBox::NoteSawsHeadingOut() {
    const Blade* saws[] = {blade1Obj, blade2Obj};
    for (std::size_t k = 0; k < 2; ++k)
        if (saws[k] && saws[k]->sprite && !Beyond(*saws[k]) && OutwardSpeed(*saws[k]) > kHeadingOut)
            sawOut_[k] = true;
}

bool BossBox::FirstSawSweptIn() const {
    const Blade* saw = blade1Obj;
    if (!saw || !saw->sprite) return true;
    const double x = saw->sprite->x();
    const double vx = saw->body() ? saw->body()->linearVelocity().x : 0.0;
    // Normally the first saw has crossed the middle. If its moving bound turned it back earlier,
    // the second test lets the round continue, but only once the velocity has really stopped
    // pointing inwards.
    if (sawsFromLeft_) return x > MIDDLE || (saw->runPhase == Blade::LEFT && vx <= 0);
    return x < MIDDLE || (saw->runPhase == Blade::RIGHT && vx >= 0);
}

void BossBox::BuildSaws() {
    Level* level = ChapterLevel();
    if (!level) return;
    if (blade1 && !blade1Obj) {
        // The art is placed first because Blade creates its bodies at the sprite's position.
        blade1->setX(FarEdge());
        // Built heading right either way: from the right edge its own turn
        // rule sends it left at once.
        blade1Obj = sawsFromLeft_ ? level->CreateBlade(blade1, SAW_OUTER_LEFT, SpriteX() - SAW_REACH, Blade::RIGHT)
                                  : level->CreateBlade(blade1, SpriteX() + SAW_REACH, SAW_OUTER_RIGHT, Blade::RIGHT);
        sawOut_[0] = false;
    }
    // The zero bounds do no harm while the saw stands, since Blade::Turn ignores STANDING; SendSaw
    // sets real ones before it moves.
    if (blade2 && !blade2Obj) blade2Obj = level->CreateBlade(blade2, 0, 0, Blade::STANDING);
}

void BossBox::SendSaw(Blade* saw) {
    if (!saw || !saw->sprite) return;
    saw->sprite->setX(FarEdge());
    if (sawsFromLeft_) {
        saw->runPhase = Blade::RIGHT;
        saw->x1 = SAW_OUTER_LEFT;
        saw->x2 = SpriteX() - SAW_REACH;
    } else {
        saw->runPhase = Blade::LEFT;
        saw->x1 = SpriteX() + SAW_REACH;
        saw->x2 = SAW_OUTER_RIGHT;
    }
    // Cleared for the new trip; a flag left from the last one would make BackBeyondFarEdge true as
    // soon as the saw had no outward speed.
    sawOut_[saw == blade1Obj ? 0 : 1] = false;
    MoveBodiesToArt(saw);
}

// Moves disc and base together, since they are pinned to each other and shifting one alone would
// pull the joint apart.
void BossBox::MoveBodiesToArt(Blade* saw) {
    if (!saw || !saw->sprite) return;
    const px::Vec2 at = chapter1::Level::CTV(saw->sprite->x(), saw->sprite->y());
    if (px::Body* b = saw->body()) b->setTransform(at, b->angle());
    if (px::Body* b = saw->baseBody) b->setTransform(at, b->angle());
}

void BossBox::ParkSawsBackBeyondFarEdge() {
    for (Blade* saw : {blade1Obj, blade2Obj})
        if (saw && BackBeyondFarEdge(saw)) saw->runPhase = Blade::STANDING;
    // The second saw decides when the boss may roll; the first is parked on its own return but
    // does not advance the phase.
    if (BackBeyondFarEdge(blade2Obj)) bladePhase = 3;
}

void BossBox::StepBlades() {
    NoteSawsHeadingOut();
    // The first round runs 0, 1, 2, 3, 4 with one moving saw. Later rounds run 5, 6, 7, 8 with
    // both saws, then rejoin at 3 for the roll across. Phase 4 either starts the ninja boxes or
    // leads to another round.
    switch (bladePhase) {
        case 0:
            Show("staticAngry");
            Jump();
            bladePhase = 1;
            break;
        case 1:
        case 6:
            if (!justLanded) break;
            ChooseSawSide();
            BecomeTired();
            pause = SAW_TIRED_PAUSE;
            if (bladePhase == 1) BuildSaws();
            else SendSaw(blade1Obj);
            // Takes 1 to 2, where the single saw is awaited, and 6 to 7, where the second saw
            // waits for its turn.
            ++bladePhase;
            break;
        case 2:
            if (!BackBeyondFarEdge(blade1Obj)) break;
            if (blade1Obj) blade1Obj->runPhase = Blade::STANDING;
            bladePhase = 3;
            break;
        case 3:
            Up = true;
            if (RollAcross()) bladePhase = 4;
            break;
        case 4:
            runPhase = STANDING;
            pause = STAND_PAUSE;
            Show("staticAngry");
            if (health == RESUMED_HEALTH) StartSlaves();
            else bladePhase = 5;
            break;
        case 5:
            if (pause > 0) break;
            Jump();
            bladePhase = 6;
            break;
        case 7:
            if (FirstSawSweptIn()) {
                SendSaw(blade2Obj);
                bladePhase = 8;
            } else {
                MoveBodiesToArt(blade2Obj);
            }
            break;
        case 8:
            ParkSawsBackBeyondFarEdge();
            break;
        default:
            break;
    }
}

void BossBox::FollowWithSaws() const {
    for (Blade* saw : {blade1Obj, blade2Obj}) {
        if (!saw) continue;
        // Only the bound next to the boss follows it, so the saws turn short of the boss wherever
        // it moves; the outer bound stays as set.
        if (sawsFromLeft_) saw->x2 = SpriteX() - SAW_REACH;
        else saw->x1 = SpriteX() + SAW_REACH;
    }
}

// --- Phase 2: the ninja boxes ---

void BossBox::StepSlaves() {
    // Each drop takes steps 0, 1 and 2: stand, jump when the pause is over, drop on landing. Step
    // 3 waits for the wave to die and rolls across, then returns to 0, or goes to 7 after the
    // sixth drop.
    switch (jumpPhase) {
        case 0:
            runPhase = STANDING;
            pause = STAND_PAUSE;
            Show("staticAngry");
            jumpPhase = 1;
            break;
        case 1:
            if (pause > 0) break;
            Jump();
            Show("staticAngry");
            jumpPhase = 2;
            break;
        case 2:
            if (!justLanded) break;
            DropNinja();
            // DropNinja has already raised the counter. The waves are 1, 2 and 3 boxes, complete
            // at counts 1, 3 and 6; at 2, 4 and 5 the boss jumps again first.
            jumpPhase = (ninjaCounter == 2 || ninjaCounter == 4 || ninjaCounter == 5) ? 0 : 3;
            break;
        case 3:
            if (!WaveDead()) break;
            Up = true;
            if (RollAcross()) jumpPhase = ninjaCounter >= NINJAS ? 7 : 0;
            break;
        case 7:
            pause = STAND_PAUSE;
            Show("angry");
            chapter1::boss_detail::playSound("BossGrrr");
            // StartAtCheckPoint answers checkpoint 2 with StartRolling, so a boss rebuilt there
            // skips the saws and the boxes.
            PassCheckPoint(2);
            StartRolling();
            break;
        default:
            break;
    }
}

void BossBox::DropNinja() {
    if (ninjaCounter >= NINJAS) return;
    const int k = kDropArt[std::size_t(ninjaCounter)];
    // Counted even if the drop fails below, so the sequence always moves on. The fifth drop, for
    // example, reads kDropArt[4], which is 2, and fills ninjas[1].
    ++ninjaCounter;
    NinjaBox*& entry = ninjas[std::size_t(k - 1)];
    const px::MovieClipPtr& art = ninjaArt_[std::size_t(k - 1)];
    const chapter1::Player* player = levelIn ? levelIn->player : nullptr;
    const double x = player && player->sprite ? player->sprite->x() : SpriteX();
    Level* level = ChapterLevel();
    if (!level || !ReadyToDrop(art, entry, x, DROP_Y)) {
        entry = nullptr;
        return;
    }
    entry = level->CreateNinjaBox(art, NINJA_X1, NINJA_X2, STANDING);
}

bool BossBox::WaveDead() const {
    // Counts 1, 3 and 6 give waves of 1, 2 and 3, and each wave fills the first entries of ninjas,
    // so only those are checked.
    const std::size_t wave = ninjaCounter >= NINJAS ? 3 : ninjaCounter >= 3 ? 2 : 1;
    for (std::size_t k = 0; k < wave; ++k)
        if (!dead(ninjas[k])) return false;
    return true;
}

void BossBox::SteerNinjas() const {
    const chapter1::Player* player = levelIn ? levelIn->player : nullptr;
    if (!player || !player->sprite) return;
    for (NinjaBox* box : ninjas) {
        // Boxes are created STANDING and get a direction only after landing; once running they no
        // longer match, so each is not steered again while it runs.
        if (dead(box) || !box->sprite || box->condition != LiveObject::LAND || box->runPhase != STANDING) continue;
        // Away from the player: it runs off, then follows its own rules.
        box->runPhase = box->sprite->x() < player->sprite->x() ? LEFT : RIGHT;
    }
}

// --- Touches ---

void BossBox::WasKicked() {
    // The sound is chosen from the mood as it was before TakeTouch runs; the hearts are shown
    // after it, from the state it leaves.
    TakeTouch(TOUCH_PAUSE, mood == TIRED ? "BossDamage" : "BossNoDamage");
    ShowHearts();
}

} // namespace chapter2
