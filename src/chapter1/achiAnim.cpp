#include "chapter1/achiAnim.h"

#include "app/Bridge.h"
#include "app/Program.h"

namespace chapter1 {

achiAnim::achiAnim() : achiAnim(app::Program::art().symbol("c4", "achiAnim")) {}

achiAnim::achiAnim(const px::Symbol& symbol) : MovieClip(symbol.timeline()) {
    registerFrameScripts();
}

void achiAnim::registerFrameScripts() {
    addFrameScript(1, [this] { showPictogram(); });
    addFrameScript(HOLD_FRAME, [this] { startHold(); });
    addFrameScript(LAST_FRAME, [this] { finish(); });
}

void achiAnim::showPictogram() {
    child<px::MovieClip>("pictogram")->setVisible(true);
}

void achiAnim::startHold() {
    stop();
    timer = HOLD_SECONDS;
    // A banner restarted during its hold reaches this frame again: one
    // countdown only, or the new hold would run twice as fast.
    stopHold();
    updateId_ = addEventListener(px::EventType::EnterFrame, px::Owner(this), [this](px::Event& e) { Update(e); });
}

void achiAnim::stopHold() {
    if (updateId_ != 0) removeEventListener(updateId_);
    updateId_ = 0;
}

void achiAnim::Update(px::Event&) {
    timer -= app::Bridge::TIMESTEP;
    if (timer < 0) {
        stopHold();
        play();
    }
}

void achiAnim::finish() {
    stop();
    child<px::MovieClip>("pictogram")->setVisible(false);
    // Bridge::Game is never cleared: a screen that has quit has no level to
    // score an award against, so only the running game screen is asked.
    Share::IGame* game = app::Bridge::Game.get();
    if (game && app::Program::GAME == game) game->CheckDiamondCupAchievement();
}

} // namespace chapter1
