// A second label counter of the coin counter's shape, for experience as a decimal number. Nothing
// in the game calls it; a control in the scene may.
#pragma once

#include "engine/core/engine.h"
#include "engine/ui/text.h"

class Set_Experience : public engine::Component {
  ENGINE_COMPONENT(Set_Experience)

  static engine::Ref<Set_Experience> set_Experience;

  void awake() override;
  void set_experience(float amount);

  engine::Ref<engine::Text> experience_text;
};
