#pragma once

namespace px {

// How a tween moves from its start to its end value.
enum class Ease {
    Linear,
    // Overshoots the end and rings into it, losing amplitude (amplitude 1,
    // period 0.3 of the tween's time): a spring let go.
    ElasticOut,
};

// The fraction of the way covered at the fraction t (0..1) of the time;
// 0 at 0 and exactly 1 at 1.
double easeFraction(Ease ease, double t);

} // namespace px
