#pragma once
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace px::art {

// One step of a vector outline in absolute coordinates. Quadratic curves and
// arcs of the path syntax become cubic curves.
struct PathStep {
    enum class Kind { Move, Line, Cubic, Close };
    Kind kind = Kind::Move;
    Point c1, c2, to;  // control points (Cubic only) and the end point
};

struct PathParse {
    std::vector<PathStep> steps;
    std::string error;  // empty when the whole text was read
};

// Reads SVG path data ("M 0 0 L 10 0 Q 15 5 10 10 A 5 5 0 0 1 0 10 Z"):
// M L H V C S Q T A Z in upper (absolute) and lower (relative) case. On an
// error the steps read so far are kept and `error` tells where it stopped.
PathParse parseSvgPath(const std::string& d);

} // namespace px::art
