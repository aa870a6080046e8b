// Contact episodes that outlast a change: a receiver that comes along mid-contact, bodies that
// fall asleep and wake, and a static collider moved into a sleeping body.
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/raycast.h"
#include "tests/engine/physics/physics_fixture.h"

namespace {

using engine::Object;
using engine::Rigidbody;
using engine::Vec3;
using test_support::ContactLog;

class Episodes : public test_support::PhysicsTest {
 protected:
  // A crate resting on the floor long enough to be asleep (Bullet stops a sleeping body dead),
  // with a contact log switched off on the floor or the crate if asked.
  void rest_crate(bool log_on_floor = false, bool log_on_crate = false) {
    load_scene([&] {
      floor = ground();
      crate = box("crate", {0.0f, 1.0f, 0.0f});
      rb = body(crate);
      for (Object* o : {log_on_floor ? floor : nullptr, log_on_crate ? crate : nullptr}) {
        if (o) log_on(o)->set_enabled(false);
      }
    });
    steps(250);
    ASSERT_EQ(rb->velocity(), Vec3(0.0f)) << "the crate should be asleep";
  }
  // Lifts the crate off, far enough to end the episode, and lets it land again.
  void bounce() {
    rb->set_velocity({0.0f, 4.0f, 0.0f});
    steps(100);
  }

  Object* floor = nullptr;
  Object* crate = nullptr;
  Rigidbody* rb = nullptr;
};

struct LateReceiver {
  const char* name;
  bool on_floor;  // else on the crate
  bool added;     // else a disabled one is enabled
  friend void PrintTo(const LateReceiver& c, std::ostream* out) { *out << c.name; }
};

class ReceiverMidContact : public Episodes, public ::testing::WithParamInterface<LateReceiver> {};

TEST_P(ReceiverMidContact, HearsOnlyOfTheNextEpisode) {
  const LateReceiver& c = GetParam();
  rest_crate(!c.added && c.on_floor, !c.added && !c.on_floor);
  Object* listener = c.on_floor ? floor : crate;
  ContactLog* log = c.added ? log_on(listener) : listener->get_component<ContactLog>();
  log->set_enabled(true);
  rb->add_force({0.0f, -1.0f, 0.0f});  // wakes the crate, which stays where it is
  steps(50);
  EXPECT_TRUE(log->hits.empty());
  bounce();
  EXPECT_EQ(log->hits.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReceiverMidContact,
                         ::testing::Values(LateReceiver{"AddedToTheCrate", false, true},
                                           LateReceiver{"EnabledOnTheCrate", false, false},
                                           LateReceiver{"AddedToTheFloor", true, true},
                                           LateReceiver{"EnabledOnTheFloor", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Episodes, SleepingPairsKeepTheirEpisodeWhenTheyWake) {
  ContactLog *crate_log = nullptr, *top_log = nullptr;
  Rigidbody* top = nullptr;
  load_scene([&] {
    ground();
    Object* crate = box("crate", {0.0f, 0.6f, 0.0f});
    rb = body(crate);
    crate_log = log_on(crate);
    Object* stacked = box("top", {0.0f, 1.7f, 0.0f});
    top = body(stacked);
    top_log = log_on(stacked);
  });
  steps(300);
  ASSERT_EQ(rb->velocity(), Vec3(0.0f));
  ASSERT_EQ(top->velocity(), Vec3(0.0f));
  ASSERT_EQ(crate_log->hits.size(), 2u);  // the floor and the top box
  ASSERT_EQ(top_log->hits.size(), 1u);

  // Woken by a push too small to part them: the same episodes go on.
  rb->add_force({0.0f, -1.0f, 0.0f});
  top->add_force({0.0f, -1.0f, 0.0f});
  steps(150);
  EXPECT_EQ(crate_log->hits.size(), 2u);
  EXPECT_EQ(top_log->hits.size(), 1u);

  // Thrown up, the top box lands again: a new episode with the crate, and only that one.
  top->set_velocity({0.0f, 4.0f, 0.0f});
  steps(100);
  EXPECT_EQ(top_log->hits.size(), 2u);
  EXPECT_EQ(crate_log->hits.size(), 3u);
}

TEST_F(Episodes, AStaticColliderMovedIntoASleepingBodyTouchesIt) {
  rest_crate();
  ContactLog* crate_log = log_on(crate);
  Object* wall = box("wall", {5.0f, 0.5f, 0.0f});
  steps(5);
  EXPECT_TRUE(crate_log->hits.empty());
  // Moved by game code between steps: its bounds follow before the next step.
  wall->set_position({0.9f, 0.5f, 0.0f});
  steps(1);
  ASSERT_EQ(crate_log->hits.size(), 1u);
  EXPECT_EQ(crate_log->hits[0].object.get(), wall);
  EXPECT_EQ(engine::raycast({0.9f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f})->collider->object_or_null(),
            wall);
}

TEST_F(Episodes, AnImpactOnABodyRestingInItsSecondEpisodeStartsNoThird) {
  rest_crate();
  ContactLog* crate_log = log_on(crate);
  bounce();
  ASSERT_EQ(crate_log->names, (std::vector<std::string>{"ground"}));
  // A heavy box lands on the crate and presses it into the floor, which it never left.
  Object* weight = box("weight", {0.0f, 3.0f, 0.0f});
  body(weight, 20.0f);
  steps(80);
  EXPECT_EQ(crate_log->names, (std::vector<std::string>{"ground", "weight"}));
}

TEST_F(Episodes, EveryLandingOfManyHoppingBodiesReportsOnce) {
  std::vector<ContactLog*> logs;
  load_scene([&] {
    ground();
    for (int i = 0; i < 40; ++i) {
      Object* o = box("hopper", {(i % 8) * 1.5f - 6.0f, 0.5f, (i / 8) * 1.5f - 3.0f});
      body(o);
      ContactLog* log = log_on(o);
      // Hops every 40 steps, some in step with others, and is back down before the next.
      int steps = 3 * (i % 5);
      log->on_step = [steps](ContactLog& self) mutable {
        if (++steps % 40 == 0) self.object().get_component<Rigidbody>()->set_velocity({0, 3, 0});
      };
      logs.push_back(log);
    }
  });
  steps(40 * 8);
  // The first touch of the floor, then one landing for each of the seven hops that came down:
  // the eighth is still in the air.
  for (const ContactLog* log : logs) EXPECT_EQ(log->hits.size(), 8u);
}

}  // namespace
