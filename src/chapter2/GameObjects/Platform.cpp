/*
 * Drives a slab along a horizontal slider by setting its motor speed as it goes. Update first lets
 * FollowButton or Shuttle choose the direction, then CountDelay overrides it with 0 while a delay
 * runs, so this order must stay. CountDelay also raises delayChanged when a delay ends, which
 * FollowButton reads on the next frame to start the slide sound.
 */
#include "chapter2/GameObjects/Platform.h"

#include <algorithm>
#include <cmath>

#include "app/SoundManager.h"
#include "chapter2/GameObjects/Button.h"
#include "chapter2/Levels/Level.h"
#include "engine/physics/Body.h"
#include "engine/physics/PrismaticJoint.h"
#include "engine/sound/Channel.h"

namespace chapter2 {

namespace {
using chapter1::GeomInfo;
constexpr double kMaxForce = 50;
constexpr double kArtMargin = 4, kTravelMargin = 10;  // px
constexpr double kThickness = 15;                     // px
constexpr double kEndSlack = 1;                       // px short of an end counts as there
constexpr double kFrame = chapter1::Level::TIMESTEP;
constexpr double PTM = chapter1::Level::PTM;

// The size test comes first, so the subtraction can't wrap on a name shorter than the tail.
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Where the slide sound starts, by the slab's art, ms.
double soundStartOf(const px::DisplayObject& art) {
    if (endsWith(art.symbolName(), "Hide70")) return 200;
    if (endsWith(art.symbolName(), "Hide80")) return 350;
    return 0;
}
} // namespace

Platform::Platform(px::MovieClipPtr s, int orient_, int startPhase_, Button* button_, double fullDelay_)
    : GameObject(std::move(s)), orient(orient_ < 0 ? -1 : 1), startPhase(startPhase_ ? 1 : 0), button(button_),
      fullDelay(fullDelay_) {
    auto& level = static_cast<Level&>(*levelIn);
    width = sprite->width() - kArtMargin;
    soundStart = soundStartOf(*sprite);
    px::Body* b = level.CreateSpriteBody(sprite, px::BodyType::Dynamic, {1, 0.4, 0}, false,
                                         GeomInfo::Box(0, 0, width, kThickness));
    body(b);
    joint = level.CreateJoint(chapter1::Level::PRISMATIC, b, level.ground, false, false,
                              chapter1::JointParams::Slider(b->worldCentre(), {1, 0}))
                ->as<px::PrismaticJoint>();
    joint->setMaxMotorForce(kMaxForce);
    joint->setMotorSpeed(0);
    joint->enableMotor(true);

    const double travel = width - kTravelMargin;
    // One limit is 0 and the other the whole travel: with a width of 80, orient 1 and startPhase
    // 0, the slab may go 0 px left and 70 px right; startPhase 1 swaps the two.
    leftLimit = travel * (orient == 1 ? startPhase : 1 - startPhase);
    rightLimit = travel - leftLimit;
    level.CreateLimitBody({sprite->x() - leftLimit, sprite->y()});
    level.CreateLimitBody({sprite->x() + width + rightLimit, sprite->y()});
    Level::SetCollision({b}, 0, Level::PLATFORM, Level::ALL & ~Level::WOOD);
}

Platform::~Platform() { StopSound(); }

double Platform::Travelled() const {
    const double longest = std::max(leftLimit, rightLimit);
    return joint && longest > 0 ? std::abs(joint->translation()) * PTM / longest : 0.0;
}

void Platform::Update() {
    GameObject::Update();
    if (!body()) return;
    if (button) FollowButton();
    else Shuttle();
    CountDelay();
}

void Platform::FollowButton() {
    const double f = Travelled();
    if (button->state) delay = 0;
    else if (button->stateChanged) delay = fullDelay * f;
    // Translation grows leftwards, so with orient 1 and the button on, the speed must be negative
    // to run right.
    joint->setMotorSpeed((button->state ? -orient : orient) * speed);
    // On a release with a delay, CountDelay cuts this sound in the same frame, and delayChanged
    // starts it again once the delay is over.
    if (button->stateChanged || delayChanged) PlaySlide(button->state ? f : 1 - f);
    delayChanged = false;
    if (doLight) button->ShowLight(delay, lightTimer);
}

// Translation grows leftwards: past an end it turns, and pauses there when
// it arrived moving (not when it starts from an end).
void Platform::Shuttle() {
    const double movedLeft = joint->translation() * PTM;
    if (movedLeft > leftLimit - kEndSlack) {
        // During the pause CountDelay leaves the speed at 0, so this test fails and the delay
        // isn't set again.
        if (joint->motorSpeed() > 0) delay = fullDelay;
        joint->setMotorSpeed(-speed);
    }
    if (-movedLeft > rightLimit - kEndSlack) {
        if (joint->motorSpeed() < 0) delay = fullDelay;
        joint->setMotorSpeed(speed);
    }
}

void Platform::CountDelay() {
    if (!(delay > 0)) return;
    delay -= kFrame;
    if (delay <= 0) delayChanged = true;
    // The motor stays enabled, so at speed 0 it acts as a brake.
    joint->setMotorSpeed(0);
    StopSound();
}

void Platform::PlaySlide(double share) {
    StopSound();
    // Half-way along, a slab whose sound starts at 200 ms plays from 200 + 2299 * 0.5 = 1349.5 ms.
    channel = app::SoundManager::getInstance().PlaySound("PlatSlide", soundStart + (soundLength - soundStart) * share);
}

void Platform::StopSound() {
    if (channel) channel->stop();
    channel.reset();
}

} // namespace chapter2
