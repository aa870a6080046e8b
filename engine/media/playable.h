// What a sound source and a particle system share: started and stopped, never heard or drawn.
// play() counts, so tests and logs can tell that it was started.
#pragma once

#include <cstdint>

#include "engine/core/component.h"

namespace engine {

class Playable : public Component {
  ENGINE_ABSTRACT_COMPONENT(Playable)

  void awake() override;

  void play();
  void stop();
  // Since the last play() and not stopped; there is no clip whose end could stop it.
  bool is_playing() const { return playing_; }
  std::int32_t play_count() const { return play_count_; }

  bool play_on_awake = false;

 protected:
  Playable() = default;
  Playable(const Playable&) = default;

 private:
  bool playing_ = false;
  std::int32_t play_count_ = 0;
};

}  // namespace engine
