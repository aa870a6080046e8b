// The write side of the save store: typed writes by key, and the experience earned since the last
// commit, committed every 3 seconds (and when the application quits or pauses, and before a
// scene load).
#pragma once

#include <cstdint>

#include "engine/core/engine.h"

class Saveinfo : public engine::Component {
  ENGINE_COMPONENT(Saveinfo)

  static engine::Ref<Saveinfo> saveinfo;

  void awake() override;
  void on_application_quit() override;
  void on_application_pause(bool paused) override;

  void save_doller(std::int32_t coins);
  void save_playerlevels(std::int32_t level);
  void save_bullet(std::int32_t count);
  void save_carindex(std::int32_t index);
  void save_car_index(std::int32_t car);
  void save_car_unclock(std::int32_t car);
  void save_ablity_unclock(std::int32_t ability);
  void save_temp_exp(std::int32_t amount);
  void save_exp();

  std::int32_t temp_exp = 0;
};
