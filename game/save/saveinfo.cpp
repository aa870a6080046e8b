/*
 * Writes progress to the save under the SaveMark keys. Most methods store their argument at once,
 * but experience gathers in temp_exp through save_temp_exp, and save_exp adds it to the stored
 * total every 3 seconds, on pause and on quit. That step reads the old total through LoadInfo, so
 * it depends on loadinfo being set.
 */
#include "game/save/saveinfo.h"

#include "engine/save/save_game.h"
#include "game/progress/capped_add.h"
#include "game/save/load_info.h"
#include "game/save/save_mark.h"
#include "game/save/scene_load_commit.h"

engine::Ref<Saveinfo> Saveinfo::saveinfo;

const engine::TypeInfo& Saveinfo::static_type() {
  static const engine::TypeInfo info = engine::TypeBuilder<Saveinfo>("Saveinfo")
                                           .op("save_exp", &Saveinfo::save_exp)
                                           .field("temp_exp", &Saveinfo::temp_exp)
                                           .build();
  return info;
}

void Saveinfo::awake() {
  saveinfo = this;
  engine::Engine::current().service<SceneLoadCommit>();
  invoke_repeating("save_exp", 3.0, 3.0);
}

// Experience earned since the last tick would be lost when the game stops; commit it while the
// save file is still to be written.
void Saveinfo::on_application_quit() {
  save_exp();
}
void Saveinfo::on_application_pause(bool paused) {
  if (paused) save_exp();
}

void Saveinfo::save_doller(std::int32_t coins) {
  engine::SaveGame::save(SaveMark::totalldoller, coins);
}

void Saveinfo::save_playerlevels(std::int32_t level) {
  engine::SaveGame::save(SaveMark::player_level, level);
}

void Saveinfo::save_bullet(std::int32_t count) {
  engine::SaveGame::save(SaveMark::bullet, count);
}

void Saveinfo::save_carindex(std::int32_t index) {
  engine::SaveGame::save(SaveMark::carindex, index);
}

void Saveinfo::save_car_index(std::int32_t car) {
  // Another number is ignored and the earlier choice stays, whereas save_carindex stores whatever
  // it is given.
  if (car == 2 || car == 3 || car == 4) engine::SaveGame::save(SaveMark::carindex, car);
}

void Saveinfo::save_car_unclock(std::int32_t car) {
  if (car == 2) engine::SaveGame::save(SaveMark::car_2_unlocked, true);
  if (car == 3) engine::SaveGame::save(SaveMark::car_3_unlocked, true);
  if (car == 4) engine::SaveGame::save(SaveMark::car_4_unlocked, true);
}

void Saveinfo::save_ablity_unclock(std::int32_t ability) {
  if (ability == 1) engine::SaveGame::save(SaveMark::ablity_1_unlocked, true);
  if (ability == 2) engine::SaveGame::save(SaveMark::ablity_2_unlocked, true);
}

void Saveinfo::save_temp_exp(std::int32_t amount) {
  // Changes memory only; the save file sees the amount at the next save_exp.
  temp_exp = capped_add(temp_exp, amount);
}

void Saveinfo::save_exp() {
  // Without the reader the total is unknown: keep the pending amount for the next commit.
  if (!LoadInfo::loadinfo) return;
  const std::int32_t total = LoadInfo::loadinfo->load_exp();
  // With 100 stored and 25 pending this writes 125; a tick with nothing pending writes the same
  // total again.
  engine::SaveGame::save(SaveMark::totallexp, capped_add(total, temp_exp));
  // Cleared after the write, so a save that throws keeps the amount pending; without the reset the
  // next tick would add the same 25 again.
  temp_exp = 0;
}
