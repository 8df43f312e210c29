#pragma once
#include <memory>
#include <string>

#include "app/Program.h"

namespace chapter1 {
class Level;
}

namespace devtools {

// A chapter 2 map played without a level class of its own: a level on
// chapter 2's base that builds what the map's children are by their names
// (docs/walkthroughs.md, Chapter 2 maps), so that the chapter's machines
// can be seen at work on a test map.
std::unique_ptr<chapter1::Level> MakeChapter2MapLevel(int id, const std::string& map);

// Chapter 2's game screen whose every level is that map.
app::ScreenFactory Chapter2MapScreen(const std::string& map);

// A folder of links at `into`: the game's assets with the `art` and `levels`
// of `over` laid over them (a name in both is `over`'s, but for the shell's
// package `root`, which stays the game's). Answers an error, empty when the
// folder stands.
std::string LayAssetsOver(const std::string& assets, const std::string& over, const std::string& into);

} // namespace devtools
