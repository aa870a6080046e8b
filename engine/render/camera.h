// A perspective camera and the two conversions between screen pixels and world points.
// Screen positions have their origin at the bottom left; depth is along the camera's forward.
#pragma once

#include "engine/core/engine.h"
#include "engine/core/math.h"

namespace engine {

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
};

class Camera : public Component {
  ENGINE_COMPONENT(Camera)

  // The enabled camera tagged "MainCamera" on an active object, earliest created; or nullptr.
  static Camera* main();

  // (x, y) pixels at `depth` world units in front of the camera.
  Vec3 screen_to_world_point(const Vec3& screen) const;
  // x and y in pixels, z the depth in front of the camera.
  Vec3 world_to_screen_point(const Vec3& world) const;
  // From the camera through the screen point.
  Ray screen_point_to_ray(const Vec2& screen) const;

  float field_of_view = 60.0f;  // vertical, degrees
  float near_clip = 0.3f;
  float far_clip = 1000.0f;

 private:
  float half_height_at_unit_depth() const;
  float aspect() const;
};

inline constexpr const char* kMainCameraTag = "MainCamera";

}  // namespace engine
