// A sound source's state. Nothing is heard: play() counts, so tests and logs can tell that a
// sound was started and with which pitch.
#pragma once

#include "engine/media/playable.h"

namespace engine {

class AudioSource : public Playable {
  ENGINE_COMPONENT(AudioSource)

  float pitch = 1.0f;
};

}  // namespace engine
