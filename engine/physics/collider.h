// The base of the collider shapes. A collider belongs to the nearest body on its object or an
// ancestor; with no such body it is static and follows its object. Its enabled flag takes it in
// and out of the world, so a disabled collider has no contacts and no ray hits.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/world_handle.h"

namespace engine {

struct ColliderProxy;
class Rigidbody;

// A collider's shape in world units, its object's scale applied.
struct ColliderShape {
  enum class Kind { Box, Sphere };
  Kind kind = Kind::Box;
  Vec3 half_extents{0.5f};
  float radius = 0.5f;
};

class Collider : public Component {
  ENGINE_ABSTRACT_COMPONENT(Collider)

  ~Collider() override;

  // The shape's centre in the object's own frame.
  const Vec3& center() const { return center_; }
  void set_center(const Vec3& center);

  // The body this collider moves with, or nullptr for a static one or one outside the world.
  Rigidbody* attached_rigidbody() const;

  virtual ColliderShape world_shape() const = 0;

  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

 protected:
  Collider() = default;
  // A size changed: the world rebuilds the shape before its next query or step.
  void shape_changed();

 private:
  friend class PhysicsWorld;
  void leave_world();

  Vec3 center_{0.0f};
  WorldHandle<ColliderProxy> handle_;
};

}  // namespace engine
