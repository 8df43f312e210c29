#include "app/ChapterLinks.h"

#include "Share/MM.h"
#include "app/ChapterSave.h"
#include "app/Program.h"
#include "chapter1/FinalMovie.h"
#include "chapter1/Game.h"
#include "chapter1/LevelSelector.h"
#include "chapter1/achiAnim.h"
#include "chapter2/FinalMovie.h"
#include "chapter2/Game.h"
#include "chapter2/LevelSelector.h"
#include "engine/art/ArtLibrary.h"

namespace app {

void linkChapters(px::ClassRegistry& artClasses) {
    // Chapter 1: its banner wherever the art places class achiAnim, its selector, and
    // its final movie after level 15.
    artClasses.add<chapter1::achiAnim>("achiAnim");
    Share::MM::SetLevelSelector(1, Program::screen<chapter1::LevelSelector>());
    chapter1::Game::finalMovie = Program::screen<chapter1::FinalMovie>();
    // Chapter 2: its selector (open once chapter 1 is finished) and its final movie after level 15.
    // Its banner is chapter 1's class on c5's art.
    Share::MM::SetLevelSelector(2, Program::screen<chapter2::LevelSelector>());
    chapter2::Game::finalMovie = Program::screen<chapter2::FinalMovie>();
    // The save's repair caps each stored score at its level's maximum.
    ChapterSave::SetLevelMaxima(1, chapter1::Game::maxScores);
    ChapterSave::SetLevelMaxima(2, chapter2::Game::maxScores);
    // Each later chapter adds its lines here as it is built; until then its
    // chapter button says on stderr that it opens nothing.
}

} // namespace app
