// Image state; drawing is not simulated.
#include "engine/ui/image.h"

namespace engine {

const TypeInfo& Image::static_type() {
  static const TypeInfo info = TypeBuilder<Image>("Image").build();
  return info;
}

void Image::set_fill_amount(float amount) {
  fill_amount_ = amount >= 0.0f ? (amount <= 1.0f ? amount : 1.0f) : 0.0f;
}

}  // namespace engine
