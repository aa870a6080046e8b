// Ease curves: the share of the way a tween has covered at a time fraction t in 0..1.
#pragma once

namespace engine {

enum class Ease {
  Linear,
  OutExpo,  // 1 - 2^(-10t): fast start, slow arrival
  InExpo,   // 2^(10(t - 1)): slow start, fast arrival
};

// Pinned to exactly 0 at t <= 0 and 1 at t >= 1, so a tween starts at its start value and
// ends at its end value (the exponential curves only come within 2^-10 of them).
float ease_share(Ease ease, double t);

}  // namespace engine
