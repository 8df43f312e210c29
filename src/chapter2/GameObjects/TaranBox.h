#pragma once
#include "chapter1/GameObjects/TaranBox.h"
#include "chapter2/GameObjects/RollBox.h"

namespace chapter2 {

// Chapter 2's charging box: worth 400 at its death, with no bonus for dying
// with its helmet on (knocking the helmet off still earns 200). No level of
// the chapter builds one.
class TaranBox : public BoxRules<chapter1::TaranBox> {
public:
    static constexpr int SCORE = 400;

    TaranBox(px::MovieClipPtr sprite, double x1, double x2, int startPhase);

protected:
    int HelmetOnBonus() const override { return 0; }
};

} // namespace chapter2
