/*
 * Maps a level number to the function that builds that level. The table holds one MakeLevel
 * instantiation per level class, in level order, and LevelClass hands a number to LevelIn, which
 * checks the range and shifts it to an index. Position alone ties a class to its number, so the
 * order of the entries matters.
 */
#include "chapter1/Levels/LevelTable.h"

#include "chapter1/Levels/Level_01.h"
#include "chapter1/Levels/Level_02.h"
#include "chapter1/Levels/Level_03.h"
#include "chapter1/Levels/Level_04.h"
#include "chapter1/Levels/Level_05.h"
#include "chapter1/Levels/Level_06.h"
#include "chapter1/Levels/Level_07.h"
#include "chapter1/Levels/Level_08.h"
#include "chapter1/Levels/Level_09.h"
#include "chapter1/Levels/Level_10.h"
#include "chapter1/Levels/Level_11.h"
#include "chapter1/Levels/Level_12.h"
#include "chapter1/Levels/Level_13.h"
#include "chapter1/Levels/Level_14.h"
#include "chapter1/Levels/Level_15.h"

namespace chapter1 {

namespace {
// Each level class adds itself here, one line a level; none where it is not built yet.
constexpr LevelList kLevels = {
    &MakeLevel<Level_01>,  // 1
    &MakeLevel<Level_02>,  // 2
    &MakeLevel<Level_03>,  // 3
    &MakeLevel<Level_04>,  // 4
    &MakeLevel<Level_05>,  // 5
    &MakeLevel<Level_06>,  // 6
    &MakeLevel<Level_07>,  // 7
    &MakeLevel<Level_08>,  // 8
    &MakeLevel<Level_09>,  // 9
    &MakeLevel<Level_10>,  // 10
    &MakeLevel<Level_11>,  // 11
    &MakeLevel<Level_12>,  // 12
    &MakeLevel<Level_13>,  // 13
    &MakeLevel<Level_14>,  // 14
    &MakeLevel<Level_15>,  // 15
};
} // namespace

// LevelClass(1) gives the entry at index 0; 0 and 16 give nullptr, so a caller has to test the
// result before calling it.
LevelFactory LevelClass(int n) { return LevelIn(kLevels, n); }

} // namespace chapter1
