// What a component's on_collision_enter() is told about the other side of a contact that has
// just begun.
#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {

struct Collision {
  // The other collider and the object that carries it.
  Ref<Collider> collider;
  Ref<Object> object;
  // The other side's body: the object of its rigid body, or the collider's object when the
  // collider is static.
  Ref<Object> body;
  // The other rigid body itself; empty for a static collider.
  Ref<Rigidbody> rigidbody;
  // The deepest point of the contact, and its normal pointing from the other side towards the
  // receiver.
  Vec3 point{0.0f};
  Vec3 normal{0.0f};
};

}  // namespace engine
