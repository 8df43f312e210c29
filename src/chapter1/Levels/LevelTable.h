#pragma once
#include <memory>

namespace chapter1 {

class Level;

// Builds one attempt at a level.
using LevelFactory = std::unique_ptr<Level> (*)();

// The chapter's level class of number n (1 to 15), none for a number
// outside them or a level not built yet.
LevelFactory LevelClass(int n);

} // namespace chapter1
