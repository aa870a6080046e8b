// Rigid body settings, forces and velocities; the Bullet body itself is the world's.
#include "engine/physics/rigidbody.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/proxies.h"

namespace engine {

namespace {
// A zero or negative mass would make a body static by Bullet's rules; a body is never that.
constexpr float kMinMass = 1e-7f;
}  // namespace

// The descriptor is built on the first call and shared by later ones.
const TypeInfo& Rigidbody::static_type() {
  static const TypeInfo info = TypeBuilder<Rigidbody>("Rigidbody").build();
  return info;
}

// The world's proxy holds a plain pointer to this component, so the link must be cut before the
// memory goes.
Rigidbody::~Rigidbody() {
  leave_world();
}

void Rigidbody::set_mass(float kilograms) {
  // NaN, infinity, zero and negative values all end as kMinMass.
  mass_ = std::isfinite(kilograms) && kilograms > kMinMass ? kilograms : kMinMass;
  // Without a proxy the value is only stored here.
  if (handle_) handle_.world->body_mode_changed(*handle_.proxy);
}

void Rigidbody::set_kinematic(bool kinematic) {
  if (kinematic == kinematic_) return;
  kinematic_ = kinematic;
  if (handle_) handle_.world->body_mode_changed(*handle_.proxy);
}

void Rigidbody::add_force(const Vec3& force) {
  if (!handle_ || kinematic_) return;
  btRigidBody& b = *handle_.proxy->body;
  b.applyCentralForce(to_bt(force));
  // Bullet does not move a sleeping body, so the force would be lost without waking it.
  b.activate(true);
}

void Rigidbody::add_torque(const Vec3& torque) {
  if (!handle_ || kinematic_) return;
  btRigidBody& b = *handle_.proxy->body;
  b.applyTorque(to_bt(torque));
  b.activate(true);
}

void Rigidbody::add_relative_force(const Vec3& force) {
  // Turned into world space first: (0, 0, 1) on an object rotated 90 degrees about y becomes (1,
  // 0, 0). add_force then applies its own checks and wakes the body.
  add_force(object().rotation() * force);
}

void Rigidbody::add_relative_torque(const Vec3& torque) {
  add_torque(object().rotation() * torque);
}

Vec3 Rigidbody::velocity() const {
  // Bullet derives a velocity from a kinematic body's moves, but it is not reported here.
  return handle_ && !kinematic_ ? to_glm(handle_.proxy->body->getLinearVelocity()) : Vec3(0.0f);
}

void Rigidbody::set_velocity(const Vec3& velocity) {
  // Nothing is remembered for later: a velocity set while the body is outside the world is
  // dropped.
  if (!handle_ || kinematic_) return;
  handle_.proxy->body->setLinearVelocity(to_bt(velocity));
  handle_.proxy->body->activate(true);
}

Vec3 Rigidbody::angular_velocity() const {
  return handle_ && !kinematic_ ? to_glm(handle_.proxy->body->getAngularVelocity()) : Vec3(0.0f);
}

void Rigidbody::set_angular_velocity(const Vec3& velocity) {
  if (!handle_ || kinematic_) return;
  handle_.proxy->body->setAngularVelocity(to_bt(velocity));
  handle_.proxy->body->activate(true);
}

void Rigidbody::on_enable() {
  // An existing link means the body is already registered; adding it again would give it a second
  // proxy.
  if (!handle_) PhysicsWorld::current().add_body(*this);
}

void Rigidbody::on_disable() {
  leave_world();
}

void Rigidbody::on_destroy() {
  leave_world();
}

void Rigidbody::leave_world() {
  if (handle_) handle_.world->remove_body(handle_.proxy);
}

}  // namespace engine
