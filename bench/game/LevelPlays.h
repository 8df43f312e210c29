#pragma once
// What the game's benchmarks play on each level: the keys its walkthroughs
// hold, frame by frame, from the start and from each extra checkpoint, so
// every frame measured is a frame of real play.
#include <string>
#include <vector>

namespace bench {

struct Attempt {
    int checkPoint = 0;
    std::string source;  // the walkthrough's file name, or what stands in for it
    bool won = false;    // whether the walkthrough won the level when it was recorded
    std::vector<std::vector<int>> keys;  // the key codes held on each frame
};

struct LevelPlay {
    int level = 0;
    int checkPoints = 0;  // the level's checkpoints, its start included
    std::vector<Attempt> attempts;
};

// The levels of chapter 1's level table, in order.
std::vector<int> levelsOfTheGame();

// How many checkpoints the level has, its start included (builds it once).
int checkPointsOf(int level);

// The level's attempts, recorded once per process by replaying its
// walkthroughs (tests/walkthroughs/chapter1/levelNN.txt, levelNN-cpK.txt)
// through the real game screen. A checkpoint without a walkthrough is
// played holding right for 300 frames.
const LevelPlay& levelPlay(int level);

// Holds exactly these keys in the game's key table.
void holdOnly(const std::vector<int>& keys);

} // namespace bench
