#pragma once
#include "chapter1/Levels/Level.h"

namespace chapter1 {

// Level 11: a kicker over a pit, a pool crossed on a jetty with a crate on it,
// a crate pushed over a drawbridge to the foot of a wall, the box on the flat,
// and a roller coaster's ramp into a dead loop. The attempt is lost once the
// crate meant for the wall is pushed back off the course or falls out of the
// level.
class Level_11 : public Level {
public:
    static constexpr int ID = 11;
    // Left of this line the wall's crate can no longer be brought back.
    static constexpr double BOX2_LEFT_LIMIT = 50;

    Level_11();
    void Update() override;

private:
    void BuildDrawbridge();
    void BuildFallZones();

    px::MovieClipPtr box2_;
};

} // namespace chapter1
