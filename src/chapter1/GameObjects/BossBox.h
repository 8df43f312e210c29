#pragma once
#include "chapter1/GameObjects/BossMachine.h"
#include "chapter1/GameObjects/Enemy.h"

namespace chapter1 {

class RollBox;
class TaranBox;

// Chapter 1's boss: a big box fought in three phases, each a conduct.
// ROLL: it rolls from side to side and tires at each turn. SLAVES: three
// waves of minion boxes dropped in after its jumps (one box, two, two
// charging ones), a roll across the arena after each. HOP: it hops after
// the player and tires only after 5 s of hopping, falling through a band
// of height. Phases 2 and 3 start at the level run's checkpoints 1 and 2,
// which it writes itself. Six hearts of 10 health; a touch hurts it only
// while tired, and a touch while angry hurts the player.
class BossBox : public BossMachine<Enemy> {
public:
    static constexpr int HOP = 4;
    // s of hopping before it can tire.
    static constexpr double HOP_TIME_TO_TIRE = 5.0;
    // The band of height, px, it tires in while falling (strictly inside).
    static constexpr double TIRE_TOP = 280.0;
    static constexpr double TIRE_BOTTOM = 290.0;
    static constexpr double HOP_TIRED_PAUSE = 3.0;
    // The pause after a touch, and before each jump of the waves.
    static constexpr double TOUCH_PAUSE = 2.0;
    static constexpr double WAVE_PAUSE = 1.0;
    static constexpr double SHAKE = 50.0;
    // Where minions fall in, px, and the bounds they patrol.
    static constexpr double DROP_NEAR_LEFT = 170.0;
    static constexpr double DROP_NEAR_RIGHT = 470.0;
    static constexpr double DROP_Y = -30.0;
    static constexpr double MINION_X1 = 30.0;
    static constexpr double MINION_X2 = 610.0;

    BossBox(px::MovieClipPtr sprite, double x1, double x2, int startPhase);

    double hopTime = 0.0;
    px::MovieClipPtr rollBox1, rollBox2, taranBox1, taranBox2;
    RollBox* roll1 = nullptr;
    RollBox* roll2 = nullptr;
    TaranBox* taran1 = nullptr;
    TaranBox* taran2 = nullptr;

    void Update() override;
    void WasKicked() override;
    void Kick() override;

protected:
    double ShakeAmplitude() const override { return SHAKE; }

private:
    void CreateBossBody();
    void FindMinionArt();
    void StartAtCheckPoint();
    void UpdatePause();
    void TestRollTurn();
    void TestRollEnd();
    void StepSlaves();
    void SteerMinions();
    void UpdateHop();
    // The minions fall in on both sides of the boss; the first box on the
    // side away from it.
    void DropWave(int wave);
    bool WaveDead(int wave) const;
    // A minion made of its art (the same art serves several minions in
    // turn); none when the level lacks the art.
    RollBox* DropRollBox(const px::MovieClipPtr& art, RollBox* old, double x);
    TaranBox* DropTaranBox(const px::MovieClipPtr& art, TaranBox* old, double x);
    // The two drop places, the first box's first.
    double FirstDropX() const;
    double SecondDropX() const;
};

} // namespace chapter1
