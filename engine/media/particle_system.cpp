// ParticleSystem: a counter of plays.
#include "engine/media/particle_system.h"

namespace engine {

const TypeInfo& ParticleSystem::static_type() {
  static const TypeInfo info = TypeBuilder<ParticleSystem>("ParticleSystem")
                                   .op("play", &ParticleSystem::play)
                                   .op("stop", &ParticleSystem::stop)
                                   .field("play_on_awake", &ParticleSystem::play_on_awake)
                                   .build();
  return info;
}

void ParticleSystem::awake() {
  if (play_on_awake) play();
}

void ParticleSystem::play() {
  playing_ = true;
  ++play_count_;
}

void ParticleSystem::stop() {
  playing_ = false;
}

}  // namespace engine
