#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace px {

double easeFraction(Ease ease, double t) {
    if (!(t > 0)) return 0;  // also NaN
    if (t >= 1) return 1;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::ElasticOut: {
        constexpr double period = 0.3;
        // With amplitude 1 the wave starts a quarter period early, so it leaves 0 at t = 0.
        constexpr double shift = period / 4;
        return std::pow(2.0, -10 * t) * std::sin((t - shift) * 2 * std::numbers::pi / period) + 1;
    }
    }
    return t;
}

} // namespace px
