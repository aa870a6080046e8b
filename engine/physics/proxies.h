// What the physics world keeps per body and per collider. The world owns these; components only
// point at them, and the Bullet objects point back through their user index and pointer.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Collider;
class Object;
class Rigidbody;
struct BodyProxy;

inline constexpr float kFriction = 0.6f;

// The user index of a Bullet collision object says what its user pointer is.
enum ProxyKind : int { kBodyProxy = 1, kStaticProxy = 2 };

struct ColliderProxy {
  Collider* collider = nullptr;
  std::uint64_t id = 0;  // stable for the collider's life: the key of its contact pairs
  std::unique_ptr<btCollisionShape> shape;
  BodyProxy* body = nullptr;                 // the body it is a part of, if any
  std::unique_ptr<btCollisionObject> fixed;  // its own static object, if it has no body
  bool waiting = false;                      // neither part of a body nor static yet
};

struct BodyProxy {
  Rigidbody* rigidbody = nullptr;
  Object* object = nullptr;  // the rigid body's, kept here because every step reads it
  btEmptyShape empty;        // the shape of a body without colliders
  std::unique_ptr<btCompoundShape> compound;  // when the body's shape is not its one collider's
  std::unique_ptr<btRigidBody> body;
  std::vector<ColliderProxy*> colliders;  // child i of the compound is colliders[i]
  bool in_world = false;
  bool dirty = true;  // colliders, mass or mode changed since the body entered the world
  // Asleep when the step began: Bullet then leaves the body's contacts with other sleepers as
  // they were, and so does the contact tracker.
  bool asleep_in_step = false;
  // The body's only collider and its id while the body is in the world with exactly one, else
  // nullptr: every step's contacts ask for it, and it sits beside asleep_in_step, which they read
  // too, to spare a look into the colliders and their proxies.
  ColliderProxy* sole = nullptr;
  std::uint64_t sole_id = 0;
  // The object's local pose as the last step left it: anything else means that game code moved
  // the object, and the body jumps to it.
  Vec3 written_position{0.0f};
  Quat written_rotation{1.0f, 0.0f, 0.0f, 0.0f};
  const Object* written_parent = nullptr;

  void record(const Object& o);
};

// The collider that a contact point or ray hit names: a child of a body's compound, or a
// static object.
ColliderProxy* collider_of(const btCollisionObject* object, int child_index);

std::unique_ptr<btCollisionShape> make_shape(const Collider& c);

// Where the collider's shape sits in the world: its object's pose with the centre applied.
btTransform collider_pose(const Collider& c);

}  // namespace engine
