// A particle effect's state. Nothing is drawn: play() counts, which is what the game's effects
// are checked by.
#pragma once

#include <cstdint>

#include "engine/core/component.h"

namespace engine {

class ParticleSystem : public Component {
  ENGINE_COMPONENT(ParticleSystem)

  void awake() override;

  void play();
  void stop();
  // Since the last play() and not stopped.
  bool is_playing() const { return playing_; }
  std::int32_t play_count() const { return play_count_; }

  bool play_on_awake = false;

 private:
  bool playing_ = false;
  std::int32_t play_count_ = 0;
};

}  // namespace engine
