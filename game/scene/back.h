// A button that takes the player back to the game scene "main", from whichever scene it sits in.
#pragma once

#include "engine/core/engine.h"
#include "engine/ui/button.h"

class Back : public engine::Component {
  ENGINE_COMPONENT(Back)

  void start() override;

  engine::Ref<engine::Button> button;
};
