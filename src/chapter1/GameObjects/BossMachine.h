#pragma once
#include "chapter1/GameObjects/BossStates.h"
#include "engine/display/MovieClip.h"

namespace chapter1 {

class GameObject;

// The machinery every chapter's boss runs on, over that chapter's Enemy:
// moods and conducts, the pause that holds the boss (and at first the
// player) still, the tired spells in which alone a touch hurts it, the roll
// across the arena between minion waves, the checkpoints it writes itself,
// and its death, which keeps its body while the "die" animation plays (a
// frame script of that animation wins the level). A chapter's boss derives
// from BossMachine<its Enemy> and adds its own phases in Update.
template <class EnemyBase>
class BossMachine : public EnemyBase, public BossStates {
public:
    static constexpr int FULL_HEALTH = 60;
    // Where a fight resumed at a checkpoint starts.
    static constexpr int RESUMED_HEALTH = 30;
    static constexpr int HURT = 10;
    static constexpr int BOSS_LOSS = 9;
    // The arena's middle, px: which side the boss is on.
    static constexpr double MIDDLE = 320.0;

    BossMachine(px::MovieClipPtr sprite, double x1, double x2, int startPhase);

    bool IsBoss() const override { return true; }
    bool IsAngry() const override { return mood == ANGRY; }
    // Only a tired boss loses health.
    int KickDamage() const override { return mood == TIRED ? HURT : 0; }

    // Reverses and tires.
    void ChangeDirection() override;
    // The boss loss achievement and the death animation; the body stays.
    void Kill() override;
    void Jump() override;

    virtual void BecomeAngry();
    virtual void BecomeTired();
    virtual void StartRolling();
    virtual void StartSlaves();
    // The camera's shake and "BossJumpBoom", only while angry.
    void ShakeIt();

protected:
    // Counts the pause down and holds the boss still while it lasts;
    // answers whether it still lasts.
    bool CountDownPause();
    // The boss and the player move again.
    void WakeUp();
    void SetPlayerControl(bool on) const;
    // A fight resumed at a checkpoint starts at half health.
    void ResumeAtCheckPoint();
    // The level run reaches checkpoint n; the score of the stretch before
    // it is banked when the run stood at n - 1.
    void PassCheckPoint(int n) const;
    // After the boss hurt the player: it turns when the player lies on its
    // right, and a boss running left always turns.
    void TurnAfterKick();
    // The roll across the arena after a wave: on its first frame the boss
    // heads for the far side; answers true once it is past that side's bound.
    bool RollAcross();
    // A hurt or a harmless touch: the pause after it, the sound, the
    // creature's hurt (health only while tired), the calm mood.
    void TakeTouch(double pauseAfter, const char* sound);
    // The overlay's black hearts show the boss's health.
    void ShowHearts() const;
    // A minion's art made ready to be built on again at (x, y): put back
    // upright and shown, and the body of the minion it served last (one
    // that died keeping it) taken away, so no two minions drive one art.
    // False when there is no art or no level.
    bool ReadyToDrop(const px::MovieClipPtr& art, GameObject* old, double x, double y) const;
    double SpriteX() const;
    double SpriteY() const;
    void Show(const char* label) const;

    // What differs between the chapters' bosses.
    virtual double ShakeAmplitude() const = 0;
    virtual double TiredPause() const { return 2.0; }
    virtual const char* AngryLabel() const { return "angry"; }
};

} // namespace chapter1
