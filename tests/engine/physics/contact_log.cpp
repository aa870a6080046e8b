/*
 * Stores each contact and the other object's name before calling the test's callback, so the
 * callback already finds both in the log.
 */
#include "tests/engine/physics/contact_log.h"

#include "engine/core/object.h"

namespace test_support {

const engine::TypeInfo& ContactLog::static_type() {
  static const engine::TypeInfo info = engine::TypeBuilder<ContactLog>("ContactLog").build();
  return info;
}

void ContactLog::on_collision_enter(const engine::Collision& c) {
  hits.push_back(c);
  names.push_back(c.object->name());
  if (on_contact) on_contact(*this, c);
}

}  // namespace test_support
