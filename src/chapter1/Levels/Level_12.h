#pragma once
#include "chapter1/Levels/Level.h"

namespace chapter1 {

// Level 12: a stone pushed off its ledge into the valley of two rolling
// boxes (crushing one is achievement 7) and on into a slot under a wall too
// high to jump, where it is the step up; a pool crossed on two crank
// pistons; the charging box of the high bank, which charges further left
// than it patrols; a cart to climb the end wall.
class Level_12 : public Level {
public:
    static constexpr int ID = 12;
    // The charging box's left bound while it charges, and while it is calm.
    static constexpr double CHARGE_LEFT_BOUND = 1000;
    static constexpr double CALM_LEFT_BOUND = 1440;
    // Left of this the stone has rolled back off its ledge for good.
    static constexpr double STONE_LOST_X = -665;
    // With the ball between these, the stone must already be on its way:
    // right of STONE_LEFT_BEHIND_X, or rolling right faster than
    // STONE_STILL_SPEED (m/s).
    static constexpr double VALLEY_LEFT_X = -200;
    static constexpr double VALLEY_RIGHT_X = 360;
    static constexpr double STONE_LEFT_BEHIND_X = -315;
    static constexpr double STONE_STILL_SPEED = 0.25;

    Level_12();
    void Update() override;

    // The charging box; none when the checkpoint reached lies past it.
    TaranBox* taran1 = nullptr;
    px::Body* ball1Body = nullptr;

private:
    void BuildCart();
    void BuildCrankPiston(const std::string& plate, const std::string& rod, const std::string& wheel);
    void FollowCharge();
    bool StoneLost() const;
    bool StoneLeftBehind() const;

    px::MovieClipPtr stone_;
};

} // namespace chapter1
