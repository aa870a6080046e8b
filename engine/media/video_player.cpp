// VideoPlayer: a clock that runs to the clip's length.
#include "engine/media/video_player.h"

#include "engine/core/engine.h"

namespace engine {

namespace {
// Sums of frame lengths fall a rounding error short of a length they should reach.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

const TypeInfo& VideoPlayer::static_type() {
  static const TypeInfo info = TypeBuilder<VideoPlayer>("VideoPlayer")
                                   .op("play", &VideoPlayer::play)
                                   .op("pause", &VideoPlayer::pause)
                                   .field("length", &VideoPlayer::length)
                                   .field("play_on_awake", &VideoPlayer::play_on_awake)
                                   .build();
  return info;
}

void VideoPlayer::awake() {
  if (play_on_awake) play();
}

bool VideoPlayer::at_end() const {
  return time_ + kTimeEpsilon >= static_cast<double>(length);
}

void VideoPlayer::update() {
  if (!playing_) return;
  time_ += Engine::current().delta_time();
  if (at_end()) {
    time_ = length;
    playing_ = false;
    paused_ = true;
  }
}

void VideoPlayer::play() {
  if (at_end()) time_ = 0.0;
  playing_ = true;
  paused_ = false;
}

void VideoPlayer::pause() {
  playing_ = false;
  paused_ = true;
}

}  // namespace engine
