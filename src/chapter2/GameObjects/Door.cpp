/*
 * Moves a body along a vertical slider in three ways: the joint's motor lifts it, a very high
 * damping holds it, and with the motor off and a milder damping it sinks. Update picks Hold, Rise
 * or Sink each frame from the button's state and the delay left. The motor flag and the damping
 * they leave behind tell a later frame whether a movement is just beginning, and so whether to
 * start its sound.
 */
#include "chapter2/GameObjects/Door.h"

#include "app/SoundManager.h"
#include "chapter2/GameObjects/Button.h"
#include "chapter2/Levels/Level.h"
#include "engine/physics/Body.h"
#include "engine/physics/PrismaticJoint.h"
#include "engine/sound/Channel.h"

namespace chapter2 {

namespace {
using chapter1::GeomInfo;
constexpr double kMaxForce = 200;
constexpr double kRise = 2.0;  // m between the stops
constexpr double kShutDamping = 10, kSinkDamping = 9, kHoldDamping = 10000;
constexpr double kUpperStop = -150, kLowerStop = 10;  // px below the art
constexpr double kFrame = chapter1::Level::TIMESTEP;
} // namespace

Door::Door(px::MovieClipPtr s, Button* button_, double fullDelay_)
    : GameObject(std::move(s)), button(button_), fullDelay(fullDelay_) {
    auto& level = static_cast<Level&>(*levelIn);
    px::Body* b = level.CreateSpriteBody(sprite, px::BodyType::Dynamic, {1, 0.4, 0}, false,
                                         GeomInfo::Box(-7.5, -90, -0.7, 0));
    body(b);
    b->setLinearDamping(kShutDamping);
    joint = level.CreateJoint(chapter1::Level::PRISMATIC, b, level.ground, false, false,
                              chapter1::JointParams::Slider(b->worldCentre(), {0, 1}))
                ->as<px::PrismaticJoint>();
    joint->setMotorSpeed(LIFT_SPEED);
    joint->setMaxMotorForce(kMaxForce);
    joint->enableMotor(false);
    // The door reaches 90 px above the art's origin and the upper stop's underside is 150 px above
    // it, which leaves 60 px to rise.
    for (const double dy : {kUpperStop, kLowerStop}) {
        px::Body* block = level.CreateBody({sprite->x(), sprite->y() + dy}, 0, px::BodyType::Static, {0, 0, 0}, false,
                                           GeomInfo::Box(-15, -10, 15, 0));
        Level::SetCollision({block}, 0, Level::LIMIT, Level::PLATFORM);
    }
    Level::SetCollision({b}, 0, Level::PLATFORM, Level::ALL & ~Level::WOOD);
}

Door::~Door() { StopSound(); }

double Door::Opening() const { return joint ? joint->translation() / kRise : 0.0; }

void Door::Update() {
    GameObject::Update();
    if (!button || !body()) return;
    const double f = Opening();
    if (button->state) {
        delay = 0;
    } else if (button->stateChanged) {
        // Reached only on the frame that sees the release: with a fullDelay of 4 s, a half-open
        // door is held for 2 s.
        delay = fullDelay * f;
        StopSound();
    }
    button->ShowLight(delay, lightTimer);
    if (delay > 0) Hold();
    else if (button->state) Rise(f);
    else Sink(f);
}

void Door::Hold() {
    delay -= kFrame;
    body()->setLinearDamping(kHoldDamping);
    joint->enableMotor(false);
}

void Door::Rise(double f) {
    if (!joint->motorEnabled()) {
        // The slide starts at the offset for the door's place: half open, that is 1123.5 ms, or
        // 1773.5 ms when the motor speed is exactly FAST_SPEED.
        const double s0 = joint->motorSpeed() == FAST_SPEED ? FAST_SOUND_START : 0.0;
        PlaySound(s0 + (SOUND_LENGTH - s0) * f);
    }
    joint->enableMotor(true);
}

// A door whose hold has just run out starts to sink; so does one let go
// with no hold at all (on a button without a delay), rather than staying
// up on its motor.
void Door::Sink(double f) {
    // This test must come before the two lines below, which clear both signs of a new descent;
    // after them the sound would never start.
    if (body()->linearDamping() == kHoldDamping || joint->motorEnabled()) PlaySound(SOUND_LENGTH * (1 - f));
    joint->enableMotor(false);
    body()->setLinearDamping(kSinkDamping);
}

void Door::PlaySound(double fromMs) {
    StopSound();
    channel = app::SoundManager::getInstance().PlaySound("DoorSound", fromMs);
}

void Door::StopSound() {
    if (channel) channel->stop();
    channel.reset();
}

} // namespace chapter2
