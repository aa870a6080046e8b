// AudioSource: a counter of plays, with a pitch.
#include "engine/media/audio_source.h"

namespace engine {

const TypeInfo& AudioSource::static_type() {
  static const TypeInfo info = TypeBuilder<AudioSource>("AudioSource", &Playable::static_type())
                                   .field("pitch", &AudioSource::pitch)
                                   .build();
  return info;
}

}  // namespace engine
