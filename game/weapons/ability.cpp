#include "game/weapons/ability.h"

engine::Ref<Ability> Ability::ability;

const engine::TypeInfo& Ability::static_type() {
  static const engine::TypeInfo info = engine::TypeBuilder<Ability>("Ability").build();
  return info;
}

void Ability::awake() {
  ability = this;
}
