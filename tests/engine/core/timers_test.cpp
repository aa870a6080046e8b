/*
 * Checks that a component's timers fire by game time, survive hiding and failures, and end on
 * cancellation or destruction. The fixture loads one object with a probe whose "tick" operation
 * raises its count, and the tests schedule that operation by name, play some time and read the
 * count. Time moves only through frames, so a timer fires in the first frame that reaches its due
 * time.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/engine_fixture.h"
#include "tests/support/probe.h"

namespace {

using engine::Object;
using test_support::Probe;

class Timers : public test_support::EngineTest {
 protected:
  void SetUp() override {
    Probe::journal().clear();
    load_scene([this] {
      holder = Object::create("holder");
      probe = holder->add_component<Probe>();
      probe->label = "p";
    });
    // Gets the probe's start out of the way, so game time is no longer zero and the tests measure
    // from a later moment.
    frames(1);
  }
  // Game times at which the probe's "tick" ran.
  std::vector<double> tick_times;
  void play_recording(double seconds, double dt) {
    const double until = engine->time() + seconds;
    // The small margin absorbs rounding in the summed frame times, which could otherwise add one
    // frame too many.
    while (engine->time() < until - 1e-9) {
      const int before = probe->count;
      engine->frame(dt);
      // Adds one entry per tick, so two ticks in one frame would give the same time twice.
      for (int i = before; i < probe->count; ++i) tick_times.push_back(engine->time());
    }
  }
  Object* holder = nullptr;
  Probe* probe = nullptr;
};

TEST_F(Timers, OneShotAndRepeatingFireByGameTime) {
  struct Case {
    double delay, rate;
    bool repeating;
    double dt;
    std::vector<double> expected_offsets;  // after the frame that scheduled them
  };
  const Case cases[] = {
      {0.5, 0.0, false, 0.1, {0.5}},
      {0.0, 0.0, false, 0.1, {0.1}},  // due now: fires in the next timer step
      {0.3, 0.2, true, 0.1, {0.3, 0.5, 0.7, 0.9}},
      {1.0, 1.0, true, 0.25, {1.0, 2.0}},
  };
  for (const auto& c : cases) {
    // The repeating timer of an earlier case would otherwise keep firing into this one.
    probe->cancel_invoke();
    tick_times.clear();
    const double start = engine->time();
    if (c.repeating) {
      probe->invoke_repeating("tick", c.delay, c.rate);
    } else {
      probe->invoke("tick", c.delay);
    }
    // Plays just past the last expected tick. For 0.3 then every 0.2, the ten frames end at 1.0,
    // before the next tick at 1.1.
    play_recording(c.expected_offsets.back() + 0.05, c.dt);
    ASSERT_EQ(tick_times.size(), c.expected_offsets.size()) << c.delay << "/" << c.rate;
    for (std::size_t i = 0; i < tick_times.size(); ++i) {
      EXPECT_NEAR(tick_times[i] - start, c.expected_offsets[i], 1e-6);
    }
  }
}

// Timers are not keyed by name, so the second call adds a timer and does not replace the first.
TEST_F(Timers, TwoTimersWithOneNameBothFire) {
  probe->invoke("tick", 0.1);
  probe->invoke("tick", 0.1);
  play(0.2);
  EXPECT_EQ(probe->count, 2);
}

TEST_F(Timers, RunWhileHiddenAndDieWithTheComponent) {
  probe->invoke_repeating("tick", 0.1, 0.1);
  holder->set_active(false);
  // Seven frames of 0.05 pass the due times 0.1, 0.2 and 0.3, hence three ticks although the
  // object is hidden.
  play(0.35, 0.05);
  EXPECT_EQ(probe->count, 3);
  engine->destroy(holder);
  frames(1);
  // The probe is gone after that frame, so its count can no longer be read; the static journal is
  // checked instead.
  Probe::journal().clear();
  play(1.0);
  EXPECT_EQ(std::count(Probe::journal().begin(), Probe::journal().end(), "p:tick"), 0);
}

TEST_F(Timers, CancelStopsEveryTimerOfTheComponent) {
  probe->invoke("tick", 0.1);
  probe->invoke_repeating("tick", 0.1, 0.1);
  probe->cancel_invoke();
  play(0.5);
  EXPECT_EQ(probe->count, 0);
  // Cancelling ends the timers that exist at that moment and does not block later ones.
  probe->invoke("tick", 0.1);
  play(0.2);
  EXPECT_EQ(probe->count, 1);
}

TEST_F(Timers, ACopysTimerActsOnTheCopy) {
  // The source here is a live object in the scene, not a template.
  Object* copy = engine->instantiate(*holder);
  auto* copied = copy->get_component<Probe>();
  copied->label = "copy";
  copied->invoke("tick", 0.1);
  play(0.2);
  EXPECT_EQ(copied->count, 1);
  EXPECT_EQ(probe->count, 0);
}

TEST_F(Timers, AnUnlistedNameLogsAnErrorAndSchedulesNothing) {
  probe->invoke("no_such_operation", 0.1);
  probe->invoke("say", 0.1);  // takes a text: cannot be a timer's target
  ASSERT_EQ(errors().size(), 2u);
  EXPECT_EQ(errors()[0], "Probe on holder: no operation \"no_such_operation\" to invoke");
  // Plays past both delays: a timer scheduled in spite of the error would log again when it came
  // due.
  play(0.3);
  EXPECT_EQ(errors().size(), 2u);
}

TEST_F(Timers, ARepeatingTimerWhoseCallThrewKeepsItsSchedule) {
  probe->throw_in = "tick";
  probe->invoke_repeating("tick", 0.1, 0.1);
  play(0.35, 0.05);
  // The count rises before the throw, so it shows all three firings, and each one logs its own
  // error.
  EXPECT_EQ(probe->count, 3);
  EXPECT_EQ(errors().size(), 3u);
}

}  // namespace
