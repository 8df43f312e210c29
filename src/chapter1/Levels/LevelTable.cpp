#include "chapter1/Levels/LevelTable.h"

#include "chapter1/Levels/Level_01.h"
#include "chapter1/Levels/Level_02.h"
#include "chapter1/Levels/Level_03.h"
#include "chapter1/Levels/Level_04.h"
#include "chapter1/Levels/Level_05.h"
#include "chapter1/Levels/Level_07.h"
#include "chapter1/Levels/Level_08.h"

namespace chapter1 {

namespace {
// Each level class adds itself here.
constexpr LevelList kLevels = {&MakeLevel<Level_01>, &MakeLevel<Level_02>, &MakeLevel<Level_03>,
                               &MakeLevel<Level_04>, &MakeLevel<Level_05>, nullptr,
                               &MakeLevel<Level_07>, &MakeLevel<Level_08>};
} // namespace

LevelFactory LevelClass(int n) { return LevelIn(kLevels, n); }

} // namespace chapter1
