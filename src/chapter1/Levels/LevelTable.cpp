#include "chapter1/Levels/LevelTable.h"

#include "chapter1/Levels/Level_01.h"

namespace chapter1 {

namespace {
// Each level class adds itself here.
constexpr LevelList kLevels = {&MakeLevel<Level_01>};
} // namespace

LevelFactory LevelClass(int n) { return LevelIn(kLevels, n); }

} // namespace chapter1
