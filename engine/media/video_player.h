// A video of a set length. Nothing is shown: the player keeps its place in the clip, which
// advances by the frame time while the player runs, and reports paused once the clip has ended
// or pause() was called, which is how the game notices that the intro is over.
#pragma once

#include "engine/core/component.h"

namespace engine {

class VideoPlayer : public Component {
  ENGINE_COMPONENT(VideoPlayer)

  void awake() override;
  void update() override;

  // Resumes a paused clip; a clip at its end starts again from the beginning.
  void play();
  void pause();
  bool is_playing() const { return playing_; }
  bool is_paused() const { return paused_; }
  // Seconds into the clip.
  double time() const { return time_; }

  float length = 0.0f;  // seconds
  bool play_on_awake = true;

 private:
  bool at_end() const;

  double time_ = 0.0;
  bool playing_ = false;
  bool paused_ = false;
};

}  // namespace engine
