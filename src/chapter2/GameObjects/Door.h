#pragma once
#include <memory>

#include "chapter1/GameObjects/GameObject.h"

namespace px {
class Channel;
class PrismaticJoint;
} // namespace px

namespace chapter2 {

class Button;

// A vertical sliding door: its motor lifts it while its button is on; let
// go, it is held where it is for a delay in proportion to how far it had
// opened (its button's light blinking), then sinks shut. "DoorSound" is a
// slide played from the offset that matches the door's place.
class Door : public chapter1::GameObject {
public:
    static constexpr double LIFT_SPEED = 1.1;  // m/s
    // The sound's length and, for a door lifted faster, where its opening starts, ms.
    static constexpr double SOUND_LENGTH = 2247;
    static constexpr double FAST_SOUND_START = 1300;
    static constexpr double FAST_SPEED = 4;

    Door(px::MovieClipPtr sprite, Button* button, double fullDelay);
    ~Door() override;

    px::PrismaticJoint* joint = nullptr;
    Button* button;
    // s: the release delay of a fully open door.
    double fullDelay;
    double delay = 0;
    double lightTimer = 0;
    std::shared_ptr<px::Channel> channel;

    void Update() override;
    // How far it is open: 0 shut, 1 fully.
    double Opening() const;

private:
    void Hold();
    void Rise(double f);
    void Sink(double f);
    void PlaySound(double fromMs);
    void StopSound();
};

} // namespace chapter2
