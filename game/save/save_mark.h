// The save file's key names, each equal to its own field name.
#pragma once

#include <string>

#include "engine/core/engine.h"

// LoadInfo and Saveinfo meet only through these strings, so changing one makes values stored under
// the old key read as never saved.
class SaveMark : public engine::Component {
  ENGINE_COMPONENT(SaveMark)

  static inline const std::string extra_damage = "extra_damage";
  static inline const std::string totalldoller = "totalldoller";
  // Holds committed experience only; the pending part stays in Saveinfo's temp_exp until save_exp
  // adds it.
  static inline const std::string totallexp = "totallexp";
  static inline const std::string player_level = "player_level";
  // Only the remaining count is stored; the bar's maximum is taken from the weapon's ammunition
  // entry.
  static inline const std::string bullet = "bullet";
  static inline const std::string carindex = "carindex";
  static inline const std::string main_slots = "main_slots";
  static inline const std::string slots2 = "slots2";
  static inline const std::string slots3 = "slots3";
  static inline const std::string slots4 = "slots4";
  static inline const std::string slots5 = "slots5";
  static inline const std::string currentcarimg = "currentcarimg";
  static inline const std::string buyslotimg2 = "buyslotimg2";
  static inline const std::string buyslotimg3 = "buyslotimg3";
  static inline const std::string buyslotimg4 = "buyslotimg4";
  static inline const std::string ablity_1_unlocked = "ablity_1_unlocked";
  static inline const std::string ablity_2_unlocked = "ablity_2_unlocked";
  // Saveinfo only ever writes true to the unlock keys, and an absent key reads as false, so a
  // locked car needs no entry.
  static inline const std::string car_2_unlocked = "car_2_unlocked";
  static inline const std::string car_3_unlocked = "car_3_unlocked";
  static inline const std::string car_4_unlocked = "car_4_unlocked";
  static inline const std::string iscanclehint = "iscanclehint";
};
