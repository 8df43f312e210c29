#pragma once
#include "chapter2/Levels/Level.h"

namespace chapter2 {

// Level 2: the mill pond; a crate on the high bank under a saw's run, a
// bridge over the pool with a ledge above its deck, a barrel, a rack passed
// over by its ledges and two rolling boxes between the rack and a stump.
class Level_02 : public Level {
public:
    static constexpr int ID = 2;

    Level_02();

private:
    void BuildWood();
    void BuildBoxesAndSaw();
};

} // namespace chapter2
