/*
 * Keeps the playing flag and play counter for derived components; a start on awake goes through
 * play() and so is counted too.
 */
#include "engine/media/playable.h"

namespace engine {

const TypeInfo& Playable::static_type() {
  static const TypeInfo info = TypeBuilder<Playable>("Playable")
                                   .op("play", &Playable::play)
                                   .op("stop", &Playable::stop)
                                   .field("play_on_awake", &Playable::play_on_awake)
                                   .build();
  return info;
}

void Playable::awake() {
  if (play_on_awake) play();
}

void Playable::play() {
  playing_ = true;
  // Counts a call made while already playing as well.
  ++play_count_;
}

void Playable::stop() {
  playing_ = false;
}

}  // namespace engine
