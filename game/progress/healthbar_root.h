// The shared parent of every placed bar copy under the overlay canvas: it redraws nearer bars
// over farther ones every frame.
#pragma once

#include <vector>

#include "engine/core/engine.h"
#include "engine/render/camera.h"

class HealthbarRoot : public engine::Component {
  ENGINE_COMPONENT(HealthbarRoot)

  void awake() override;
  void start() override;
  void update() override;

  // Ascending by the squared distance from the camera of each bar's screen point taken back into
  // the world: -1, 0 or 1.
  int CompareByDistance(const engine::Ref<engine::Object>& a,
                        const engine::Ref<engine::Object>& b) const;

  // The bars under the root when it starts; bars placed later are not drawn in order.
  std::vector<engine::Ref<engine::Object>> healthBars;
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::Object> cameraNode;

 private:
  float distance_squared(const engine::Object& bar) const;
};
