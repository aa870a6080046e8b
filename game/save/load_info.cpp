/*
 * Reads saved progress under the SaveMark keys and, when play begins, puts the ammunition display
 * and the bought abilities back. awake publishes the instance in loadinfo, through which
 * Set_Doller and Saveinfo fetch their totals. start_game_show_bullet goes from the main slot's
 * sprite name to an ammunition entry, then checks both abilities whatever the weapon is.
 */
#include "game/save/load_info.h"

#include "engine/core/log.h"
#include "engine/save/save_game.h"
#include "game/progress/enemy_health.h"
#include "game/progress/health_bar.h"
#include "game/save/save_mark.h"
#include "game/scene/public_object_holder.h"
#include "game/scene/tag.h"
#include "game/weapons/ammunition.h"
#include "game/weapons/slot_press.h"

engine::Ref<LoadInfo> LoadInfo::loadinfo;

const engine::TypeInfo& LoadInfo::static_type() {
  static const engine::TypeInfo info =
      engine::TypeBuilder<LoadInfo>("LoadInfo")
          .op("start_game_show_bullet", &LoadInfo::start_game_show_bullet)
          .build();
  return info;
}

void LoadInfo::awake() {
  loadinfo = this;
}

std::int32_t LoadInfo::load_doller() {
  return engine::SaveGame::load(SaveMark::totalldoller, 0);
}
std::int32_t LoadInfo::load_exp() {
  return engine::SaveGame::load(SaveMark::totallexp, 0);
}
std::int32_t LoadInfo::load_level() {
  return engine::SaveGame::load(SaveMark::player_level, 0);
}
std::int32_t LoadInfo::load_bullet() {
  return engine::SaveGame::load(SaveMark::bullet, 0);
}
std::int32_t LoadInfo::load_carindex() {
  return engine::SaveGame::load(SaveMark::carindex, 0);
}

// Only cars 2 to 4 have a key; another number, such as 1, gives false without a read of the save.
bool LoadInfo::load_unlockedcar(std::int32_t car) {
  if (car == 2) return engine::SaveGame::load(SaveMark::car_2_unlocked, false);
  if (car == 3) return engine::SaveGame::load(SaveMark::car_3_unlocked, false);
  if (car == 4) return engine::SaveGame::load(SaveMark::car_4_unlocked, false);
  return false;
}

bool LoadInfo::load_ablity(std::int32_t ability) {
  if (ability == 1) return engine::SaveGame::load(SaveMark::ablity_1_unlocked, false);
  if (ability == 2) return engine::SaveGame::load(SaveMark::ablity_2_unlocked, false);
  return false;
}

void LoadInfo::start_game_show_bullet() {
  // The sprite's name doubles as the weapon's lookup key, so renaming the sprite breaks the match.
  const std::string weapon = SlotPress::slotPressmain->mains_slots_weapons_image->sprite()->name();
  PublicObjectHolder& h = *PublicObjectHolder::publicObject;
  // The weapon's name reaches the log between the sixth test and the red gatling's.
  const AmmunitionEntry* ammo = find_ammunition(weapon);
  if (weapon != TAG::GATLING_RED) {
    // A weapon with no entry leaves the bar and counter as they were, but is still logged.
    if (ammo) restore_ammunition(h, *ammo);
    engine::Log::debug(weapon);
  } else {
    engine::Log::debug(weapon);
    restore_ammunition(h, *ammo);
  }
  if (load_ablity(1)) {
    h.ablity_l->set_active(true);
    h.buy_ablitybt1->object().set_active(false);
  }
  if (load_ablity(2)) {
    h.ablity_2->set_active(true);
    h.buy_ablitybt2->object().set_active(false);
  }
}

void LoadInfo::restore_ammunition(PublicObjectHolder& h, const AmmunitionEntry& ammo) {
  h.bulletamount->set_active(true);
  // The maximum comes from the weapon's entry and the remaining count from the save: an entry of
  // 50 with 20 saved gives defaultHealth 50 and Health 20.
  HealthBar::healthbar_bullet->defaultHealth = static_cast<float>(ammo.count);
  EnemyHealth::bulletamount->Health = load_bullet();
}
