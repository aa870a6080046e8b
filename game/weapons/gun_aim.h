// The gun rig's aim: every frame it turns the rig towards the shifted touch point and records
// whether that point lies outside the aiming area. It also holds the two screen offsets that
// every launch subtracts from the touch point.
#pragma once

#include <cstdint>

#include "engine/core/engine.h"
#include "engine/render/camera.h"

class GunAim : public engine::Component {
  ENGINE_COMPONENT(GunAim)

  static engine::Ref<GunAim> gunAim;
  // World units in front of the camera of the point the rig turns to.
  static constexpr float kAimDepth = 5.0f;

  void awake() override;
  void start() override;
  void update() override;

  bool GetIsOutOfBounds() const { return isOutOfBounds; }

  std::int32_t borderLeft = 0;
  std::int32_t borderRight = 0;
  std::int32_t borderTop = 0;
  std::int32_t borderBottom = 0;
  engine::Ref<engine::Camera> parentCamera;
  bool isOutOfBounds = false;
  float aim_to_left = 300.0f;
  float aim_to_bottom = 500.0f;
};
