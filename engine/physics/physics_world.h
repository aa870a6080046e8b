// The physics service of an engine: one Bullet world per scene, stepped once per fixed step,
// with contact reports after each step and presses on colliders. Bodies and colliders enter and
// leave it through their components' enable and disable hooks.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/physics/raycast.h"

class btDiscreteDynamicsWorld;

namespace engine {

class Collider;
class Rigidbody;
struct BodyProxy;
struct ColliderProxy;
struct BulletWorld;
class ContactTracker;

class PhysicsWorld : public Service {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The running engine's world, made on first use.
  static PhysicsWorld& current();

  Vec3 gravity() const { return gravity_; }
  void set_gravity(const Vec3& gravity);

  std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction,
                                    float max_distance = std::numeric_limits<float>::infinity(),
                                    int layer_mask = kDefaultRaycastLayers);

  // Bodies and colliders in the world now.
  std::size_t body_count() const { return bodies_.size(); }
  std::size_t collider_count() const { return colliders_.size(); }

  // The Bullet world of the loaded scene, for tools that time the engine against Bullet alone.
  const btDiscreteDynamicsWorld& bullet_world() const;

 private:
  friend class Rigidbody;
  friend class Collider;

  void add_body(Rigidbody& rb);
  void remove_body(BodyProxy* body);
  void body_mode_changed(BodyProxy& body);
  void add_collider(Collider& c);
  void remove_collider(ColliderProxy* c);
  void collider_shape_changed(ColliderProxy& c);

  void fixed_step();
  void press();
  void new_world();

  // Puts every collider that waits for a place into its body or the world as a static object,
  // and rebuilds the bodies whose colliders or mode changed.
  void settle();
  void place(ColliderProxy& c);
  void unplace(ColliderProxy& c);
  void rebuild(BodyProxy& b);
  void sync_before_step();
  void write_back();
  void wake_neighbours(const void* collision_object);
  BodyProxy* nearest_body(const Collider& c) const;

  Engine& engine_;
  Vec3 gravity_{0.0f, -9.81f, 0.0f};
  std::unique_ptr<BulletWorld> bullet_;
  std::unique_ptr<ContactTracker> contacts_;
  std::vector<std::unique_ptr<BodyProxy>> bodies_;
  std::vector<std::unique_ptr<ColliderProxy>> colliders_;
  std::vector<ColliderProxy*> waiting_;
  bool bodies_dirty_ = false;
  struct WriteOrder {
    int depth;
    std::uint64_t seq;
    BodyProxy* body;
  };
  std::vector<WriteOrder> write_order_;   // kept to spare the step an allocation
  std::vector<Object*> subtree_scratch_;  // the same for add_body, which calls no game code
};

}  // namespace engine
