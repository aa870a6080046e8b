// A rigid body: moved by gravity, forces and contacts, or, when kinematic, by its object. Its
// colliders are those on its object and on descendants that have no nearer body of their own.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/world_handle.h"

namespace engine {

struct BodyProxy;

class Rigidbody : public Component {
  ENGINE_COMPONENT(Rigidbody)

  Rigidbody() = default;
  ~Rigidbody() override;

  float mass() const { return mass_; }
  // Kilograms; values that are not a positive number are raised to a tiny positive mass.
  void set_mass(float kilograms);
  bool is_kinematic() const { return kinematic_; }
  // A kinematic body ignores gravity and forces and follows its object's transform.
  void set_kinematic(bool kinematic);

  // Forces and torques act over the next physics step only: a force F on mass m changes the
  // velocity by F / m times the step. A kinematic body or one outside the world ignores them.
  void add_force(const Vec3& force);
  void add_torque(const Vec3& torque);
  // The same, given in the body's own frame.
  void add_relative_force(const Vec3& force);
  void add_relative_torque(const Vec3& torque);

  // World-space velocities; zero for a kinematic body and one outside the world.
  Vec3 velocity() const;
  void set_velocity(const Vec3& velocity);
  Vec3 angular_velocity() const;  // radians per second
  void set_angular_velocity(const Vec3& velocity);

  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

 private:
  friend class PhysicsWorld;
  void leave_world();

  float mass_ = 1.0f;
  bool kinematic_ = false;
  WorldHandle<BodyProxy> handle_;
};

}  // namespace engine
