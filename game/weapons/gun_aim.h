// The gun rig's aim: it holds the two screen offsets that every launch subtracts from the touch
// point.
#pragma once

#include "engine/core/engine.h"

class GunAim : public engine::Component {
  ENGINE_COMPONENT(GunAim)

  static engine::Ref<GunAim> gunAim;

  void awake() override;
  void start() override;

  float aim_to_left = 300.0f;
  float aim_to_bottom = 500.0f;
};
