// Light's descriptor.
#include "engine/render/light.h"

namespace engine {

// Registers intensity by name in a descriptor built on the first call.
const TypeInfo& Light::static_type() {
  static const TypeInfo info =
      TypeBuilder<Light>("Light").field("intensity", &Light::intensity).build();
  return info;
}

}  // namespace engine
