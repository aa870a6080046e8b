// Sphere radii, scaled by the largest axis of the object's scale so the sphere still encloses
// what it enclosed unscaled.
#include "engine/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"

namespace engine {

const TypeInfo& SphereCollider::static_type() {
  static const TypeInfo info =
      TypeBuilder<SphereCollider>("SphereCollider", &Collider::static_type()).build();
  return info;
}

void SphereCollider::set_radius(float radius) {
  radius_ = radius;
  shape_changed();
}

ColliderShape SphereCollider::world_shape() const {
  const Vec3 s = glm::abs(object().lossy_scale());
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Sphere;
  shape.radius = std::abs(radius_) * std::max({s.x, s.y, s.z});
  return shape;
}

}  // namespace engine
