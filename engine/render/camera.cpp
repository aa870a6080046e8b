// Pinhole projection in the left-handed frame: +z forward, +x right, +y up.
#include "engine/render/camera.h"

#include <cmath>

namespace engine {

const TypeInfo& Camera::static_type() {
  static const TypeInfo info = TypeBuilder<Camera>("Camera").build();
  return info;
}

// Searches the objects anew on each call, so changes of tag, activity or enabled state count at
// once. A tagged object without an enabled camera does not end the search.
Camera* Camera::main() {
  for (const auto& o : Engine::current().objects()) {
    if (!o->alive() || !o->compare_tag(kMainCameraTag) || !o->active_in_hierarchy()) continue;
    if (auto* cam = o->get_component<Camera>(); cam && cam->enabled()) return cam;
  }
  return nullptr;
}

float Camera::half_height_at_unit_depth() const {
  // At 60 degrees this is tan(30°), about 0.577: the view reaches that far above and below the
  // axis at depth 1.
  return std::tan(glm::radians(field_of_view) * 0.5f);
}

float Camera::aspect() const {
  const Engine& e = Engine::current();
  return e.screen_height() > 0 ? static_cast<float>(e.screen_width()) / e.screen_height() : 1.0f;
}

Vec3 Camera::screen_to_world_point(const Vec3& screen) const {
  const Engine& e = Engine::current();
  // Maps pixels 0..width to -1..1: x = 600 on a width of 800 gives 0.5.
  const float ndc_x = 2.0f * screen.x / static_cast<float>(e.screen_width()) - 1.0f;
  const float ndc_y = 2.0f * screen.y / static_cast<float>(e.screen_height()) - 1.0f;
  const float h = half_height_at_unit_depth() * screen.z;
  const Vec3 local(ndc_x * h * aspect(), ndc_y * h, screen.z);
  const Object& o = object();
  // The object's scale is left out, so depth stays in world units.
  return o.position() + o.rotation() * local;
}

Vec3 Camera::world_to_screen_point(const Vec3& world) const {
  const Engine& e = Engine::current();
  const Object& o = object();
  const Vec3 local = glm::inverse(o.rotation()) * (world - o.position());
  // Dividing by a depth near zero would blow up, so such points land at the screen's centre.
  if (std::abs(local.z) < 1e-6f) {
    return {static_cast<float>(e.screen_width()) * 0.5f,
            static_cast<float>(e.screen_height()) * 0.5f, local.z};
  }
  // Behind the camera h is negative, which mirrors x and y; callers must check the sign of the
  // returned z.
  const float h = half_height_at_unit_depth() * local.z;
  const float ndc_x = local.x / (h * aspect());
  const float ndc_y = local.y / h;
  return {(ndc_x + 1.0f) * 0.5f * static_cast<float>(e.screen_width()),
          (ndc_y + 1.0f) * 0.5f * static_cast<float>(e.screen_height()), local.z};
}

Ray Camera::screen_point_to_ray(const Vec2& screen) const {
  const Vec3 origin = object().position();
  // Any positive depth gives the same direction; 1 keeps the difference from being zero when
  // normalized.
  const Vec3 through = screen_to_world_point(Vec3(screen, 1.0f));
  return {origin, glm::normalize(through - origin)};
}

}  // namespace engine
