// Box shape sizes, scaled with the object.
#include "engine/physics/box_collider.h"

#include <cmath>

#include "engine/core/object.h"

namespace engine {

const TypeInfo& BoxCollider::static_type() {
  static const TypeInfo info =
      TypeBuilder<BoxCollider>("BoxCollider", &Collider::static_type()).build();
  return info;
}

void BoxCollider::set_size(const Vec3& size) {
  size_ = size;
  shape_changed();
}

ColliderShape BoxCollider::world_shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  // The absolute value keeps extents non-negative under a mirroring scale: size 2 at scale -3
  // gives -6, then 6, and a half extent of 3 on that axis.
  s.half_extents = glm::abs(size_ * object().lossy_scale()) * 0.5f;
  return s;
}

}  // namespace engine
