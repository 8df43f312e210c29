/*
 * Drives the movie by frame scripts: the first frame sets the frame rate and fades the music left
 * playing, a later one starts the movie's own track, and the last stops the clip and adds a
 * per-frame listener. That listener counts timer down, calls the curtain, then removes itself and
 * shows the level selector.
 */
#include "chapter1/FinalMovie.h"

#include "app/SoundManager.h"
#include "chapter1/LevelSelector.h"
#include "chapter1/MovieFrameRate.h"
#include "engine/art/ArtLibrary.h"

namespace chapter1 {

using app::Program;
using app::SoundManager;

FinalMovie::Chapter FinalMovie::chapterOne() {
    return {"c4", "l1", Program::screen<LevelSelector>()};
}

FinalMovie::FinalMovie() : FinalMovie(chapterOne()) {}

FinalMovie::FinalMovie(Chapter chapter)
    : MovieClip(Program::art().symbol(chapter.package, "aFinalMovie").timeline()), chapter_(std::move(chapter)) {
    // The next chapter opens as soon as the movie starts, even if the player
    // leaves the game before it ends.
    if (!chapter_.opens.empty()) {
        Program::Data()[chapter_.opens] = true;
        Program::Save();
    }
    // The movie's art is drawn about its centre.
    setPosition(Program::WIDTH / 2.0, Program::HEIGHT / 2.0);
    addFrameScript(1, [this] { begin(); });
    addFrameScript(MUSIC_FRAME, [this] { startMusic(); });
    addFrameScript(LAST_FRAME, [this] { startHold(); });
}

void FinalMovie::begin() {
    setMovieFrameRate(FRAME_RATE);
    SoundManager::getInstance().FadeOutMusic(BOSS_MUSIC_FADE_SECONDS);
}

void FinalMovie::startMusic() {
    SoundManager::getInstance().PlayMusic("FinalAnimation", false);
}

void FinalMovie::startHold() {
    stop();
    setMovieFrameRate(FRAME_RATE);
    timer = HOLD_SECONDS;
    SoundManager::getInstance().FadeOutMusic(HOLD_SECONDS);
    // One listener at most: a second would count timer down twice per frame.
    if (updateId_ == 0)
        updateId_ = addEventListener(px::EventType::EnterFrame, px::Owner(this), [this](px::Event& e) { Update(e); });
}

void FinalMovie::Update(px::Event&) {
    // Three seconds in steps of 1/30 s take about 90 frames; Fade is called on each of roughly the
    // last nine.
    if (timer > 0) timer -= FRAME_SECONDS;
    if (timer < CURTAIN_LEAD) Program::Fade();
    if (timer > 0) return;
    removeEventListener(updateId_);
    updateId_ = 0;
    Program::showScreen(chapter_.levelSelector);
}

} // namespace chapter1
