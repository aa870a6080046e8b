// A box collider: a size along the object's own axes, scaled with the object.
#pragma once

#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
  ENGINE_COMPONENT(BoxCollider)

  BoxCollider() = default;

  const Vec3& size() const { return size_; }
  void set_size(const Vec3& size);

  ColliderShape world_shape() const override;

 private:
  Vec3 size_{1.0f};
};

}  // namespace engine
