// AudioSource: a counter of plays.
#include "engine/media/audio_source.h"

namespace engine {

const TypeInfo& AudioSource::static_type() {
  static const TypeInfo info = TypeBuilder<AudioSource>("AudioSource")
                                   .op("play", &AudioSource::play)
                                   .op("stop", &AudioSource::stop)
                                   .field("pitch", &AudioSource::pitch)
                                   .field("play_on_awake", &AudioSource::play_on_awake)
                                   .build();
  return info;
}

void AudioSource::awake() {
  if (play_on_awake) play();
}

void AudioSource::play() {
  playing_ = true;
  ++play_count_;
}

void AudioSource::stop() {
  playing_ = false;
}

}  // namespace engine
