#pragma once
#include "chapter1/Levels/LevelTable.h"

namespace chapter2 {

// Chapter 2's level class of number n, none for a number outside 1 to 15
// or a level not built yet.
chapter1::LevelFactory LevelClass(int n);

} // namespace chapter2
