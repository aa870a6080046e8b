// The read side of the save store: every read with the default that stands for a value that was
// never saved.
#pragma once

#include <cstdint>

#include "engine/core/engine.h"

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
};
