// The read side of the save store: every read with the default that stands for a value that was
// never saved.
#pragma once

#include <cstdint>

#include "engine/core/engine.h"

class PublicObjectHolder;
struct AmmunitionEntry;

class LoadInfo : public engine::Component {
  ENGINE_COMPONENT(LoadInfo)

  static engine::Ref<LoadInfo> loadinfo;

  void awake() override;

  std::int32_t load_doller();
  std::int32_t load_exp();
  std::int32_t load_level();
  std::int32_t load_bullet();
  std::int32_t load_carindex();
  bool load_unlockedcar(std::int32_t car);
  bool load_ablity(std::int32_t ability);

  // When play begins: the ammunition bar and counter of a reward weapon still in the main slot,
  // and the ability buttons that were bought.
  void start_game_show_bullet();

 private:
  void restore_ammunition(PublicObjectHolder& holder, const AmmunitionEntry& ammo);
};
