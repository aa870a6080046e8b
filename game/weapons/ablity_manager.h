// Sells the two abilities for coins and unlocks its own button when the level counter reaches
// level 6.
#pragma once

#include "engine/core/engine.h"
#include "game/scene/public_object_holder.h"

class Ablity_Manager : public engine::Component {
  ENGINE_COMPONENT(Ablity_Manager)

  static engine::Ref<Ablity_Manager> ablity_Manager;
  static constexpr int kPrice1 = 6000;
  static constexpr int kPrice2 = 12000;

  void awake() override;
  void start() override;

  void set_ablity_opetion_on();
  // Bound to the two buy buttons with 1 and 2.
  void buy_ablity(int n);

  engine::Ref<engine::Object> tool;
  engine::Ref<engine::Object> mylock;
  engine::Ref<PublicObjectHolder> publicObject;
};
