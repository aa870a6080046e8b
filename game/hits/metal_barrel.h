// The metal barrel: it bursts into chunks a few seconds after it hits the car or is set burning
// by a click, or by itself soon after it appears; its explosion light then fades out.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/collision.h"

class MetalBarrel : public engine::Component {
  ENGINE_COMPONENT(MetalBarrel)

  void start() override;
  void on_collision_enter(const engine::Collision& contact) override;
  void on_mouse_down() override;
  void fixed_update() override;

  std::vector<engine::Ref<engine::Object>> Chunks;
  float BurningTime = 3.0f;
  std::int32_t Health = 100;
  float ExplosionForce = 200.0f;
  float ChunksRotation = 20.0f;
  bool BreakByClick = true;
  bool DestroyAfterTime = true;
  float time = 5.0f;
  engine::Ref<engine::Object> ExpLight;
  engine::Ref<engine::Object> FireFX;
  bool AutoDestroy = true;
  float AutoDestTime = 2.0f;

 private:
  void BreakApart();
  void DestroySelf();
};
