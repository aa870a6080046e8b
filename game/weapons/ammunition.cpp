/*
 * Looks a weapon name up by exact match in a table built on the first call.
 */
#include "game/weapons/ammunition.h"

#include "game/scene/tag.h"

const AmmunitionEntry* find_ammunition(const std::string& weapon) {
  // Static because callers receive a pointer into the table, which has to outlive the call.
  static const AmmunitionEntry kTable[] = {
      {TAG::M1A1, 200, &PublicObjectHolder::gunshoot_m1a12},
      {TAG::GATLING, 350, &PublicObjectHolder::gunshoot_gatling2},
      {TAG::M79, 10, &PublicObjectHolder::gunshoot_m792},
      {TAG::REVOLVER, 50, &PublicObjectHolder::gunshoot_revolver2},
      {TAG::BARREL, 15, nullptr},
      {TAG::POISON, 77, nullptr},
      {TAG::GATLING_RED, 288, nullptr},
  };
  for (const AmmunitionEntry& e : kTable) {
    if (e.weapon == weapon) return &e;
  }
  return nullptr;
}
