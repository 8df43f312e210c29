#pragma once
#include "chapter1/FinalMovie.h"

namespace chapter2 {

// The movie after chapter 2's fifteenth level (art `aFinalMovie` of c5):
// chapter 1's with this chapter's art; starting it opens chapter 3 ("l2"),
// and its hold ends on chapter 2's level selector.
class FinalMovie : public chapter1::FinalMovie {
public:
    FinalMovie();

private:
    static Chapter chapterTwo();
};

} // namespace chapter2
