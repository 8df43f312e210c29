/*
 * Drives a buzz saw made of two bodies: a small base sliding on a motorised joint and the saw disc
 * pinned to it. Each Update measures the distance to the player, sets sound and face from it,
 * turns the saw near its bounds, drives the motor and last deals with what the disc touches.
 * runPhase links these steps: Turn changes it, and the motor and the hum read it.
 */
#include "chapter2/GameObjects/Blade.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/SoundManager.h"
#include "chapter1/GameObjects/RollBox.h"
#include "chapter2/GameObjects/Player.h"
#include "chapter2/Levels/Level.h"
#include "engine/physics/Body.h"
#include "engine/physics/PrismaticJoint.h"
#include "engine/physics/World.h"
#include "engine/sound/Channel.h"

namespace chapter2 {

namespace {
using chapter1::GeomInfo;
constexpr double kBaseDiameter = 10, kSawDiameter = 100;  // px
constexpr double kMaxForce = 110;
constexpr double kLoudest = 1.5;
constexpr double kFaceMargin = 100;  // px beyond the bounds

bool named(const px::DisplayObject& art, const char* part) { return art.name().find(part) != std::string::npos; }
} // namespace

Blade::Transform Blade::LoopTransform(double sawX, double playerX) {
    const double d = std::abs(sawX - playerX);
    // With the saw at 800 and the player at 480, d is 320: volume is 1.5 * 0.5 = 0.75 and pan is
    // 0.5, to the right. Up to about 213 px the product is 1 or more and is clamped to full
    // volume.
    return {std::clamp(kLoudest * (1 - d / HEARD), 0.0, 1.0), std::clamp((sawX - playerX) / HEARD, -1.0, 1.0)};
}

Blade::Blade(px::MovieClipPtr s, double x1_, double x2_, int runPhase_)
    : GameObject(std::move(s)), x1(x1_), x2(x2_), runPhase(runPhase_) {
    auto& level = static_cast<Level&>(*levelIn);
    baseBody = level.CreateBody({sprite->x(), sprite->y()}, 0, px::BodyType::Dynamic, {50, 0, 0}, true,
                                GeomInfo::Circle(kBaseDiameter));
    joint = level.CreateJoint(chapter1::Level::PRISMATIC, baseBody, level.ground, false, false,
                              chapter1::JointParams::Slider(baseBody->worldCentre(), {1, 0}))
                ->as<px::PrismaticJoint>();
    joint->setMaxMotorForce(kMaxForce);
    joint->enableMotor(true);
    // The disc is a separate body so that it can spin while the base only slides. It is the one
    // registered as this object's body, so Cut reads the disc's contacts and not the base's.
    px::Body* saw = level.CreateSpriteBody(sprite, px::BodyType::Dynamic, {5, 0.4, 0}, true,
                                           GeomInfo::Circle(kSawDiameter));
    body(saw);
    level.CreateJoint(chapter1::Level::REVOLUTE, saw, baseBody, false, false,
                      chapter1::JointParams::Pin(saw->position()));
}

Blade::~Blade() { StopSound(); }

void Blade::StopSound() {
    if (channel) channel->stop();
    channel.reset();
}

void Blade::Update() {
    GameObject::Update();
    px::Body* saw = body();
    const chapter1::Player* player = levelIn->player;
    if (!saw || !player || !player->sprite) return;
    const double d = std::abs(sprite->x() - player->sprite->x());
    Hum(d);
    Frighten(d);
    Turn();
    // The base is the joint's first body and the ground its second, hence the minus sign: RIGHT
    // gives -5 and carries the saw right, while STANDING gives 0 and lets the motor brake it.
    if (joint) joint->setMotorSpeed(-SPEED * runPhase);
    saw->setAngularVelocity(saw->linearVelocity().x);
    Cut();
}

void Blade::Hum(double d) {
    if (levelIn->status != chapter1::Level::PLAY || runPhase == STANDING || !(d < HEARD)) {
        StopSound();
        return;
    }
    transform = LoopTransform(sprite->x(), levelIn->player->sprite->x());
    if (!channel) {
        // None while effects are off: tried again next frame.
        channel = app::SoundManager::getInstance().PlaySound("SawLoop", 0, true, transform.volume, transform.pan);
        return;
    }
    channel->setVolume(transform.volume);
    channel->setPan(transform.pan);
}

void Blade::Frighten(double d) const {
    if (levelIn->IsBossLevel() || levelIn->status != chapter1::Level::PLAY) return;
    px::MovieClip& face = *levelIn->player->sprite;
    const double x = face.x();
    // Fear starts within 320 px but ends only once the ball is also over 100 px outside the
    // bounds, so the face does not flicker. With bounds 500 and 900, a ball at 450 stays afraid
    // however far the saw goes.
    if (d < FRIGHTENS && x < x2 + kFaceMargin) {
        if (face.currentLabel() != "afraid") face.gotoAndPlay("afraid");
    } else if (face.currentLabel() == "afraid" && (x < x1 - kFaceMargin || x > x2 + kFaceMargin)) {
        face.gotoAndStop("base");
    }
}

void Blade::Turn() {
    const double x = sprite->x();
    // With bounds 200 and 1000, a saw going left turns below 360 and one going right turns above
    // 840. A standing saw matches neither case.
    if (runPhase == LEFT && x < x1 + BACKLOG) runPhase = RIGHT;
    else if (runPhase == RIGHT && x > x2 - BACKLOG) runPhase = LEFT;
}

// The contact list reads on safely while bodies die; each body is dealt
// with once, however many of its fixtures touch the saw, and a cut body's
// art lets go of it before it goes.
void Blade::Cut() const {
    std::vector<const px::Body*> done;
    for (const px::Contact& c : body()->contacts()) {
        if (!c.touching || !c.enabled || c.other->isGone()) continue;
        if (std::find(done.begin(), done.end(), c.other) != done.end()) continue;
        done.push_back(c.other);
        if (auto* object = c.other->userPointer<chapter1::GameObject>()) {
            if (auto* box = dynamic_cast<chapter1::RollBox*>(object); box && !box->IsBoss()) box->Crush();
            else if (auto* ball = dynamic_cast<Player*>(object)) ball->Buzz();
        } else if (auto* art = c.other->userPointer<px::DisplayObject>(); art && named(*art, "beam")) {
            if (auto* clip = dynamic_cast<px::MovieClip*>(art)) clip->gotoAndPlay("destroy");
            c.other->userData().reset();
            c.other->world().destroyBody(c.other);
            app::SoundManager::getInstance().PlaySound("SawDestroy");
        }
    }
}

} // namespace chapter2
