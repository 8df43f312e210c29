#pragma once
#include <memory>

#include "chapter1/GameObjects/GameObject.h"

namespace px {
class Channel;
class PrismaticJoint;
} // namespace px

namespace chapter2 {

class Button;

// A horizontal sliding slab that bodies pass from below and stand on from
// above (the one-way rule reads the body's origin, the slab's top-left
// corner). With a button it runs out towards `orient` while the button is
// on and back when it is off, after a release delay in proportion to how
// far it had gone, with its slide sound and the button's light; without one
// it shuttles between its ends by itself, pausing `fullDelay` at each.
class Platform : public chapter1::GameObject {
public:
    static constexpr double SOUND_LENGTH = 2499;  // ms

    // orient 1: it extends to the right, -1 to the left; startPhase 0: the
    // art shows it retracted, 1 extended.
    Platform(px::MovieClipPtr sprite, int orient, int startPhase, Button* button, double fullDelay);
    ~Platform() override;

    double speed = 1.2;  // m/s
    px::PrismaticJoint* joint = nullptr;
    const int orient;
    const int startPhase;
    Button* button;
    double fullDelay;
    double delay = 0;
    // How far the slab may move left and right of the art's place, px.
    double leftLimit = 0, rightLimit = 0;
    double width = 0;  // px
    // Cleared by a level on all but one of the platforms sharing a button.
    bool doLight = true;
    double lightTimer = 0;
    double soundStart = 0;  // ms
    double soundLength = SOUND_LENGTH;
    std::shared_ptr<px::Channel> channel;
    bool delayChanged = false;

    void Update() override;
    // The share of its travel the slab stands away from the art's place.
    double Travelled() const;

private:
    void FollowButton();
    void Shuttle();
    void CountDelay();
    void PlaySlide(double share);
    void StopSound();
};

} // namespace chapter2
