// Physics scenes for tests: boxes with or without bodies on a ground whose top is at y = 0, and
// frames of exactly one fixed step.
#pragma once

#include "engine/core/object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "tests/engine/physics/contact_log.h"
#include "tests/support/engine_fixture.h"

namespace test_support {

class PhysicsTest : public EngineTest {
 protected:
  static constexpr double kStep = 0.02;

  void steps(int n) { frames(n, kStep); }
  engine::PhysicsWorld& world() { return engine::PhysicsWorld::current(); }

  static engine::Object* box(const std::string& name, const engine::Vec3& position,
                             const engine::Vec3& size = engine::Vec3(1.0f),
                             engine::Object* parent = nullptr) {
    engine::Object* o = engine::Object::create(name, parent);
    o->set_local_position(position);
    o->add_component<engine::BoxCollider>()->set_size(size);
    return o;
  }
  static engine::Rigidbody* body(engine::Object* o, float mass = 1.0f) {
    auto* rb = o->add_component<engine::Rigidbody>();
    rb->set_mass(mass);
    return rb;
  }
  static ContactLog* log_on(engine::Object* o) { return o->add_component<ContactLog>(); }
  static engine::Object* ground() {
    return box("ground", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
  }
};

}  // namespace test_support
