/*
 * Checks rotations and parenting against vectors worked out by hand, compared component by
 * component within a small tolerance. The tests pin down the order in which euler angles apply,
 * the direction an object faces after look_at, and what becomes of local and world positions when
 * an object gets a parent that later turns.
 */
#include <gtest/gtest.h>

#include "tests/support/engine_fixture.h"

namespace {

using engine::Object;
using engine::Vec3;

void expect_near(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class Transforms : public test_support::EngineTest {};

TEST_F(Transforms, EulerAppliesZThenXThenY) {
  // z 90 turns right into up; then y 90 turns forward into right.
  expect_near(engine::euler(0, 0, 90) * engine::kRight, engine::kUp);
  expect_near(engine::euler(0, 90, 0) * engine::kForward, engine::kRight);
  expect_near(engine::euler(90, 0, 0) * engine::kForward, Vec3(0, -1, 0));
  const auto q = engine::euler(0, 90, 90);
  expect_near(q * engine::kRight, engine::kUp);  // z first: right -> up, then y leaves up alone
  const Vec3 angles = engine::euler_angles(engine::euler(30, 40, 50));
  expect_near(angles, Vec3(30, 40, 50), 1e-3f);
}

TEST_F(Transforms, LookAtTurnsForwardTowardsThePoint) {
  Object* o = Object::create("o");
  o->set_position({1, 1, 1});
  // The last point is offset by (0, 8, 0.001), almost straight up, where the forward direction
  // nearly lines up with the up axis.
  for (Vec3 p : {Vec3(1, 1, 5), Vec3(4, 1, 1), Vec3(-2, 3, 0), Vec3(1, 9, 1.001f)}) {
    o->look_at(p);
    expect_near(o->forward(), glm::normalize(p - o->position()));
  }
  EXPECT_EQ(engine::look_rotation(Vec3(0)), engine::identity_rotation());
}

TEST_F(Transforms, ParentingKeepsOrDropsTheWorldPose) {
  Object* parent = Object::create("parent");
  parent->set_position({10, 0, 0});
  parent->set_rotation(engine::euler(0, 90, 0));
  Object* child = Object::create("child");
  child->set_position({0, 0, 5});
  child->set_parent(parent, true);
  expect_near(child->position(), Vec3(0, 0, 5));
  Object* other = Object::create("other");
  other->set_position({0, 0, 5});
  other->set_parent(parent, false);
  expect_near(other->local_position(), Vec3(0, 0, 5));
  // The parent's quarter turn carries local (0, 0, 5) to world (5, 0, 0), added to its x of 10.
  expect_near(other->position(), Vec3(15, 0, 0));  // local +z is the parent's right
  parent->rotate_around_world_axis(engine::kUp, -90);
  // The -90 cancels the parent's 90, so the offset points along world z again.
  expect_near(other->position(), Vec3(10, 0, 5));
}

}  // namespace
