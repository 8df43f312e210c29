#pragma once
#include "chapter1/Levels/Level.h"

namespace chapter1 {

// Level 8: a pole pushed over a chasm as a bridge, which lets the charging
// box of the plateau beyond run on across it; a trigger lever whose latch
// bar holds a hammer up until the ball knocks the lever, when the hammer
// sweeps the box below into a pit (achievement 4); a crate, a cart, a stone
// block and a paddle wheel on the way to the end.
class Level_08 : public Level {
public:
    static constexpr int ID = 8;
    // Lying further over than this, the pole bridges the chasm.
    static constexpr double POLE_DOWN_ROTATION = 88;
    // The charging box's left bound while the pole bridges the chasm.
    static constexpr double BRIDGED_LEFT_BOUND = -1085;

    Level_08();
    void Update() override;

    // The charging box; none when the checkpoint reached lies past it.
    TaranBox* taran1 = nullptr;

private:
    void BuildPole(px::Body* land);
    void BuildLatch(px::Body* land);
    void BuildHammer();
    void BuildCart();
    void BuildPaddle();
    void BuildFallZones();

    px::MovieClipPtr pole_;
};

} // namespace chapter1
