/*
 * Checks that a failure inside one component, phase or empty reference stays there: the engine
 * logs it and carries on with the next call. The fixture builds two probes, makes the first throw
 * in a named hook, and looks for the second in the journal that all probes share. That journal is
 * static and outlives an engine, so it must be cleared before each build.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/scene.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/probe.h"

namespace {

using engine::Object;
using test_support::Probe;

// For every kind of call the engine makes into a component: one that throws is logged as
// "<type> on <object>: <what>", and the next call of the same frame still runs.
class FailureModel : public test_support::EngineTest {
 public:
  void SetUp() override { Probe::journal().clear(); }

  // Two probes on two objects; the first throws in `hook`.
  void build(const std::string& hook) {
    // The hook is set after add_component, yet even awake can throw, because awakes run once this
    // build function has returned. An empty hook makes neither probe throw.
    load_scene([&] {
      first = Object::create("first")->add_component<Probe>();
      first->label = "first";
      first->throw_in = hook;
      second = Object::create("second")->add_component<Probe>();
      second->label = "second";
      // Probes leave updates out of the journal unless asked, and second_ran could not see them
      // then.
      first->log_updates = second->log_updates = true;
    });
  }
  bool second_ran(const std::string& hook) const {
    const auto& j = Probe::journal();
    return std::find(j.begin(), j.end(), "second:" + hook) != j.end();
  }

  // Both point into the current engine and dangle once it is reset, until build sets them again.
  Probe* first = nullptr;
  Probe* second = nullptr;
};

TEST_F(FailureModel, EveryKindOfCallIsWrapped) {
  struct Case {
    std::string hook;
    std::function<void(FailureModel&)> drive;
  };
  // Each case names a hook and what sets it off. Awake and enable need no drive, since loading the
  // scene already runs them.
  const Case cases[] = {
      {"awake", [](FailureModel&) {}},
      {"enable", [](FailureModel&) {}},
      {"start", [](FailureModel& t) { t.frames(1); }},
      {"update", [](FailureModel& t) { t.frames(1); }},
      {"fixed", [](FailureModel& t) { t.frames(3); }},
      {"tick",
       [](FailureModel& t) {
         // Even a timer with no delay waits for the next timer step, so a frame must follow.
         t.first->invoke("tick", 0.0);
         t.second->invoke("tick", 0.0);
         t.frames(1);
       }},
      {"say x",
       [](FailureModel& t) {
         t.engine->send_message("first", "say", std::string("x"));
         t.engine->send_message("second", "say", std::string("x"));
         t.frames(1);
       }},
      {"disable",
       [](FailureModel& t) {
         // Disabling runs the hook inside set_active, so no frame is needed, whereas destroy below
         // waits for the end of a frame.
         t.first->object().set_active(false);
         t.second->object().set_active(false);
       }},
      {"destroy",
       [](FailureModel& t) {
         t.engine->destroy(&t.first->object());
         t.engine->destroy(&t.second->object());
         t.frames(1);
       }},
      {"pause", [](FailureModel& t) { t.engine->pause(true); }},
      {"quit", [](FailureModel& t) { t.engine->quit(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hook);
    // A fresh engine for each case keeps one case's objects and errors out of the next.
    engine.reset();
    engine = std::make_unique<engine::Engine>();
    log.clear();
    Probe::journal().clear();
    build(c.hook);
    c.drive(*this);
    const auto errs = errors();
    // Stops the test here, as errs[0] on an empty list would be undefined behaviour.
    ASSERT_FALSE(errs.empty());
    EXPECT_EQ(errs[0], "Probe on first: boom in " + c.hook);
    EXPECT_TRUE(second_ran(c.hook));
  }
}

TEST_F(FailureModel, APhaseThatThrowsIsLoggedAndTheNextPhaseRuns) {
  build("");
  bool later_ran = false;
  // A phase belongs to no component, so its error starts with the name given here instead of
  // "<type> on <object>".
  engine->add_phase(engine::Phase::Animate, "bad phase", [] { throw std::runtime_error("oops"); });
  engine->add_phase(engine::Phase::Animate, "good phase", [&] { later_ran = true; });
  frames(1);
  EXPECT_EQ(errors(), std::vector<std::string>{"bad phase: oops"});
  EXPECT_TRUE(later_ran);
}

TEST_F(FailureModel, ARefToADestroyedComponentReadsEmptyFromTheRemovalOn) {
  build("");
  engine::Ref<Probe> ref = second;
  engine::Ref<Object> obj_ref = &second->object();
  engine->destroy(&second->object());
  EXPECT_TRUE(ref);  // still running until the end of the frame
  frames(1);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(obj_ref);
  EXPECT_THROW(ref->tick(), engine::MissingReference);
  engine::Ref<Probe> never_set;
  EXPECT_THROW((void)never_set->count, engine::MissingReference);
}

TEST_F(FailureModel, AnEmptyRefEndsOnlyTheRunningOperation) {
  build("");
  first->peer = second;
  engine->destroy(&second->object());
  frames(1);
  // Both timers come due in the same frame. The first throws on the empty peer, and the count of 1
  // below shows that the second still ran.
  first->invoke("poke_peer", 0.0);
  first->invoke("tick", 0.0);
  frames(1);
  ASSERT_EQ(errors().size(), 1u);
  // rfind from position 0 can match only at the very start, so this tests for a prefix and leaves
  // the rest of the message open.
  EXPECT_EQ(errors()[0].rfind("Probe on first: missing reference", 0), 0u) << errors()[0];
  EXPECT_EQ(first->count, 1);
}

}  // namespace
