#pragma once
#include "chapter1/GameObjects/GameObject.h"

namespace chapter1 {

// A collectible: taken when the player touches it, it flies across the view
// to the score counter and adds its points to the attempt when it arrives.
class Star : public GameObject {
public:
    static constexpr double velocity = 1000.0;  // px/s
    static constexpr double DIAMETER = 20.0;
    static constexpr double ARRIVAL = 25.0;     // px from the counter

    Star(px::MovieClipPtr sprite, int score);

    double doneWay = 0.0;
    bool taken = false;
    int score;

    void Update() override;

protected:
    // The achievement a star of that name wins when it is taken; 0 for none.
    virtual int AchievementNamed(const std::string& name) const;

private:
    void TestTake();
    void Fly();
    // Where the score counter shows, in level pixels; not finite while the
    // camera has not placed the view yet.
    px::Point Target() const;
    void AwardNamedAchievement() const;
};

} // namespace chapter1
