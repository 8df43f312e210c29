#pragma once
#include "chapter1/GameObjects/Enemy.h"

namespace chapter1 {

// The plain enemy box: 10 health, worth 200 points at its death. It turns
// at its bounds, at walls and at steep ground, and looks around while it
// stands. Its deaths have their sounds ("BoxBoom", "BoxDrown", "BoxFall")
// and the name hooks "ach2", "ach4" and "ach7".
class RollBox : public Enemy {
public:
    static constexpr int SCORE = 200;
    // s between two starts of the look-around.
    static constexpr double LOOK_AROUND_PAUSE = 5.0;

    RollBox(px::MovieClipPtr sprite, double x1, double x2, int startPhase);

    double lookAroundPause = 0.0;

    void Update() override;
    void Fall() override;
    void Crush() override;
    void Die() override;
    void Drawn() override;
    void Kill() override;
    // Every point the box can add to an attempt, however it goes.
    virtual int Points() const { return DeathScore(); }

protected:
    // Turns at the bound it runs towards, at a wall or at steep ground ahead.
    virtual void TestTurn();
    // Starts the look-around while standing, and ends it once moving.
    void LookAround();
    virtual int DeathScore() const { return SCORE; }
    virtual const char* KillSound() const { return "BoxBoom"; }
    // The art's "helmet" child; none when the art lacks it.
    px::MovieClipPtr helmet;

private:
    void FindHelmet();
    void CreateBoxBody();
};

} // namespace chapter1
