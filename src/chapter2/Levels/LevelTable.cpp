#include "chapter2/Levels/LevelTable.h"

#include "chapter2/Levels/Level_01.h"
#include "chapter2/Levels/Level_02.h"
#include "chapter2/Levels/Level_03.h"

namespace chapter2 {

namespace {
// Each level class adds itself here, one line a level; none where it is not built yet.
constexpr chapter1::LevelList kLevels = {
    &chapter1::MakeLevel<Level_01>,  // 1
    &chapter1::MakeLevel<Level_02>,  // 2
    &chapter1::MakeLevel<Level_03>,  // 3
};
} // namespace

chapter1::LevelFactory LevelClass(int n) { return chapter1::LevelIn(kLevels, n); }

} // namespace chapter2
