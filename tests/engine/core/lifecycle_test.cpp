/*
 * Checks the order in which the engine calls a component's hooks: awake and enable when its object
 * first becomes active, start once before the first update, then updates while it is active and
 * enabled. Probes write "label:hook" entries to one shared static journal, and the tests compare
 * its contents or positions. Entries pile up until cleared, so tests clear the journal before the
 * part they measure.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/engine_fixture.h"
#include "tests/support/probe.h"

namespace {

using engine::Object;
using test_support::EarlyProbe;
using test_support::Probe;

class Lifecycle : public test_support::EngineTest {
 protected:
  void SetUp() override { Probe::journal().clear(); }
  static Probe* probe(Object* o, const std::string& label) {
    auto* p = o->add_component<Probe>();
    p->label = label;
    return p;
  }
  static std::vector<std::string>& journal() { return Probe::journal(); }
  // Gives -1 for a missing entry, which sorts before every real position. An order check with
  // EXPECT_LT therefore also needs proof that the earlier entry exists.
  static long index_of(const std::string& entry) {
    auto& j = journal();
    auto it = std::find(j.begin(), j.end(), entry);
    return it == j.end() ? -1 : it - j.begin();
  }
};

TEST_F(Lifecycle, SceneBuildRunsEveryAwakeBeforeAnyStart) {
  load_scene([] {
    probe(Object::create("a"), "a");
    Object* b = Object::create("b");
    probe(b, "b");
    probe(Object::create("child", b), "c");
  });
  // Each component gets awake and enable as a pair, in creation order, and no start until a frame
  // runs.
  EXPECT_EQ(journal(), (std::vector<std::string>{"a:awake", "a:enable", "b:awake", "b:enable",
                                                 "c:awake", "c:enable"}));
  frames(1);
  // Six entries from the load plus one start for each of the three probes; updates are not logged
  // here.
  EXPECT_EQ(journal().size(), 9u);
  EXPECT_EQ(journal()[6], "a:start");
}

TEST_F(Lifecycle, AwakeSeesWhatSceneDataSet) {
  Probe* p = nullptr;
  load_scene([&] {
    Object* target = Object::create("target");
    p = probe(Object::create("holder"), "p");
    // Set after add_component, as scene data does: awake must still see it.
    p->count = 7;
    p->target = target;
  });
  // The probe notes its count and its target's name during awake, so default values would show up
  // here as a different text.
  EXPECT_EQ(p->seen_at_awake, "7+target");
}

TEST_F(Lifecycle, ActivatingANeverActiveObjectAwakesItBeforeReturning) {
  Object* hidden = nullptr;
  load_scene([&] {
    hidden = Object::create("hidden");
    probe(hidden, "h");
    probe(Object::create("inner", hidden), "i");
    // Hiding the parent within the build is early enough to hold back the awakes of the whole
    // subtree, "inner" included.
    hidden->set_active(false);
  });
  EXPECT_TRUE(journal().empty());
  frames(3);
  EXPECT_TRUE(journal().empty());
  hidden->set_active(true);
  // No frame has run since set_active(true), so these four calls happened inside it, parent before
  // child.
  EXPECT_EQ(journal(), (std::vector<std::string>{"h:awake", "h:enable", "i:awake", "i:enable"}));
  hidden->set_active(false);
  hidden->set_active(true);
  // The second activation enables again but does not awake again.
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "h:awake"), 1);
  EXPECT_EQ(journal().back(), "i:enable");
}

TEST_F(Lifecycle, StartRunsOnceBeforeTheFirstUpdateInExecutionOrder) {
  load_scene([] {
    probe(Object::create("late"), "late")->log_updates = true;
    // Created after "late" but expected to run before it, so creation order alone cannot pass this
    // test.
    auto* early = Object::create("early")->add_component<EarlyProbe>();
    early->label = "early";
    early->log_updates = true;
  });
  // Drops the awake and enable entries, so that the first four left are the two starts and two
  // updates of the first frame.
  journal().clear();
  frames(2);
  const std::vector<std::string> first_frame(journal().begin(), journal().begin() + 4);
  EXPECT_EQ(first_frame,
            (std::vector<std::string>{"early:start", "late:start", "early:update", "late:update"}));
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "late:start"), 1);
  EXPECT_LT(index_of("late:start"), index_of("late:update"));
  EXPECT_LT(index_of("early:update"), index_of("late:update"));
}

TEST_F(Lifecycle, HiddenObjectsAndDisabledComponentsGetNoUpdate) {
  Probe* shown = nullptr;
  Probe* in_hidden = nullptr;
  Probe* disabled = nullptr;
  load_scene([&] {
    shown = probe(Object::create("shown"), "shown");
    Object* parent = Object::create("parent");
    in_hidden = probe(Object::create("kid", parent), "kid");
    parent->set_active(false);
    disabled = probe(Object::create("off"), "off");
  });
  for (Probe* p : {shown, in_hidden, disabled}) p->log_updates = true;
  // Lets "off" run for one frame while still enabled, so the checks below cover a component that
  // drops out of updates already under way.
  frames(1);
  disabled->set_enabled(false);
  journal().clear();
  frames(2);
  EXPECT_GT(std::count(journal().begin(), journal().end(), "shown:update"), 0);
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "kid:update"), 0);
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "off:update"), 0);
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "off:fixed"), 0);
}

class Spawner : public Probe {
  ENGINE_COMPONENT(Spawner)
  void start() override {
    // The base call writes the "start" entry. The component is then added while the engine is
    // still going through its starts.
    Probe::start();
    auto* added = object().add_component<Probe>();
    added->label = "added";
  }
};
const engine::TypeInfo& Spawner::static_type() {
  // Built on the first call and kept for the whole program, with Probe's type as its base.
  static const engine::TypeInfo info =
      engine::TypeBuilder<Spawner>("Spawner", &Probe::static_type()).build();
  return info;
}

TEST_F(Lifecycle, ComponentAddedDuringStartStartsInTheSamePhase) {
  load_scene([] { Object::create("s")->add_component<Spawner>()->label = "s"; });
  frames(1);
  // Only one frame has run, so a start put off to the next frame would leave this at -1.
  EXPECT_NE(index_of("added:start"), -1);
}

}  // namespace
