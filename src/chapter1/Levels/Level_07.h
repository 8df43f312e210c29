#pragma once
#include "chapter1/Levels/Level.h"

namespace chapter1 {

// Level 7: a valley under a rope bridge with a plank hung from its middle,
// a golden key pushed along its rail across a bottomless pit into its lock,
// a crate that floats in a narrow pool as the step up to the high ground.
// The rail holds the key and nothing else. The level is lost once the crate
// has fallen out of the bottom of the frame.
class Level_07 : public Level {
public:
    static constexpr int ID = 7;

    Level_07();
    void Update() override;

private:
    px::Body* CreateHangingPlank();
    void HangPlankFromBridge(px::Body* plank);
    void SetKeyAndLedgeFilters(px::Body* key, px::Body* ledge);

    px::MovieClipPtr box1_;
};

} // namespace chapter1
