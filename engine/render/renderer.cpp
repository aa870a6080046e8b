// Renderer's descriptor.
#include "engine/render/renderer.h"

namespace engine {

// Built on the first call; it registers no fields of its own.
const TypeInfo& Renderer::static_type() {
  static const TypeInfo info = TypeBuilder<Renderer>("Renderer").build();
  return info;
}

}  // namespace engine
