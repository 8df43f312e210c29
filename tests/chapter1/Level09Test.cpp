// Level 9's own rules and mechanisms, built from the game's own map.
#include "Chapter1Fixture.h"
#include "support/LevelChecks.h"

#include <cmath>

#include "chapter1/GameObjects/RollBox.h"
#include "chapter1/Levels/Level_09.h"
#include "engine/physics/GearJoint.h"
#include "engine/physics/RevoluteJoint.h"

using namespace chapter1;

namespace {

class Level09 : public ch1test::GameLevelTest {};

} // namespace

TEST_F(Level09, Probe) {
    Level_09 level;
    px::Body* cross = leveltest::bodyOn(level, "cross");
    px::Body* arm = leveltest::bodyOn(level, "jumpPlane");
    for (int i = 0; i < 600; ++i) {
        run(level, 1);
        if (i % 20 == 0) std::printf("%d cross %.4f arm %.4f roll1 %.1f %.1f\n", i, cross->angle(), arm->angle(), level.Child("rollBox1")->x(), level.Child("rollBox2")->x());
    }
}
