// A sphere collider: a radius scaled by the largest axis of the object's scale.
#pragma once

#include "engine/physics/collider.h"

namespace engine {

class SphereCollider : public Collider {
  ENGINE_COMPONENT(SphereCollider)

  SphereCollider() = default;

  float radius() const { return radius_; }
  void set_radius(float radius);

  ColliderShape world_shape() const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
