// The enemy factories: culled by the checkpoint reached, then built from
// their art child and kept by the level; the boss's, never culled.
#include "chapter1/Levels/Level.h"

#include "chapter1/GameObjects/BossBox.h"
#include "chapter1/GameObjects/RollBox.h"
#include "chapter1/GameObjects/TaranBox.h"
#include "engine/core/Log.h"

namespace chapter1 {

namespace {
bool hasArt(const px::MovieClipPtr& s, const char* kind) {
    if (s) return true;
    px::logError(std::string("chapter 1: a ") + kind + " without art cannot be built");
    return false;
}
} // namespace

RollBox* Level::CreateRollBox(const px::MovieClipPtr& s, double x1, double x2, int startPhase) {
    if (!hasArt(s, "rolling box") || !OverCheckPoint(s)) return nullptr;
    return Adopt(std::make_unique<RollBox>(s, x1, x2, startPhase));
}

TaranBox* Level::CreateTaranBox(const px::MovieClipPtr& s, double x1, double x2, int startPhase) {
    if (!hasArt(s, "charging box") || !OverCheckPoint(s)) return nullptr;
    return Adopt(std::make_unique<TaranBox>(s, x1, x2, startPhase));
}

// Never culled: the boss is the whole of its level.
BossBox* Level::CreateBossBox(const px::MovieClipPtr& s, double x1, double x2, int startPhase) {
    if (!hasArt(s, "boss")) return nullptr;
    return Adopt(std::make_unique<BossBox>(s, x1, x2, startPhase));
}

} // namespace chapter1
