#include "chapter2/Levels/LevelTable.h"

namespace chapter2 {

namespace {
// Each level class adds itself here.
constexpr chapter1::LevelList kLevels = {};
} // namespace

chapter1::LevelFactory LevelClass(int n) { return chapter1::LevelIn(kLevels, n); }

} // namespace chapter2
