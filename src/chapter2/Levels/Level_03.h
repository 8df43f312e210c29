#pragma once
#include "chapter2/Levels/Level.h"

namespace chapter2 {

// Level 3: the springboard. Two rolling boxes on the upper floor, a curved
// ramp that throws the ball past x 200 ("Takeoff!"), a switch and its door
// on the lower floor, a saw over it, a stand, the wooden ball and a trough.
// The wooden ball is the way on: once a saw has cut it, the attempt is lost
// a second later unless the player is already past it.
class Level_03 : public Level {
public:
    static constexpr int ID = 3;
    static constexpr int kTakeoff = 2;
    static constexpr double TAKEOFF_X = 200;
    // Where a player still has a way on without the ball.
    static constexpr double SAFE_X = 1600, HIGH_X = 1400, HIGH_Y = -220;

    Level_03();
    void Update() override;

    double beamDelay = 0;  // seconds since the ball was cut, up to 1

private:
    void BuildUpperFloor();
    void BuildLowerFloor();
    void JudgeCutBall();
    void AwardTakeoff();
    bool HasWayWithoutBall() const;

    px::MovieClipPtr ball_;
};

} // namespace chapter2
