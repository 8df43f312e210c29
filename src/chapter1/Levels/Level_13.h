#pragma once
#include "chapter1/Levels/Level.h"

namespace chapter1 {

// Level 13: a box on the start's plateau, an icy chute down to a pit crossed
// on a tipping plank, a valley whose cart can be pushed to the step up to
// checkpoint 1's plateau (achievement 8, while no checkpoint has been
// reached), a charging box on that plateau, a river crossed on a ferry that
// a capstan on its deck drives along its rope, a crate to climb the last
// ledge and a standing box on it.
class Level_13 : public Level {
public:
    static constexpr int ID = 13;
    // The cart earns achievement 8 once it lies right of this line.
    static constexpr double CART_LINE = -300;
    // The deck's speed along its rope, m/s for each rad/s of the capstan.
    static constexpr double DECK_PER_SPIN = 0.75;

    Level_13();
    void Update() override;

    // The ferry's deck and the capstan that drives it.
    px::Body* bridgeBody = nullptr;
    px::Body* crossBody = nullptr;

private:
    void BuildCart();
    void BuildSeeSaw();
    void BuildFerry();
    void DriveFerry();
    void AwardCleverPlayer();

    px::MovieClipPtr cart_;
};

} // namespace chapter1
