#include "game/save/load_info.h"

#include "engine/save/save_game.h"
#include "game/save/save_mark.h"

engine::Ref<LoadInfo> LoadInfo::loadinfo;

const engine::TypeInfo& LoadInfo::static_type() {
  static const engine::TypeInfo info = engine::TypeBuilder<LoadInfo>("LoadInfo").build();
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
