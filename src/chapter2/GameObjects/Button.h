#pragma once
#include "chapter1/GameObjects/GameObject.h"

namespace px {
class PrismaticJoint;
}

namespace chapter2 {

// A spring-loaded push button on a horizontal slider: a hold button is on
// only while pressed, a switch latches on for good once pressed home. Doors
// and platforms poll `state` and `stateChanged`; the light in the level's
// art (the button's name followed by "Light") is theirs to drive.
class Button : public chapter1::GameObject {
public:
    static constexpr int NEED_TO_HOLD = 1;
    static constexpr int PRESS_AND_GO = 2;
    // Press depths, m: off below, on above (between them the state holds).
    static constexpr double OFF_LIMIT = 0.1;
    static constexpr double HOLD_ON_LIMIT = 0.2;
    static constexpr double SWITCH_ON_LIMIT = 0.35;
    // The light's frames.
    static constexpr int LIGHT_OFF = 1, LIGHT_ON = 2, LIGHT_DARK = 3;

    // orient 1: the button faces right and is pressed leftwards; -1 the mirror.
    Button(px::MovieClipPtr sprite, int type, int orient);

    const int type;
    const int orient;
    const double ON_LIMIT;
    bool state = false;
    // Set from this button's update until its next one, so a reader that
    // looks once a frame sees each change exactly once, whatever the order
    // of the updates.
    bool stateChanged = false;
    px::PrismaticJoint* joint = nullptr;
    px::MovieClipPtr light;

    void Update() override;
    // How far the button is pushed in, m (0 at rest).
    double PressDepth() const;
    bool Latched() const { return latched_; }
    // The light of a machine on this button: lit while it is on, blinking
    // faster and faster while the machine's release `delay` runs out, off
    // otherwise. `timer` is the machine's own blink timer.
    void ShowLight(double delay, double& timer) const;

private:
    void TurnOn();
    void TurnOff();
    // A switch pressed home: stopped dead, its slider gone, the body static.
    void Latch();

    bool latched_ = false;
};

} // namespace chapter2
