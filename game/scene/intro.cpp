// The intro ends itself by hiding the panel it sits in, so the step runs only until then.
#include "game/scene/intro.h"

#include "engine/core/time.h"

namespace {
// Counted on the application's clock, so a later load of the scene shows no intro.
constexpr double kLongestIntro = 20.0;
}  // namespace

const engine::TypeInfo& Intro::static_type() {
  static const engine::TypeInfo info = engine::TypeBuilder<Intro>("Intro")
                                           .ref(&Intro::videoPlayer)
                                           .ref(&Intro::myaudio)
                                           .ref(&Intro::video_panel)
                                           .build();
  return info;
}

void Intro::awake() {
  videoPlayer = object().get_component<engine::VideoPlayer>();
}

void Intro::update() {
  if (engine::Time::realtime_since_startup() > kLongestIntro) {
    video_panel->set_active(false);
    myaudio->play();
  } else if (videoPlayer->is_paused()) {
    myaudio->play();
    video_panel->set_active(false);
  }
}
