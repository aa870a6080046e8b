// Ray queries: the nearest hit, layers, length, and colliders that come and go with their
// objects.
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/raycast.h"
#include "engine/physics/sphere_collider.h"
#include "tests/engine/physics/physics_fixture.h"

namespace {

using engine::Collider;
using engine::Object;
using engine::Vec3;

struct RayCase {
  const char* name;
  int near_layer;
  float max_distance;
  int mask;
  const char* expected;  // the name of the object hit, or "" for none
  float distance;
};

class Raycast : public test_support::PhysicsTest, public ::testing::WithParamInterface<RayCase> {};

// The near box, one unit wide around z 3, has its front at 2.5; the far sphere, radius 0.5 around
// z 6, has its front at 5.5. The ray starts at z 0 and runs through both centres, so the hit's z
// and its distance are equal.
TEST_P(Raycast, ReturnsTheNearestColliderOnTheMaskWithinItsLength) {
  const RayCase& c = GetParam();
  load_scene([&] {
    Object* near = box("near", {0.0f, 1.0f, 3.0f});
    near->set_layer(c.near_layer);
    Object* far = Object::create("far");
    far->set_local_position({0.0f, 1.0f, 6.0f});
    far->add_component<engine::SphereCollider>()->set_radius(0.5f);
  });
  // The direction has length 2, yet the length and distance count in world units: the near box is
  // hit at 2.5, not at 1.25.
  const auto hit = engine::raycast({0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 2.0f}, c.max_distance, c.mask);
  if (std::string(c.expected).empty()) {
    EXPECT_FALSE(hit);
    return;
  }
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->object().name(), c.expected);
  EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
  EXPECT_NEAR(hit->point.z, c.distance, 1e-3f);
  EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
  EXPECT_FALSE(hit->rigidbody);
}

// A length of 2.4 stops short of the front at 2.5 and 2.6 passes it. In masked_out the shift binds
// before the exclusive or, which takes layer 5 out of the full mask, so the near box is skipped
// and the sphere answers.
INSTANTIATE_TEST_SUITE_P(
    Cases, Raycast,
    ::testing::Values(
        RayCase{"nearest", 0, 20.0f, engine::kDefaultRaycastLayers, "near", 2.5f},
        RayCase{"other_layers_count", 5, 20.0f, engine::kDefaultRaycastLayers, "near", 2.5f},
        RayCase{"ignore_raycast_skipped", engine::kIgnoreRaycastLayer, 20.0f,
                engine::kDefaultRaycastLayers, "far", 5.5f},
        RayCase{"ignore_raycast_when_asked", engine::kIgnoreRaycastLayer, 20.0f, engine::kAllLayers,
                "near", 2.5f},
        RayCase{"masked_out", 5, 20.0f, 1 << 5 ^ engine::kAllLayers, "far", 5.5f},
        RayCase{"short", 0, 2.4f, engine::kDefaultRaycastLayers, "", 0.0f},
        RayCase{"reaches_exactly", 0, 2.6f, engine::kDefaultRaycastLayers, "near", 2.5f},
        RayCase{"zero_length", 0, 0.0f, engine::kDefaultRaycastLayers, "", 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

using Raycasts = test_support::PhysicsTest;

TEST_F(Raycasts, FindAColliderOnATurnedBodysChild) {
  Object* arm = nullptr;
  load_scene([&] {
    Object* base = Object::create("base");
    base->set_local_position({1.0f, 10.0f, 2.0f});
    base->set_rotation(engine::euler(0.0f, 30.0f, 0.0f));
    base->add_component<engine::Rigidbody>()->set_kinematic(true);
    arm = box("arm", {0.0f, 0.0f, 4.0f}, {1.0f, 1.0f, 2.0f}, base);
  });
  // Straight down onto points given in the arm's own frame: 1 long either way along its z,
  // half a unit wide along its x.
  auto down_onto = [arm](float x, float z) {
    // The point goes through the arm's and the base's transforms, so the offsets stay along the
    // arm's own axes despite the 30 degree turn.
    const Vec3 p = arm->transform_point({x, 0.0f, z});
    return engine::raycast(p + Vec3(0.0f, 10.0f, 0.0f), {0.0f, -1.0f, 0.0f}, 20.0f);
  };
  const auto hit = down_onto(0.0f, 0.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider.get(), arm->get_component<Collider>());
  // The turn is about the vertical axis, so the arm's centre stays at height 10 and its top at
  // 10.5.
  EXPECT_NEAR(hit->point.y, 10.5f, 1e-3f);
  EXPECT_TRUE(down_onto(0.0f, 0.9f));
  EXPECT_TRUE(down_onto(0.4f, 0.0f));
  EXPECT_FALSE(down_onto(0.6f, 0.0f));
  EXPECT_FALSE(down_onto(0.0f, 1.1f));
}

TEST_F(Raycasts, CollidersComeAndGoWithTheirObjects) {
  Object* target = nullptr;
  load_scene([&] { target = box("target", {0.0f, 0.0f, 5.0f}); });
  auto ray = [] { return engine::raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 50.0f); };
  ASSERT_TRUE(ray());

  target->set_active(false);
  EXPECT_FALSE(ray());
  target->set_active(true);
  ASSERT_TRUE(ray());

  // The new box is farther away than the old one was, at 10 against 5, so a hit on it shows that
  // the old collider has gone with its scene.
  load_scene([] { box("next", {0.0f, 0.0f, 10.0f}); });
  auto hit = ray();
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->object().name(), "next");

  engine::destroy(&hit->collider->object());
  // The ray is cast again only after a full frame, which gives the destroy time to take effect.
  frames(1);
  EXPECT_FALSE(ray());
  EXPECT_EQ(world().collider_count(), 0u);
}

}  // namespace
