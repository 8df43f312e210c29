#pragma once
#include "chapter1/GameObjects/RollBox.h"

namespace px {
class Fixture;
}

namespace chapter1 {

// The helmeted box: 20 health, worth 400 points in all (200 for its helmet,
// or a bonus of 200 when it dies with the helmet on). Facing the ball within
// sight it charges, faster and turning 50 px before its bounds, until it
// turns or is stomped; once the helmet is knocked off it never charges again.
//
// Its sight is a probe of its own: a fixture-less kinematic body at the
// origin carrying a sensor segment from the box to the ball, rebuilt every
// frame. Kinematic, so water never takes it in; it goes when the box dies.
class TaranBox : public RollBox {
public:
    static constexpr int HELMET_SCORE = 200;
    static constexpr int FULL_HEALTH = 20;
    // How far above or below the box it sees, px; it sees as far as the view is wide.
    static constexpr double SIGHT_HEIGHT = 40.0;
    // How far inside its bounds a charge turns, px.
    static constexpr double CHARGE_TURN_INSET = 50.0;

    TaranBox(px::MovieClipPtr sprite, double x1, double x2, int startPhase);

    double x1_base;
    double x2_base;
    px::Body* view = nullptr;
    px::Fixture* viewFixture = nullptr;

    bool taran() const { return taran_; }
    // Acts only while the helmet is on (full health).
    void taran(bool value);

    void Update() override;
    void WasKicked() override;
    void Kill() override;
    void Crush() override;
    void Die() override;
    void ChangeDirection() override;

    bool IsCharging() const override { return taran_; }
    int Points() const override { return HELMET_SCORE + DeathScore(); }

protected:
    // Whether the ball is in sight this frame; keeps the probe's segment.
    virtual bool TestSight();
    // The charge's or the patrol's tuning and bounds, for the next frame.
    virtual void ApplyTuning();
    // What a death with the helmet on adds to the death's points.
    virtual int HelmetOnBonus() const { return HELMET_SCORE; }
    // Takes the probe out of the world: every death does.
    void RemoveSight();
    void HideHelmet();

private:
    bool InRange(px::Vec2 self, px::Vec2 ball) const;
    void RemoveSegment();

    bool taran_ = false;
};

} // namespace chapter1
