#pragma once
#include "chapter2/GameObjects/RollBox.h"

namespace chapter2 {

// The helmeted box that keeps jumping: it tries to jump every frame, which
// its jump delay (2 s, the first jump 1 s after it is built) and a stomp
// (2 s more) hold back. 20 health, two stomps kill it, worth 400; two
// stomps with no landing of the ball between them win "The Karate Kid".
// Its helmet never comes off.
class NinjaBox : public RollBox {
public:
    NinjaBox(px::MovieClipPtr sprite, double x1, double x2, int startPhase);

    // Stomps on it since the ball last landed.
    int jumpOnMe = 0;

    void Update() override;
    void WasKicked() override;

protected:
    const char* KillSound() const override { return "NinjaKill"; }
};

} // namespace chapter2
