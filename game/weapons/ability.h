// The two timed abilities. Each runs a cover that fills when the ability starts and empties over
// its cycle; the effect lasts while the cover is more than half full. Ability 1 doubles the
// weapon (a second gun, a second thrown copy), ability 2 adds a hit bonus and fire.
#pragma once

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "game/scene/public_object_holder.h"

class Ability : public engine::Component {
  ENGINE_COMPONENT(Ability)

  static engine::Ref<Ability> ability;

  void awake() override;
  void start() override;
  void update() override;

  // Bound to the ability buttons with 1 and 2.
  void click_ablity(int n);

  engine::Ref<engine::Image> ablity_cover1;
  engine::Ref<engine::Image> ablity_cover2;
  bool iscooldown = false;
  float cooldowntime = 30.0f;
  bool iscooldown2 = false;
  float cooldowntime2 = 30.0f;
  bool isab1_on = false;
  bool isab2_on = false;
  engine::Ref<PublicObjectHolder> publicObject;
  bool ability1Requested = false;
  bool ability2Requested = false;

 private:
  void UpdateAbility1();
  void UpdateAbility2();
  // The state one ability's timer steps through.
  struct Timer {
    engine::Image& cover;
    float cycle;
    bool& running;
    bool& effect;
    bool& requested;
  };
  // The begin step; returns whether the ability began.
  static bool begin(const Timer& t);
  // The run, effect-end and cycle-end steps; returns whether the effect ended.
  static bool run(const Timer& t);
  void show_second_gun();
  void hide_second_guns();
};
