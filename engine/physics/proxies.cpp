// From Bullet objects back to colliders, and from collider settings to Bullet shapes.
#include "engine/physics/proxies.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"

namespace engine {

namespace {
// Bullet's default margin is embedded in a box; smaller boxes need a smaller one.
constexpr float kBoxMargin = 0.04f;
constexpr float kMinExtent = 1e-3f;

float usable(float v) {
  return std::isfinite(v) ? std::max(std::abs(v), kMinExtent) : kMinExtent;
}
}  // namespace

ColliderProxy* collider_of(const btCollisionObject* object, int child_index) {
  if (!object) return nullptr;
  switch (object->getUserIndex()) {
    case kBodyProxy: {
      const auto* body = static_cast<const BodyProxy*>(object->getUserPointer());
      const auto& parts = body->colliders;
      // A body with one collider may use its shape directly; then Bullet names no child.
      if (parts.size() == 1) return parts.front();
      if (child_index >= 0 && static_cast<std::size_t>(child_index) < parts.size()) {
        return parts[static_cast<std::size_t>(child_index)];
      }
      return nullptr;
    }
    case kStaticProxy:
      return static_cast<ColliderProxy*>(object->getUserPointer());
    default:
      return nullptr;
  }
}

std::unique_ptr<btCollisionShape> make_shape(const Collider& c) {
  const ColliderShape s = c.world_shape();
  if (s.kind == ColliderShape::Kind::Sphere) {
    return std::make_unique<btSphereShape>(usable(s.radius));
  }
  const btVector3 half(usable(s.half_extents.x), usable(s.half_extents.y),
                       usable(s.half_extents.z));
  auto box = std::make_unique<btBoxShape>(half);
  box->setMargin(std::min(kBoxMargin, 0.5f * std::min({half.x(), half.y(), half.z()})));
  return box;
}

void BodyProxy::record(const Object& o) {
  written_position = o.local_position();
  written_rotation = o.local_rotation();
  written_parent = o.parent();
}

btTransform collider_pose(const Collider& c) {
  const Object& o = c.object();
  return to_bt(o.transform_point(c.center()), o.rotation());
}

}  // namespace engine
