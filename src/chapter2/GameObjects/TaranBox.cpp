/*
 * Replaces the score set by BoxRules with the charging box's own.
 */
#include "chapter2/GameObjects/TaranBox.h"

namespace chapter2 {

TaranBox::TaranBox(px::MovieClipPtr s, double left, double right, int startPhase)
    : BoxRules(std::move(s), left, right, startPhase) {
    score = SCORE;
}

} // namespace chapter2
