#include "app/ChapterLinks.h"

#include "Share/MM.h"
#include "engine/art/ArtLibrary.h"

namespace app {

void linkChapters(px::ClassRegistry& artClasses) {
    // Each chapter adds its lines here as it is built, for example:
    //     artClasses.add<chapter1::AchiAnim>("achiAnim");
    //     Share::MM::SetLevelSelector(1, Program::screen<chapter1::LevelSelector>());
    // Until then its chapter button says on stderr that it opens nothing.
    (void)artClasses;
}

} // namespace app
