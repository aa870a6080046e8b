// Draw order of the bars by their distance from the camera.
#include "game/progress/healthbar_root.h"

#include <algorithm>
#include <cmath>

const engine::TypeInfo& HealthbarRoot::static_type() {
  static const engine::TypeInfo info = engine::TypeBuilder<HealthbarRoot>("HealthbarRoot")
                                           .ref(&HealthbarRoot::healthBars)
                                           .ref(&HealthbarRoot::mainCamera)
                                           .ref(&HealthbarRoot::cameraNode)
                                           .build();
  return info;
}

void HealthbarRoot::awake() {
  healthBars.clear();
}

void HealthbarRoot::start() {
  mainCamera = engine::Camera::main();
  cameraNode = &mainCamera->object();
  for (engine::Object* bar : object().children()) healthBars.emplace_back(bar);
}

void HealthbarRoot::update() {
  // A bar whose copy is gone has nothing left to draw.
  std::erase_if(healthBars, [](const engine::Ref<engine::Object>& bar) { return !bar; });
  // std::sort, not a stable sort: it needs no buffer, so an idle frame allocates nothing.
  std::sort(healthBars.begin(), healthBars.end(),
            [this](const engine::Ref<engine::Object>& a, const engine::Ref<engine::Object>& b) {
              return CompareByDistance(a, b) < 0;
            });
  const int count = static_cast<int>(healthBars.size());
  for (int i = 0; i < count; ++i) healthBars[i]->set_sibling_index(count - 1 - i);
}

int HealthbarRoot::CompareByDistance(const engine::Ref<engine::Object>& a,
                                     const engine::Ref<engine::Object>& b) const {
  const float da = distance_squared(*a);
  const float db = distance_squared(*b);
  // A distance that is not a number sorts first, so the order stays a strict weak one.
  if (std::isnan(da) || std::isnan(db)) return std::isnan(db) - std::isnan(da);
  if (da < db) return -1;
  if (da > db) return 1;
  return 0;
}

float HealthbarRoot::distance_squared(const engine::Object& bar) const {
  const engine::Vec3 world = mainCamera->screen_to_world_point(bar.position());
  const engine::Vec3 offset = world - cameraNode->position();
  return glm::dot(offset, offset);
}
