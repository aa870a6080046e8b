#include "game/progress/enemy_health.h"

#include "game/progress/capped_add.h"
#include "game/scene/public_object_holder.h"

engine::Ref<EnemyHealth> EnemyHealth::enemyhealth;
engine::Ref<EnemyHealth> EnemyHealth::bulletamount;

const engine::TypeInfo& EnemyHealth::static_type() {
  static const engine::TypeInfo info = engine::TypeBuilder<EnemyHealth>("EnemyHealth")
                                           .field("Health", &EnemyHealth::Health)
                                           .ref(&EnemyHealth::publicObject)
                                           .build();
  return info;
}

void EnemyHealth::awake() {
  if (isexp) enemyhealth = this;
  if (isbullet) bulletamount = this;
}

void EnemyHealth::start() {
  publicObject = PublicObjectHolder::publicObject;
}

void EnemyHealth::GetDamage(std::int32_t amount) {
  if (isexp) Health = capped_add(Health, amount);
}

void EnemyHealth::use_bullet(std::int32_t amount) {
  if (isbullet) Health = capped_add(Health, -static_cast<std::int64_t>(amount));
}
