/*
 * Passes its object to the engine's delayed destroy, reading `seconds` when `start` runs.
 */
#include "engine/core/lifetime.h"

namespace engine {

const TypeInfo& Lifetime::static_type() {
  static const TypeInfo info = TypeBuilder<Lifetime>("Lifetime").build();
  return info;
}

void Lifetime::start() {
  Engine::current().destroy(&object(), seconds);
}

}  // namespace engine
