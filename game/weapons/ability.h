// The two timed abilities: ability 1 doubles throws and guns, ability 2 adds a hit bonus and fire.
#pragma once

#include "engine/core/engine.h"

class Ability : public engine::Component {
  ENGINE_COMPONENT(Ability)

  static engine::Ref<Ability> ability;

  void awake() override;

  bool isab1_on = false;
  bool isab2_on = false;
};
