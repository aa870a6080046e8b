// The quit button's link to the SDK: a click asks the Android side to run its exit flow, which
// decides what the player sees.
#pragma once

#include "engine/core/engine.h"
#include "engine/ui/button.h"

class ExampleQuit : public engine::Component {
  ENGINE_COMPONENT(ExampleQuit)

  // Adds the shared quit handler to the button, once per instance.
  void start() override;

  engine::Ref<engine::Button> Quitbtn;
};
