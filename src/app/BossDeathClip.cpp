/*
 * Hooks a single script onto WIN_FRAME that halts the clip first and then reports the win to
 * whatever game is running.
 */
#include "app/BossDeathClip.h"

#include "app/Bridge.h"
#include "engine/art/ArtLibrary.h"

namespace app {

BossDeathClip::BossDeathClip(const px::Symbol& symbol) : MovieClip(symbol.timeline()) {
    addFrameScript(WIN_FRAME, [this] { winLevel(); });
}

void BossDeathClip::winLevel() {
    stop();
    if (Share::IGame* game = Bridge::Game.get()) game->WinLevel();
}

} // namespace app
