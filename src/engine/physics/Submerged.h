#pragma once
#include <vector>

#include "engine/physics/Vec2.h"

namespace px {

// The part of a shape below a fluid surface. The surface is the line of
// points p with dot(normal, p) == offset; the fluid lies where
// dot(normal, p) < offset, so the normal points out of the fluid.
struct SubmergedArea {
    double area = 0.0;  // m²
    Vec2 centroid;      // world, m; meaningless when area is 0
};

// A convex polygon given in world points, in either winding.
SubmergedArea submergedPolygon(const std::vector<Vec2>& worldPoints, Vec2 normal, double offset);
SubmergedArea submergedCircle(Vec2 centre, double radius, Vec2 normal, double offset);

} // namespace px
