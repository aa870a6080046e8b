// The intro video over the game at application start: once the clip is over, or has run for
// 20 seconds since the application started, the video panel goes and the game's music starts.
#pragma once

#include "engine/core/engine.h"
#include "engine/media/audio_source.h"
#include "engine/media/video_player.h"

class Intro : public engine::Component {
  ENGINE_COMPONENT(Intro)

  void awake() override;
  void update() override;

  engine::Ref<engine::VideoPlayer> videoPlayer;
  engine::Ref<engine::AudioSource> myaudio;
  engine::Ref<engine::Object> video_panel;
};
