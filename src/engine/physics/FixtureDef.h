#pragma once
#include <cstdint>

namespace px {

enum class FixtureKind { Polygon, Circle, Edge };

// Two fixtures collide only when each one's category shares a bit with the
// other's mask. There is no group index: the game never uses one.
struct Filter {
    std::uint16_t category = 1;
    std::uint16_t mask = 0xFFFF;
    friend bool operator==(const Filter&, const Filter&) = default;
};

// The material and flags that every fixture of one call gets.
struct FixtureDef {
    double density = 0.0;      // kg/m²
    double friction = 0.2;
    double restitution = 0.0;
    bool sensor = false;       // detects contact, pushes nothing
    Filter filter;
};

} // namespace px
