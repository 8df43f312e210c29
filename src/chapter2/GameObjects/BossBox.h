#pragma once
#include <array>

#include "chapter1/GameObjects/BossMachine.h"
#include "chapter1/GameObjects/Enemy.h"
#include "chapter2/GameObjects/Enemy.h"

namespace chapter2 {

class Blade;
class Level;
class NinjaBox;

// Chapter 2's boss, on the machinery of chapter 1's, fought in three phases.
// BLADE: it jumps, and tired on landing it sends one buzz saw (two from the
// second cycle on) sweeping in from the far side at the player, then rolls
// across hopping. SLAVES: three waves of one, two and three ninja boxes,
// each dropped on the player after a jump, a roll across after each wave.
// ROLL: it rolls and hops from side to side, tiring at each turn. Phases 2
// and 3 start at checkpoints 1 and 2, which it writes itself. A touch
// hurts it only while tired; the 0.75 s after a touch protect it.
class BossBox : public chapter1::BossMachine<Enemy<chapter1::Enemy>> {
public:
    static constexpr int BLADE = 4;
    static constexpr double SHAKE = 20.0;
    // The pause after a touch; the one before each jump; a tired spell
    // while the saws sweep.
    static constexpr double TOUCH_PAUSE = 0.75;
    static constexpr double STAND_PAUSE = 1.0;
    static constexpr double SAW_TIRED_PAUSE = 3.0;
    // px. A saw starts and parks beyond the arena's edge on the side away
    // from the boss, its outer bound a little further out, and its inner
    // bound keeps this far from the boss's centre.
    static constexpr double FAR_EDGE_LEFT = -75.0;
    static constexpr double FAR_EDGE_RIGHT = 715.0;
    static constexpr double SAW_OUTER_LEFT = -100.0;
    static constexpr double SAW_OUTER_RIGHT = 740.0;
    static constexpr double SAW_REACH = 100.0;
    // Where a ninja box is dropped above the view, and the bounds it runs in.
    static constexpr double DROP_Y = -30.0;
    static constexpr double NINJA_X1 = 30.0;
    static constexpr double NINJA_X2 = 610.0;
    static constexpr int NINJAS = 6;

    BossBox(px::MovieClipPtr sprite, double x1, double x2, int startPhase);

    // The step of the conduct BLADE (0 to 8).
    int bladePhase = 0;
    // Ninja boxes dropped so far (0 to 6).
    int ninjaCounter = 0;
    px::MovieClipPtr blade1, blade2;
    Blade* blade1Obj = nullptr;
    Blade* blade2Obj = nullptr;
    // The current ninja boxes, on the art "ninjaBox1" to "ninjaBox3".
    std::array<NinjaBox*, 3> ninjas{};

    void Update() override;
    void WasKicked() override;

protected:
    double ShakeAmplitude() const override { return SHAKE; }
    const char* AngryLabel() const override { return conduct == BLADE ? "staticAngry" : "angry"; }

private:
    Level* ChapterLevel() const;
    void CreateBossBody();
    px::MovieClipPtr FindArt(const std::string& name) const;
    void FindArt();
    void StartAtCheckPoint();
    void UpdatePause();
    void UpdateDamping() const;
    void TestRollTurn();

    void StepBlades();
    // The saws come from the side away from the boss where it landed to
    // send them, and keep to it for the sweep: a boss settling on the
    // middle line would otherwise turn them round from frame to frame.
    void ChooseSawSide();
    double FarEdge() const;
    bool Beyond(const Blade& saw) const;
    // m/s towards the far edge.
    double OutwardSpeed(const Blade& saw) const;
    // Back once, heading out since it was sent, it is beyond the far edge or
    // has come to rest short of it (its own turn rule stops a saw whose
    // bounds lie close a hair inside the edge; one sent from the edge may
    // read a hair beyond it before it moves).
    bool BackBeyondFarEdge(const Blade* saw) const;
    void NoteSawsHeadingOut();
    // Saw 1's sweep has passed the middle, or has come to rest short of it
    // (its inner bound follows the boss, so from some places it never gets
    // that far).
    bool FirstSawSweptIn() const;
    void BuildSaws();
    // The saw set running in from the far edge, both of its bodies with it.
    void SendSaw(Blade* saw);
    static void MoveBodiesToArt(Blade* saw);
    void ParkSawsBackBeyondFarEdge();
    void FollowWithSaws() const;

    void StepSlaves();
    void DropNinja();
    bool WaveDead() const;
    void SteerNinjas() const;

    std::array<px::MovieClipPtr, 3> ninjaArt_;
    bool sawsFromLeft_ = false;
    // Whether saw 1 and saw 2 have headed out since they were sent.
    std::array<bool, 2> sawOut_{};
};

// The boss on its art, never culled; none, after one line on stderr,
// without the art.
BossBox* CreateBossBox(Level& level, const px::MovieClipPtr& s, double x1, double x2, int startPhase);

} // namespace chapter2
