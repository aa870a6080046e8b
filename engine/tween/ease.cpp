// The curves.
#include "engine/tween/ease.h"

#include <cmath>

namespace engine {

float ease_share(Ease ease, double t) {
  // The negated test also catches a NaN fraction, which gives 0; `t <= 0.0` would let it through
  // to the curves.
  if (!(t > 0.0)) return 0.0f;
  if (t >= 1.0) return 1.0f;
  switch (ease) {
    case Ease::OutExpo:
      return static_cast<float>(1.0 - std::exp2(-10.0 * t));
    case Ease::InExpo:
      return static_cast<float>(std::exp2(10.0 * (t - 1.0)));
    case Ease::Linear:
      break;
  }
  return static_cast<float>(t);
}

}  // namespace engine
