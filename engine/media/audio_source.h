// A sound source's state. Nothing is heard: play() counts, so tests and logs can tell that a
// sound was started and with which pitch.
#pragma once

#include <cstdint>

#include "engine/core/component.h"

namespace engine {

class AudioSource : public Component {
  ENGINE_COMPONENT(AudioSource)

  void awake() override;

  void play();
  void stop();
  // Since the last play() and not stopped; there is no clip whose end could stop it.
  bool is_playing() const { return playing_; }
  std::int32_t play_count() const { return play_count_; }

  float pitch = 1.0f;
  bool play_on_awake = false;

 private:
  bool playing_ = false;
  std::int32_t play_count_ = 0;
};

}  // namespace engine
