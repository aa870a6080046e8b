// One integer counter placed twice: the level counter (isexp), whose value is the experience
// inside the current level and whose full bar drives every level-up, and the ammunition counter
// (isbullet) of the reward weapon, whose run-out hands the main slot back.
#pragma once

#include <cstdint>

#include "engine/core/engine.h"
#include "game/scene/public_object_holder.h"

class EnemyHealth : public engine::Component {
  ENGINE_COMPONENT(EnemyHealth)

  static engine::Ref<EnemyHealth> enemyhealth;
  static engine::Ref<EnemyHealth> bulletamount;
  // Seconds between an ammunition run-out and the hiding of its bar.
  static constexpr double kHideBarDelay = 3.0;

  void awake() override;
  void start() override;
  void update() override;

  // Adds a scoring hit's amount to the level counter; the other role ignores it.
  void GetDamage(std::int32_t amount);
  // Takes units from the ammunition counter; the other role ignores it.
  void use_bullet(std::int32_t amount);

  std::int32_t Health = 0;
  bool isbullet = false;
  bool isexp = false;
  bool isbullet0 = false;
  engine::Ref<PublicObjectHolder> publicObject;

 private:
  void level_up_check();
  void rebuild();
  void ammunition_check();
  void HideBulletBar();
};
