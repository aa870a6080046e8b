// A particle effect's state. Nothing is drawn: play() counts, so tests and logs can tell that an
// effect was started.
#pragma once

#include "engine/media/playable.h"

namespace engine {

class ParticleSystem : public Playable {
  ENGINE_COMPONENT(ParticleSystem)
};

}  // namespace engine
