// Counts heap allocations, Bullet's included, over physics steps once a scene has warmed up:
// bodies that keep bouncing, so contact episodes begin and are delivered, allocate nothing.
#include <gtest/gtest.h>

#include "tests/engine/physics/physics_fixture.h"
#include "tests/support/malloc_count.h"

namespace {

using test_support::MallocCount;

// Hops every 40 steps and counts its landings. With one period for all, the world's busiest
// step comes round again each period, so the warm-up has seen every size its lists reach.
class Hopper : public engine::Component {
  ENGINE_COMPONENT(Hopper)
  void fixed_update() override {
    if (++steps % 40 == 0) object().get_component<engine::Rigidbody>()->set_velocity({0, 3, 0});
  }
  void on_collision_enter(const engine::Collision&) override { ++landings; }
  int steps = 0;
  int landings = 0;
};
const engine::TypeInfo& Hopper::static_type() {
  static const engine::TypeInfo info = engine::TypeBuilder<Hopper>("Hopper").build();
  return info;
}

using PhysicsAllocations = test_support::PhysicsTest;

TEST_F(PhysicsAllocations, StepsWithBouncingBodiesAllocateNothingOnceWarm) {
  std::vector<Hopper*> hoppers;
  load_scene([&] {
    ground();
    for (int i = 0; i < 24; ++i) {
      engine::Object* o = box("hopper", {(i % 6) * 1.5f - 4.0f, 0.5f, (i / 6) * 1.5f - 3.0f});
      body(o);
      auto* h = o->add_component<Hopper>();
      h->steps = 3 * (i % 8);  // some hop together, some apart
      hoppers.push_back(h);
    }
  });
  MallocCount::start();
  steps(300);
  ASSERT_GT(MallocCount::stop(), 0) << "the counter must see Bullet's allocations";
  int landings = 0;
  for (const Hopper* h : hoppers) landings -= h->landings;
  MallocCount::start();
  steps(300);
  const long allocations = MallocCount::stop();
  for (const Hopper* h : hoppers) landings += h->landings;
  EXPECT_GT(landings, 100);
  EXPECT_EQ(allocations, 0);
}

}  // namespace
