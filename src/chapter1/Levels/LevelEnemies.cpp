// The enemy factories. The enemy classes (RollBox, TaranBox, BossBox) are
// not part of the game yet and no level built so far asks for them: until
// they are, each factory still culls as it must and then answers none.
#include "chapter1/Levels/Level.h"

#include "engine/core/Log.h"

namespace chapter1 {

namespace {
void reportMissing(const char* kind, const px::MovieClipPtr& s) {
    px::logError(std::string("chapter 1: no ") + kind + " can be built yet; " + (s ? s->describe() : "(none)") +
                 " stays plain art");
}
} // namespace

RollBox* Level::CreateRollBox(const px::MovieClipPtr& s, double, double, int) {
    if (!OverCheckPoint(s)) return nullptr;
    reportMissing("rolling box", s);
    return nullptr;
}

TaranBox* Level::CreateTaranBox(const px::MovieClipPtr& s, double, double, int) {
    if (!OverCheckPoint(s)) return nullptr;
    reportMissing("charging box", s);
    return nullptr;
}

BossBox* Level::CreateBossBox(const px::MovieClipPtr& s, double, double, int) {
    reportMissing("boss", s);
    return nullptr;
}

} // namespace chapter1
