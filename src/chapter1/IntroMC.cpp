#include "chapter1/IntroMC.h"

#include "app/Program.h"
#include "app/SoundManager.h"
#include "chapter1/Game.h"
#include "chapter1/MovieFrameRate.h"
#include "engine/art/ArtLibrary.h"

namespace chapter1 {

using app::Program;
using app::SoundManager;

IntroMC::IntroMC() : MovieClip(Program::art().symbol("c4", "aIntroMC").timeline()) {
    // The movie's art is drawn about its centre.
    setPosition(Program::WIDTH / 2.0, Program::HEIGHT / 2.0);
    addFrameScript(1, [this] { slowDown(); });
    addFrameScript(MUSIC_FADE_FRAME, [this] { fadeMusic(); });
    addFrameScript(LAST_FRAME, [this] { finish(); });
}

void IntroMC::slowDown() {
    setMovieFrameRate(FRAME_RATE);
}

void IntroMC::fadeMusic() {
    // The intro has no music of its own: what fades is the selector's track.
    SoundManager::getInstance().FadeOutMusic(MUSIC_FADE_SECONDS);
}

void IntroMC::finish() {
    stop();
    Program::Data()["intro"] = true;
    Program::Save();
    SoundManager::getInstance().StopMusic();
    setMovieFrameRate(GAME_FRAME_RATE);
    Program::FadeOut();
    Program::showScreen<Game>();
}

} // namespace chapter1
