// Contact episodes and what each side is told, with bodies, static colliders and bodies under
// other objects.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/raycast.h"
#include "tests/engine/physics/physics_fixture.h"

namespace {

using engine::Collider;
using engine::Object;
using engine::Rigidbody;
using engine::Vec3;
using test_support::ContactLog;

using Contacts = test_support::PhysicsTest;

void expect_near(const Vec3& actual, const Vec3& expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(Contacts, ALandingReportsOnceToBothSidesAndAgainAfterABounce) {
  Object *floor = nullptr, *crate = nullptr;
  ContactLog *floor_log = nullptr, *crate_log = nullptr;
  Rigidbody* rb = nullptr;
  load_scene([&] {
    floor = ground();
    floor_log = log_on(floor);
    crate = box("crate", {0.0f, 2.0f, 0.0f});
    rb = body(crate);
    crate_log = log_on(crate);
  });
  steps(100);
  EXPECT_NEAR(crate->position().y, 0.5f, 0.02f);
  ASSERT_EQ(crate_log->hits.size(), 1u);
  ASSERT_EQ(floor_log->hits.size(), 1u);

  const engine::Collision& on_crate = crate_log->hits[0];
  EXPECT_EQ(on_crate.collider.get(), floor->get_component<Collider>());
  EXPECT_EQ(on_crate.object.get(), floor);
  EXPECT_EQ(on_crate.body.get(), floor);  // a static collider is its own body
  EXPECT_FALSE(on_crate.rigidbody);
  expect_near(on_crate.normal, {0.0f, 1.0f, 0.0f}, 1e-3f);
  EXPECT_NEAR(on_crate.point.y, 0.0f, 0.05f);

  const engine::Collision& on_floor = floor_log->hits[0];
  EXPECT_EQ(on_floor.collider.get(), crate->get_component<Collider>());
  EXPECT_EQ(on_floor.object.get(), crate);
  EXPECT_EQ(on_floor.body.get(), crate);
  EXPECT_EQ(on_floor.rigidbody.get(), rb);
  expect_near(on_floor.normal, {0.0f, -1.0f, 0.0f}, 1e-3f);

  rb->set_velocity({0.0f, 4.0f, 0.0f});
  steps(10);
  ASSERT_GT(crate->position().y, 0.8f);
  EXPECT_EQ(crate_log->hits.size(), 1u);
  steps(90);
  EXPECT_EQ(crate_log->hits.size(), 2u);
  EXPECT_EQ(floor_log->hits.size(), 2u);
}

TEST_F(Contacts, SurvivorsOfASceneLoadKeepTheirBodiesAndTheirEpisode) {
  Object* crate = nullptr;
  ContactLog* crate_log = nullptr;
  load_scene([&] {
    Object* floor = ground();
    crate = box("crate", {0.0f, 1.0f, 0.0f});
    body(crate);
    crate_log = log_on(crate);
    engine::dont_destroy_on_load(floor);
    engine::dont_destroy_on_load(crate);
    body(box("scenery", {5.0f, 3.0f, 0.0f}));
  });
  steps(50);
  ASSERT_EQ(crate_log->hits.size(), 1u);

  load_scene([] { box("next", {0.0f, 5.0f, 10.0f}); });
  EXPECT_EQ(world().body_count(), 1u);
  steps(50);
  // Still resting on the floor that came along, in the same episode.
  EXPECT_EQ(crate_log->hits.size(), 1u);
  EXPECT_NEAR(crate->position().y, 0.5f, 0.02f);
  const auto hit = engine::raycast({0.0f, 5.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 20.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->object().name(), "next");
}

// Which side's collider is switched off before the crate lands.
struct DisabledCase {
  const char* name;
  bool floor_off;
};

class DisabledCollider : public test_support::PhysicsTest,
                         public ::testing::WithParamInterface<DisabledCase> {};

TEST_P(DisabledCollider, GivesNeitherContactsNorRayHits) {
  Object *floor = nullptr, *crate = nullptr;
  ContactLog *floor_log = nullptr, *crate_log = nullptr;
  load_scene([&] {
    floor = ground();
    floor_log = log_on(floor);
    crate = box("crate", {0.0f, 2.0f, 0.0f});
    body(crate);
    crate_log = log_on(crate);
  });
  Collider* off = (GetParam().floor_off ? floor : crate)->get_component<Collider>();
  off->set_enabled(false);
  steps(60);
  EXPECT_TRUE(crate_log->hits.empty());
  EXPECT_TRUE(floor_log->hits.empty());
  EXPECT_LT(crate->position().y, -1.0f);  // fell through

  // A ray along the switched-off collider's middle, then the same once it is back.
  const Vec3 origin =
      GetParam().floor_off ? Vec3(-15.0f, -0.5f, 5.0f) : Vec3(-15.0f, crate->position().y, 0.0f);
  EXPECT_FALSE(engine::raycast(origin, {1.0f, 0.0f, 0.0f}, 30.0f));
  off->set_enabled(true);
  const auto hit = engine::raycast(origin, {1.0f, 0.0f, 0.0f}, 30.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider.get(), off);
}

INSTANTIATE_TEST_SUITE_P(Sides, DisabledCollider,
                         ::testing::Values(DisabledCase{"floor", true},
                                           DisabledCase{"crate", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Contacts, DestroyingAnObjectInsideItsContactCallbackIsSafe) {
  Object* crate = nullptr;
  ContactLog *floor_log = nullptr, *crate_log = nullptr;
  load_scene([&] {
    floor_log = log_on(ground());
    crate = box("crate", {0.0f, 1.0f, 0.0f});
    body(crate);
    crate_log = log_on(crate);
    // Both sides remove the crate, in the same step.
    crate_log->on_contact = [](ContactLog& self, const engine::Collision&) {
      engine::destroy(&self.object());
    };
    floor_log->on_contact = [](ContactLog&, const engine::Collision& c) {
      engine::destroy(c.object.get());
    };
    Object* late = box("late", {4.0f, 8.0f, 0.0f});
    body(late);
  });
  const engine::Ref<Object> gone = crate;
  steps(100);
  EXPECT_FALSE(gone);
  EXPECT_EQ(world().body_count(), 0u);  // "late" met the floor later and went the same way
  EXPECT_EQ(floor_log->names, (std::vector<std::string>{"crate", "late"}));
  EXPECT_TRUE(errors().empty());
}

TEST_F(Contacts, AColliderOnAChildMovesWithTheBodyAndNamesBothObjects) {
  Object *cart = nullptr, *bumper = nullptr, *post = nullptr;
  ContactLog *cart_log = nullptr, *bumper_log = nullptr, *post_log = nullptr;
  Rigidbody* rb = nullptr;
  load_scene([&] {
    cart = box("cart", {0.0f, 3.0f, 0.0f});
    rb = body(cart);
    cart_log = log_on(cart);
    bumper = box("bumper", {3.0f, 0.0f, 0.0f}, Vec3(1.0f), cart);
    bumper_log = log_on(bumper);
    // Only the bumper is above the post: the cart's own box falls past it.
    post = box("post", {3.0f, 0.0f, 0.0f});
    post_log = log_on(post);
  });
  steps(60);
  ASSERT_FALSE(post_log->hits.empty());
  const engine::Collision& on_post = post_log->hits.front();
  EXPECT_EQ(on_post.collider.get(), bumper->get_component<Collider>());
  EXPECT_EQ(on_post.object.get(), bumper);
  EXPECT_EQ(on_post.body.get(), cart);
  EXPECT_EQ(on_post.rigidbody.get(), rb);

  // The bumper's own object and its body's object both hear of it.
  ASSERT_FALSE(bumper_log->hits.empty());
  EXPECT_EQ(bumper_log->hits.front().object.get(), post);
  ASSERT_FALSE(cart_log->hits.empty());
  EXPECT_EQ(cart_log->hits.front().object.get(), post);

  EXPECT_LT(cart->position().y, 2.0f);
  expect_near(bumper->position(), cart->transform_point({3.0f, 0.0f, 0.0f}), 1e-4f);
}

TEST_F(Contacts, AColliderAddedToAFallingBodyNamesItselfWhenItLands) {
  Object *cart = nullptr, *post = nullptr;
  ContactLog* post_log = nullptr;
  load_scene([&] {
    cart = box("cart", {0.0f, 3.0f, 0.0f});
    body(cart);
    post = box("post", {3.0f, 0.0f, 0.0f});
    post_log = log_on(post);
  });
  // The cart falls with its one box for a while before the bumper joins it.
  steps(5);
  ASSERT_TRUE(post_log->hits.empty());
  Object* bumper = box("bumper", {3.0f, 0.0f, 0.0f}, Vec3(1.0f), cart);
  steps(60);
  ASSERT_FALSE(post_log->hits.empty());
  EXPECT_EQ(post_log->hits.front().collider.get(), bumper->get_component<Collider>());
  EXPECT_EQ(post_log->hits.front().object.get(), bumper);
}

TEST_F(Contacts, AChunkUnderAPropThatTurnsKinematicFliesOffOnItsOwnForce) {
  Object *prop = nullptr, *chunk = nullptr;
  load_scene([&] {
    prop = box("prop", {2.0f, 5.0f, 1.0f});
    prop->set_rotation(engine::euler(0.0f, 30.0f, 0.0f));
    body(prop);
    chunk = box("chunk", {0.0f, 0.0f, 0.2f}, Vec3(0.3f), prop);
    chunk->set_local_rotation(engine::euler(20.0f, 0.0f, 0.0f));
    body(chunk);
    chunk->set_active(false);
  });
  steps(5);

  // The break: the prop's collider off, its body kinematic, the chunk shown and pushed.
  prop->get_component<Collider>()->set_enabled(false);
  prop->get_component<Rigidbody>()->set_kinematic(true);
  chunk->set_active(true);
  chunk->get_component<Rigidbody>()->add_relative_force({0.0f, 0.0f, -200.0f});
  const Vec3 prop_at = prop->position();
  const Vec3 start = chunk->position();
  const engine::Quat turned = chunk->rotation();
  const Vec3 push = turned * Vec3(0.0f, 0.0f, -1.0f);
  steps(10);

  EXPECT_EQ(prop->position(), prop_at);
  EXPECT_EQ(chunk->parent(), prop);
  // 200 N on 1 kg for one step is 4 m/s; gravity adds its own fall step by step.
  const float fall = -9.81f * 0.02f * 0.02f * (10 * 11 / 2);
  expect_near(chunk->position(), start + push * (4.0f * 0.2f) + Vec3(0.0f, fall, 0.0f), 1e-3f);
  // No torque: the chunk keeps its turn.
  EXPECT_NEAR(std::abs(glm::dot(chunk->rotation(), turned)), 1.0f, 1e-5f);
}

}  // namespace
