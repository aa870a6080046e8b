// Forces, torques, kinematic bodies and copies of bodies.
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/physics/raycast.h"
#include "tests/engine/physics/physics_fixture.h"

namespace {

using engine::Object;
using engine::Rigidbody;
using engine::Vec3;

// Gravity and the length of one step, from which the expected speeds are worked out, so both must
// agree with the world the fixture runs.
constexpr float kG = 9.81f;
constexpr float kDt = 0.02f;

struct ForceCase {
  float mass;
  // Expected speed along z after one step, which is force times step length over mass.
  float speed;
};

class ForceMode : public test_support::PhysicsTest,
                  public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceMode, AForceChangesVelocityByForceOverMassTimesOneStep) {
  Object* prop = nullptr;
  Rigidbody* rb = nullptr;
  load_scene([&] {
    prop = box("prop", {0.0f, 100.0f, 0.0f});
    rb = body(prop, GetParam().mass);
  });
  rb->add_force({0.0f, 0.0f, 2650.0f});
  steps(1);
  EXPECT_NEAR(rb->velocity().z, GetParam().speed, 1e-3f);

  // The force acted in that step only; gravity goes on acting.
  steps(4);
  EXPECT_NEAR(rb->velocity().z, GetParam().speed, 1e-3f);
  // Five steps give -9.81 * 5 * 0.02 = -0.981, whatever the mass.
  EXPECT_NEAR(rb->velocity().y, -kG * 5 * kDt, 1e-4f);
  // The object follows its body.
  EXPECT_NEAR(prop->position().z, GetParam().speed * 5 * kDt, 1e-3f);
}

// 2650 * 0.02 is 53 for a mass of 1 and 26.5 for a mass of 2.
INSTANTIATE_TEST_SUITE_P(Masses, ForceMode,
                         ::testing::Values(ForceCase{1.0f, 53.0f}, ForceCase{2.0f, 26.5f}));

using Bodies = test_support::PhysicsTest;

TEST_F(Bodies, AForceAddedInFixedUpdateActsInThatSameStep) {
  Rigidbody* rb = nullptr;
  load_scene([&] {
    Object* o = box("pushed", {0.0f, 100.0f, 0.0f});
    rb = body(o);
    // The callback copies the pointer, so rb must be assigned before this line.
    log_on(o)->on_step = [rb](test_support::ContactLog&) { rb->add_force({0.0f, 0.0f, 10.0f}); };
  });
  steps(5);
  // Five steps of 10 * 0.02 make 1.0. Were each force held back until the following step, only
  // four would have counted and the speed would be 0.8.
  EXPECT_NEAR(rb->velocity().z, 10.0f * 5 * kDt, 1e-4f);
}

TEST_F(Bodies, RelativeForceAndTorqueActAlongTheBodysOwnAxes) {
  Rigidbody* rb = nullptr;
  load_scene([&] {
    Object* o = box("turned", {0.0f, 100.0f, 0.0f});
    // A quarter turn about y: the body's forward is world +x.
    o->set_rotation(engine::euler(0.0f, 90.0f, 0.0f));
    rb = body(o);
  });
  rb->add_relative_force({0.0f, 0.0f, 10.0f});
  rb->add_relative_torque({0.0f, 0.0f, 5.0f});
  steps(1);
  // The push along the body's own z shows up as 10 * 0.02 = 0.2 along world x.
  EXPECT_NEAR(rb->velocity().x, 10.0f * kDt, 1e-4f);
  EXPECT_NEAR(rb->velocity().z, 0.0f, 1e-4f);
  // A unit cube of 1 kg has a moment of inertia of 1/6 about each axis.
  const Vec3 w = rb->angular_velocity();
  // Dividing by an inertia of 1/6 multiplies by 6, so the spin is 5 * 6 * 0.02 = 0.6, about world
  // x because that is where the body's z axis points.
  EXPECT_NEAR(w.x, 5.0f * 6.0f * kDt, 2e-3f);
  EXPECT_NEAR(w.y, 0.0f, 1e-4f);
  EXPECT_NEAR(w.z, 0.0f, 1e-4f);
}

TEST_F(Bodies, AKinematicBodyIgnoresGravityAndForcesAndFollowsItsObject) {
  Object* prop = nullptr;
  Rigidbody* rb = nullptr;
  load_scene([&] {
    prop = box("prop", {0.0f, 5.0f, 0.0f});
    rb = body(prop);
  });
  steps(5);
  // Makes sure the body is really falling, or the standstill checked below would prove nothing.
  ASSERT_LT(prop->position().y, 5.0f);

  // Turned kinematic while falling, as a prop does when it breaks.
  rb->set_kinematic(true);
  const Vec3 held = prop->position();
  rb->add_force({0.0f, 0.0f, 2650.0f});
  rb->add_relative_torque({0.0f, 0.0f, 100.0f});
  steps(10);
  // Compared exactly, since a kinematic body's object must not drift at all.
  EXPECT_EQ(prop->position(), held);
  EXPECT_EQ(rb->velocity(), Vec3(0.0f));

  prop->set_position({3.0f, 5.0f, 0.0f});
  steps(1);
  EXPECT_EQ(prop->position(), Vec3(3.0f, 5.0f, 0.0f));
  // The ray tests the collider, not just the object: a unit cube centred at y 5 has its top at
  // 5.5, and it is hit only if the shape moved to x 3 as well.
  const auto hit = engine::raycast({3.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 20.0f);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.y, 5.5f, 1e-3f);
  EXPECT_EQ(hit->rigidbody.get(), rb);

  // Back to dynamic: it falls again from where its object is.
  rb->set_kinematic(false);
  steps(1);
  // One step from rest gives -0.1962, so the speed from before the switch to kinematic has not
  // come back.
  EXPECT_NEAR(rb->velocity().y, -kG * kDt, 1e-4f);
}

TEST_F(Bodies, AnObjectMovedByCodeTakesItsBodyAlong) {
  Object* prop = nullptr;
  Rigidbody* rb = nullptr;
  load_scene([&] {
    prop = box("prop", {0.0f, 10.0f, 0.0f});
    rb = body(prop);
  });
  steps(5);
  const float falling = rb->velocity().y;
  prop->set_position({5.0f, 20.0f, 0.0f});
  steps(1);
  // It goes on falling from where it was put, with the speed it had.
  EXPECT_NEAR(rb->velocity().y, falling - kG * kDt, 1e-4f);
  EXPECT_NEAR(prop->position().x, 5.0f, 1e-6f);
  // The step updates the speed first and then moves by the new speed: about -0.981 - 0.196 =
  // -1.177, so y ends near 20 - 0.0235.
  EXPECT_NEAR(prop->position().y, 20.0f + rb->velocity().y * kDt, 1e-4f);
}

TEST_F(Bodies, CopiesOfATemplateHaveBodiesOfTheirOwn) {
  Object* crate = nullptr;
  load_scene([&] {
    crate = Object::create_template("crate");
    crate->add_component<engine::BoxCollider>();
    body(crate);
  });
  // A template is only a pattern: its body and collider stay out of the world until a copy is
  // made.
  EXPECT_EQ(world().body_count(), 0u);
  EXPECT_EQ(world().collider_count(), 0u);

  Object* a = engine::instantiate(*crate, {0.0f, 50.0f, 0.0f}, engine::identity_rotation());
  Object* b = engine::instantiate(*crate, {5.0f, 50.0f, 0.0f}, engine::identity_rotation());
  EXPECT_EQ(world().body_count(), 2u);
  a->get_component<Rigidbody>()->add_force({0.0f, 0.0f, 2650.0f});
  steps(1);
  EXPECT_NEAR(a->get_component<Rigidbody>()->velocity().z, 53.0f, 1e-3f);
  // The force went to the first copy alone, which shows that the two share no body.
  EXPECT_NEAR(b->get_component<Rigidbody>()->velocity().z, 0.0f, 1e-6f);

  engine::destroy(a);
  // The body count is read only after another step has followed the destroy.
  steps(1);
  EXPECT_EQ(world().body_count(), 1u);
  // The remaining copy has fallen for two steps, -9.81 * 2 * 0.02 = -0.3924, undisturbed by the
  // removal of the other.
  EXPECT_NEAR(b->get_component<Rigidbody>()->velocity().y, -kG * 2 * kDt, 1e-4f);
  EXPECT_NEAR(b->position().x, 5.0f, 1e-6f);
}

}  // namespace
