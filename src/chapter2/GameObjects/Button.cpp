/*
 * Builds a dynamic body on a horizontal slider whose motor acts as the spring, and turns how far
 * it is pushed in into an on/off state once a frame. Update reads the depth and calls TurnOff or
 * TurnOn; a switch's TurnOn goes on to Latch, after which the joint is gone and Update leaves the
 * state alone. ShowLight stands apart: the machine that polls the button calls it, and it reads
 * the state without changing it.
 */
#include "chapter2/GameObjects/Button.h"

#include <cmath>

#include "app/SoundManager.h"
#include "chapter2/Levels/Level.h"
#include "engine/physics/Body.h"
#include "engine/physics/PrismaticJoint.h"
#include "engine/physics/World.h"

namespace chapter2 {

namespace {
using chapter1::GeomInfo;
constexpr double kSpringSpeed = 3.0;  // m/s, out towards the face
constexpr double kSpringForce = 2.5;  // N
constexpr double kLatchDamping = 10000;
constexpr double kOuterStop = 12, kInnerStop = 35;  // px from the art, along orient
constexpr double kFrame = chapter1::Level::TIMESTEP;
// A blink's half period is the square root of this share of the delay left.
constexpr double kBlinkShare = 0.05;

// The outlines for the two directions are given separately and are near mirror images: a hold
// button's face is at x 6.15 for orient 1 and at -6 for -1.
GeomInfo shapeOf(int type, int orient) {
    if (type == Button::NEED_TO_HOLD)
        return orient < 0 ? GeomInfo::Polygon({{-6, -13.25}, {-1.5, -17.75}, {20.65, -17.75}, {20.65, 17.7},
                                               {-1.85, 17.7}, {-6, 13.55}})
                          : GeomInfo::Polygon({{1.65, -17.8}, {6.15, -13.3}, {6.15, 13.5}, {2, 17.65},
                                               {-20.5, 17.65}, {-20.5, -17.8}});
    return orient < 0 ? GeomInfo::Polygon({{2.4, 18.05}, {-5.35, 18.05}, {-5.35, -12.4}, {2.4, -23.6}})
                      : GeomInfo::Polygon({{3.85, -12.35}, {3.85, 18.1}, {-3.9, 18.1}, {-3.9, -23.55}});
}
} // namespace

Button::Button(px::MovieClipPtr s, int type_, int orient_)
    : GameObject(std::move(s)), type(type_), orient(orient_ < 0 ? -1 : 1),
      ON_LIMIT(type_ == NEED_TO_HOLD ? HOLD_ON_LIMIT : SWITCH_ON_LIMIT) {
    auto& level = static_cast<Level&>(*levelIn);
    px::Body* b = level.CreateSpriteBody(sprite, px::BodyType::Dynamic, {0.5, 0.4, 0}, false, shapeOf(type, orient));
    body(b);
    joint = level.CreateJoint(chapter1::Level::PRISMATIC, b, level.ground, false, false,
                              chapter1::JointParams::Slider(b->worldCentre(), {1, 0}))
                ->as<px::PrismaticJoint>();
    // Translation grows as the button moves left, so for orient 1 a speed of -3 drives it right,
    // out towards its face.
    joint->setMotorSpeed(-kSpringSpeed * orient);
    joint->setMaxMotorForce(kSpringForce);
    joint->enableMotor(true);

    const auto stop = [&](double dx) {
        px::Body* block = level.CreateBody({sprite->x() + dx, sprite->y()}, 0, px::BodyType::Static, {0, 0, 0}, false,
                                           GeomInfo::Box(-6, -18, 6, 18));
        Level::SetCollision({block}, 0, Level::LIMIT, Level::BUTTON);
    };
    stop(kOuterStop * orient);
    // Only a hold button has a stop behind it: a switch is halted by Latch instead.
    if (type == NEED_TO_HOLD) stop(-kInnerStop * orient);
    Level::SetCollision({b}, 0, Level::BUTTON, type == NEED_TO_HOLD ? Level::ALL & ~Level::WOOD : Level::ALL);
    light = level.clip->getChild<px::MovieClip>(sprite->name() + "Light");
}

double Button::PressDepth() const { return joint ? joint->translation() * orient : 0.0; }

void Button::Update() {
    GameObject::Update();
    stateChanged = false;
    // Latched for good: no slider is left to read.
    if (latched_) return;
    // A depth between the two limits meets neither test: a hold button at 0.15 m stays as it was,
    // so it doesn't flicker around a single threshold.
    const double p = PressDepth();
    if (p < OFF_LIMIT) TurnOff();
    if (p > ON_LIMIT) TurnOn();
}

void Button::TurnOff() {
    if (!state) return;
    state = false;
    stateChanged = true;
}

void Button::TurnOn() {
    if (!state) {
        state = true;
        stateChanged = true;
        if (type == NEED_TO_HOLD) app::SoundManager::getInstance().PlaySound("ButtonPress");
    }
    if (type == PRESS_AND_GO) Latch();
}

void Button::Latch() {
    px::Body* b = body();
    b->setLinearDamping(kLatchDamping);
    b->world().destroyJoint(joint);
    // PressDepth tests this pointer and reads 0 without a joint, which is why Update must return
    // early for a latched switch: it would turn off otherwise.
    joint = nullptr;
    b->setType(px::BodyType::Static);
    latched_ = true;
}

void Button::ShowLight(double delay, double& timer) const {
    if (!light) return;
    if (!state && !(delay > 0)) {
        light->gotoAndStop(LIGHT_OFF);
    } else if (!(delay > 0)) {
        light->gotoAndStop(LIGHT_ON);
    } else if (timer >= 0) {
        timer -= kFrame;
    } else {
        // With 2 s left the light changes about every 0.32 s, with 0.2 s left every 0.1 s.
        timer = std::sqrt(kBlinkShare * delay);
        if (light->currentFrame() == LIGHT_DARK) {
            light->gotoAndStop(LIGHT_ON);
            app::SoundManager::getInstance().PlaySound("ButtonBlink");
        } else {
            light->gotoAndStop(LIGHT_DARK);
        }
    }
}

} // namespace chapter2
