#pragma once
#include "chapter2/Levels/Level.h"

namespace chapter2 {

// Level 1: the workshop floor; a bench, a wooden ball to push, a rolling
// box between two stumps, and a shelf and a stand climbed by their ledges.
class Level_01 : public Level {
public:
    static constexpr int ID = 1;

    Level_01();

private:
    void BuildRacks();
};

} // namespace chapter2
