/*
 * Makes a box charge at the ball while its helmet is on. Each Update runs the base's frame first,
 * then the sight test, which can start a charge but not end one, then writes the speeds and bounds
 * that follow from taran_. A charge ends through taran(false), on a kick or a change of direction.
 * The helmet has no flag of its own: health equal to FULL_HEALTH stands for it, so the order of
 * checks and base calls matters.
 */
#include "chapter1/GameObjects/TaranBox.h"

#include <cmath>

#include "app/Program.h"
#include "app/SoundManager.h"
#include "chapter1/GameObjects/Player.h"
#include "chapter1/Levels/Level.h"
#include "engine/physics/Body.h"
#include "engine/physics/World.h"

namespace chapter1 {

namespace {

constexpr int kLaidOut = 3;
// Closer than this the box and the ball overlap: no segment can be drawn.
constexpr double kShortestSight = 1.0 / Level::PTM;

void playSound(const char* id) { app::SoundManager::getInstance().PlaySound(id); }

} // namespace

TaranBox::TaranBox(px::MovieClipPtr s, double left, double right, int startPhase)
    : RollBox(std::move(s), left, right, startPhase), x1_base(left), x2_base(right) {
    // taran, WasKicked and Die compare health with this exact value, so any other start value
    // would count as a lost helmet.
    health = FULL_HEALTH;
    if (levelIn && levelIn->world) {
        px::BodyDef def;
        def.type = px::BodyType::Kinematic;
        view = levelIn->world->createBody(def);
    }
    if (helmet) helmet->setVisible(true);
}

void TaranBox::taran(bool value) {
    if (health != FULL_HEALTH) return;
    // The face and the growl belong to the change from calm to charging: Update calls this on
    // every frame with the ball in sight, and neither may restart.
    if (value && !taran_) {
        if (sprite) sprite->gotoAndPlay("angry");
        playSound("BoxGrrr");
    } else if (!value && sprite) {
        sprite->gotoAndStop("base");
    }
    taran_ = value;
}

void TaranBox::Update() {
    RollBox::Update();
    if (!alive) return;
    if (TestSight()) taran(true);
    ApplyTuning();
}

bool TaranBox::TestSight() {
    const Player* player = levelIn ? levelIn->player : nullptr;
    if (!player || !player->alive || !player->body() || !body() || !view) return false;
    const px::Vec2 self = body()->position();
    const px::Vec2 ball = player->body()->position();
    // Dropping the segment here means the first frame back in range finds no contacts and answers
    // false; sight returns a frame later at the earliest.
    if (!InRange(self, ball)) {
        RemoveSegment();
        return false;
    }
    // The segment built last frame has its pairs now, at least with this box,
    // where it starts. Nothing along it hides the ball: it is a sensor.
    const bool sees = !view->contacts().empty();
    RemoveSegment();
    if ((ball - self).length() >= kShortestSight) {
        px::FixtureDef def;
        def.sensor = true;
        // World coordinates: the probe stands at the origin, unturned, for good.
        viewFixture = view->addEdge(self, ball, def);
    }
    return sees;
}

bool TaranBox::InRange(px::Vec2 self, px::Vec2 ball) const {
    const double range = app::Program::WIDTH / Level::PTM;
    // Facing needs the ball on the side the box runs to: box at x 10, ball at x 4 passes with a
    // negative runPhase only. Equal x fails both ways.
    const bool facing = (self.x > ball.x && runPhase < 0) || (self.x < ball.x && runPhase > 0);
    return (self - ball).length() < range && std::abs(self.y - ball.y) < SIGHT_HEIGHT / Level::PTM && facing;
}

void TaranBox::ApplyTuning() {
    if (taran_) {
        LAND_MAX_VEL = 11.3;
        LAND_HARD_VEL = 7.2;
        LAND_ACC = 30.4;
        MAX_ANGULAR_VEL = 7.2;
        TORQUE_ACC = 12;
        // Reckoned from the base bounds, so a call every frame does not creep inwards: 100 and 400
        // give 150 and 350 each time.
        x1 = x1_base + CHARGE_TURN_INSET;
        x2 = x2_base - CHARGE_TURN_INSET;
    } else {
        LAND_MAX_VEL = 1.5;
        LAND_HARD_VEL = 1;
        LAND_ACC = 7.2;
        MAX_ANGULAR_VEL = 2.8;
        TORQUE_ACC = 8;
        x1 = x1_base;
        x2 = x2_base;
    }
}

void TaranBox::RemoveSegment() {
    if (view && viewFixture) view->destroyFixture(viewFixture);
    viewFixture = nullptr;
}

void TaranBox::RemoveSight() {
    RemoveSegment();
    // Both pointers end up null, so a later TestSight answers false and a second call does
    // nothing.
    if (view) view->world().destroyBody(view);
    view = nullptr;
}

void TaranBox::HideHelmet() {
    if (helmet) helmet->setVisible(false);
}

void TaranBox::WasKicked() {
    // Must come before the base's kick: once health is off FULL_HEALTH taran ignores calls, and
    // the charge would stay on.
    taran(false);
    if (alive && health == FULL_HEALTH) {
        if (levelIn) levelIn->EarnScore(HELMET_SCORE);
        playSound("BoxHelmet");
        if (helmet) helmet->gotoAndPlay("destroy");
    }
    RollBox::WasKicked();
}

void TaranBox::Kill() {
    if (alive) HideHelmet();
    RollBox::Kill();
}

void TaranBox::Crush() {
    if (alive) {
        HideHelmet();
        AwardIfNamed("ach3", kLaidOut);
    }
    RollBox::Crush();
}

void TaranBox::Die() {
    if (alive) {
        // Died with its helmet on: the helmet's points come with the death.
        if (health == FULL_HEALTH && levelIn) levelIn->EarnScore(HelmetOnBonus());
        RemoveSight();
    }
    RollBox::Die();
}

void TaranBox::ChangeDirection() {
    RollBox::ChangeDirection();
    if (alive) taran(false);
}

} // namespace chapter1
