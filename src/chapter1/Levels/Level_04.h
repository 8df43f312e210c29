#pragma once
#include <string>

#include "chapter1/Levels/Level.h"

namespace chapter1 {

// Level 4: a cart pushed against a wall too high to jump, stone steps, a
// chasm crossed on two planks hanging from a rope bridge, a crate to climb
// a second wall, and a big stone ball that can sweep the last box into a
// pit (achievement 2). No rule of its own.
class Level_04 : public Level {
public:
    static constexpr int ID = 4;

    Level_04();

private:
    void BuildCrossing();
    px::Body* CreateHangingPlank(const std::string& name);
    // Node i of the rope bridge, in level pixels.
    px::Point BridgeNode(int i) const;
};

} // namespace chapter1
