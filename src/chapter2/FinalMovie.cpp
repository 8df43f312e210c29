/*
 * Plays chapter 1's final movie with c5 art and chapter 2's selector.
 */
#include "chapter2/FinalMovie.h"

#include "chapter2/LevelSelector.h"

namespace chapter2 {

FinalMovie::Chapter FinalMovie::chapterTwo() { return {"c5", "l2", app::Program::screen<LevelSelector>()}; }

FinalMovie::FinalMovie() : chapter1::FinalMovie(chapterTwo()) {}

} // namespace chapter2
