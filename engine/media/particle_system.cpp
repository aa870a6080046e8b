// ParticleSystem: a counter of plays.
#include "engine/media/particle_system.h"

namespace engine {

const TypeInfo& ParticleSystem::static_type() {
  static const TypeInfo info =
      TypeBuilder<ParticleSystem>("ParticleSystem", &Playable::static_type()).build();
  return info;
}

}  // namespace engine
