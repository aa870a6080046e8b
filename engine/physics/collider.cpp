// A collider's way in and out of the world, following its enable and disable hooks.
#include "engine/physics/collider.h"

#include "engine/core/object.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/proxies.h"
#include "engine/physics/rigidbody.h"

namespace engine {

const TypeInfo& Collider::static_type() {
  static const TypeInfo info = TypeBuilder<Collider>("Collider").build();
  return info;
}

Collider::~Collider() {
  leave_world();
}

void Collider::set_center(const Vec3& center) {
  center_ = center;
  shape_changed();
}

void Collider::shape_changed() {
  // Outside the world nothing needs doing: add_collider() builds the shape from the current values
  // on enable.
  if (handle_) handle_.world->collider_shape_changed(*handle_.proxy);
}

Rigidbody* Collider::attached_rigidbody() const {
  if (!handle_) return nullptr;
  // Searched afresh, since the proxy's own body stays null until settle() places the collider.
  BodyProxy* b = handle_.world->nearest_body(*this);
  return b ? b->rigidbody : nullptr;
}

void Collider::on_enable() {
  // The check keeps one proxy per collider.
  if (!handle_) PhysicsWorld::current().add_collider(*this);
}

void Collider::on_disable() {
  leave_world();
}

void Collider::on_destroy() {
  leave_world();
}

// Disable, destroy and the destructor may all come here: remove_collider() resets the handle, so
// only the first call acts.
void Collider::leave_world() {
  if (handle_) handle_.world->remove_collider(handle_.proxy);
}

}  // namespace engine
