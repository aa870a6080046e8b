// One integer counter placed twice: the level counter (isexp), whose value is the experience
// inside the current level, and the ammunition counter (isbullet) of the reward weapon.
#pragma once

#include <cstdint>

#include "engine/core/engine.h"

#include "game/scene/public_object_holder.h"

class EnemyHealth : public engine::Component {
  ENGINE_COMPONENT(EnemyHealth)

  static engine::Ref<EnemyHealth> enemyhealth;
  static engine::Ref<EnemyHealth> bulletamount;

  void awake() override;
  void start() override;

  // Adds a scoring hit's amount to the level counter; the other role ignores it.
  void GetDamage(std::int32_t amount);
  // Takes units from the ammunition counter; the other role ignores it.
  void use_bullet(std::int32_t amount);

  std::int32_t Health = 0;
  bool isbullet = false;
  bool isexp = false;
  bool isbullet0 = false;
  engine::Ref<PublicObjectHolder> publicObject;
};
