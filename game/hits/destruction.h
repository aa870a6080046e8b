// The breakable prop: a fragile prop swaps itself for its physics chunks when clicked, when it
// touches anything but another fragile prop, or by itself soon after it appears, and removes
// itself some seconds after the break.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/collision.h"

class destruction : public engine::Component {
  ENGINE_COMPONENT(destruction)

  void start() override;
  void on_collision_enter(const engine::Collision& contact) override;
  void on_mouse_down() override;

  std::vector<engine::Ref<engine::Object>> Chunks;
  std::vector<engine::Ref<engine::Object>> HidingObjs;
  std::int32_t Health = 100;
  float ExplosionForce = 200.0f;
  float ChunksRotation = 20.0f;
  float strength = 5.0f;
  bool BreakByClick = false;
  bool DestroyAftertime = true;
  float time = 10.0f;
  engine::Ref<engine::Object> FX;
  bool AutoDestroy = true;
  float AutoDestTime = 2.0f;

 private:
  void BreakApart();
  void DestroySelf();
};

// What both breakable kinds do at the break: the own object stops being drawn, touched and
// moved, and every chunk is shown and pushed once, in its own frame, over the next physics step.
void swap_for_chunks(engine::Object& self, const std::vector<engine::Ref<engine::Object>>& chunks,
                     float explosion_force, float chunks_rotation);
