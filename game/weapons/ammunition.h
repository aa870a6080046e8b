// The reward weapons' ammunition counts, and the second gun each shows under ability 1.
#pragma once

#include <cstdint>
#include <string>

#include "game/scene/public_object_holder.h"

struct AmmunitionEntry {
  const std::string& weapon;
  std::int32_t count;
  // The second gun shown at a hand-over while ability 1 is on; null for none.
  engine::Ref<engine::Object> PublicObjectHolder::*second_gun;
};

// The entry of that weapon name, or nullptr for a weapon without ammunition.
const AmmunitionEntry* find_ammunition(const std::string& weapon);
