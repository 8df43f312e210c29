#pragma once
#include "chapter1/GameObjects/GameObject.h"

namespace px {
class BuoyancyController;
}

namespace chapter1 {

// A volume of water below its art's origin line: it floats every dynamic
// body that dips into it, splashes when something falls in later, and
// drowns a creature whose centre sinks below the surface.
class Water : public GameObject {
public:
    static constexpr double FLUID_DENSITY = 0.7;
    static constexpr double LINEAR_DRAG = 5.0;
    static constexpr double ANGULAR_DRAG = 2.0;

    explicit Water(px::MovieClipPtr sprite);

    // Owned by the world; a level may give the water a current through it.
    px::BuoyancyController* bc = nullptr;
    bool firstUpdate = true;

    void Update() override;

protected:
    // Whether a body that touches the water is floated, splashes and may drown.
    virtual bool TakesIn(const px::Body& other) const;

private:
    void TakeIn(px::Body* other);
    bool SplashesSilently(const px::Body* other) const;
    void LetGoOfLeavers();
    double SurfaceY() const;  // m
};

} // namespace chapter1
