#pragma once
#include <vector>

#include "chapter1/GameObjects/GameObject.h"
#include "engine/core/Geometry.h"

namespace chapter1 {

// A fall zone: invisible sensor polygons (level pixels) under a gap; every
// creature touching it falls.
class Precipice : public GameObject {
public:
    Precipice(Level* level, const std::vector<std::vector<px::Point>>& geomInfo);
    void Update() override;
};

} // namespace chapter1
