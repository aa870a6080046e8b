/*
 * Checks how objects come into a scene, are found in it and leave it: copying templates, loading a
 * second scene, sending messages by name, ordering siblings and timed removal. Each test builds
 * its objects in the function given to load_scene and then advances frames, because scene loads,
 * messages and destruction take effect only during a frame. Engine references are used to watch
 * removal, since they read empty afterwards where a raw pointer would dangle.
 */
#include <gtest/gtest.h>

#include "engine/core/lifetime.h"
#include "engine/core/scene.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/probe.h"

namespace {

using engine::Object;
using test_support::Probe;

class Scenes : public test_support::EngineTest {
 protected:
  void SetUp() override { Probe::journal().clear(); }
};

// A component that publishes itself in a static, as the game's singletons do.
class Singleton : public engine::Component {
  ENGINE_COMPONENT(Singleton)
  static engine::Ref<Singleton> instance;
  // Runs for the copy in the scene. The static outlives each engine, and as a Ref it reads empty
  // once the component is destroyed.
  void awake() override { instance = this; }
};
engine::Ref<Singleton> Singleton::instance;
const engine::TypeInfo& Singleton::static_type() {
  static const engine::TypeInfo info = engine::TypeBuilder<Singleton>("Singleton").build();
  return info;
}

TEST_F(Scenes, InstantiateCopiesFieldsAndRedirectsInternalReferences) {
  Object* outside = nullptr;
  Object* tmpl = nullptr;
  load_scene([&] {
    outside = Object::create("outside");
    tmpl = Object::create_template("prop");
    tmpl->set_tag("HAMMER");
    Object* chunk_a = Object::create("chunk_a", tmpl);
    Object* chunk_b = Object::create("chunk_b", tmpl);
    auto* p = tmpl->add_component<Probe>();
    p->label = "tmpl";
    p->count = 5;
    p->target = outside;                    // outside the tree: kept
    p->list = {chunk_a, chunk_b, outside};  // inside a list: redirected
    // A reference to a component inside the tree, which must be redirected just like one to an
    // object.
    p->peer = chunk_b->add_component<Probe>();
  });
  EXPECT_TRUE(Probe::journal().empty()) << "templates never run";
  Object* copy = engine->instantiate(*tmpl, {1, 2, 3}, engine::euler(0, 0, 90));
  auto* cp = copy->get_component<Probe>();
  auto* original = tmpl->get_component<Probe>();
  EXPECT_EQ(cp->count, 5);
  EXPECT_EQ(copy->tag(), "HAMMER");
  // The rule for each reference: a target inside the template's tree becomes its counterpart in
  // the copy, and a target outside stays the same object.
  EXPECT_EQ(cp->target.get(), outside);
  ASSERT_EQ(cp->list.size(), 3u);
  EXPECT_EQ(cp->list[0].get(), copy->find_child("chunk_a"));
  EXPECT_EQ(cp->list[1].get(), copy->find_child("chunk_b"));
  EXPECT_EQ(cp->list[2].get(), outside);
  EXPECT_EQ(cp->peer.get(), copy->find_child("chunk_b")->get_component<Probe>());
  // Redirecting must write to the copy's list only; the template still points at its own children,
  // ready for the next copy.
  EXPECT_EQ(original->list[0].get(), tmpl->find_child("chunk_a"));
  EXPECT_NEAR(glm::distance(copy->position(), engine::Vec3(1, 2, 3)), 0.0f, 1e-6f);
  // The copy took over the label "tmpl" too, so this entry is the copy's. No frame has run, so
  // instantiate itself called awake.
  EXPECT_EQ(Probe::journal().front(), "tmpl:awake");
  EXPECT_EQ(engine->find("prop"), copy) << "the template is not found, its copy is";
}

TEST_F(Scenes, ASceneLoadKeepsSurvivorsAndTheEndDestroysEverything) {
  // The scene must be registered under its name before it can be loaded by that name below.
  engine::SceneRegistry::add("scenes-test-second", [] { Object::create("fresh"); });
  Object* keeper = nullptr;
  load_scene([&] {
    keeper = Object::create("keeper");
    keeper->add_component<Singleton>();
    engine::dont_destroy_on_load(keeper);
    Object::create("dropped");
  });
  // This only asks for the load: "dropped" can still be found until the next frame swaps the
  // scenes.
  engine->load_scene_async("scenes-test-second");
  EXPECT_NE(engine->find("dropped"), nullptr);
  frames(1);
  EXPECT_EQ(engine->find("dropped"), nullptr);
  EXPECT_NE(engine->find("fresh"), nullptr);
  // The same pointer, so the survivor was carried over and not rebuilt.
  EXPECT_EQ(engine->find("keeper"), keeper);
  EXPECT_TRUE(Singleton::instance);
  // A component without an object. It appears in no object's list, so the check after quit shows
  // that the engine destroys it separately.
  auto* detached = engine->make_detached<Probe>();
  engine::Ref<Probe> detached_ref = detached;
  EXPECT_FALSE(detached->attached());
  engine->quit();
  EXPECT_FALSE(Singleton::instance);
  EXPECT_FALSE(detached_ref);
  EXPECT_TRUE(engine->objects().empty());
}

TEST_F(Scenes, FindAndMessagesReachTheEarliestCreatedOfOneName) {
  engine::SceneRegistry::add("scenes-test-twin", [] {
    Object::create("bridge")->add_component<Probe>()->label = "newer";
  });
  load_scene([] {
    Object* older = Object::create("bridge");
    older->add_component<Probe>()->label = "older";
    // Keeps the older "bridge" through the load, so that two active objects share the name.
    engine::dont_destroy_on_load(older);
  });
  engine->load_scene_async("scenes-test-twin");
  frames(2);
  // Removes the entries from loading, so that only delivered messages are compared.
  Probe::journal().clear();
  ASSERT_EQ(engine->find("bridge")->get_component<Probe>()->label, "older");
  engine->send_message("bridge", "say", std::string("one"));
  // A message without text sits between two with text, to show that both kinds keep one common
  // order of sending.
  engine->send_message("bridge", "tick");
  engine->send_message("bridge", "say", std::string("two"));
  EXPECT_TRUE(Probe::journal().empty()) << "delivered at the start of the next frame";
  frames(1);
  EXPECT_EQ(Probe::journal(),
            (std::vector<std::string>{"older:say one", "older:tick", "older:say two"}));
}

TEST_F(Scenes, AMessageToAMissingObjectOrOperationLogsAndChangesNothing) {
  Probe* p = nullptr;
  load_scene([&] { p = Object::create("target")->add_component<Probe>(); });
  struct Case {
    std::string object, operation;
    std::optional<std::string> text;
    std::string error;
  };
  // The first two errors name the message, as no component was reached; the last two name the
  // component that refused it. Operation "tick" takes no text and "say" requires one.
  const Case cases[] = {
      {"nobody", "tick", std::nullopt, "message tick: no active object named \"nobody\""},
      {"target", "nothing", std::nullopt,
       "message nothing: no component of \"target\" has that operation"},
      {"target", "tick", std::string("x"), "Probe on target: operation tick takes no argument"},
      {"target", "say", std::nullopt, "Probe on target: operation say needs a text"},
  };
  for (const auto& c : cases) {
    log.clear();
    engine->send_message(c.object, c.operation, c.text);
    frames(1);
    // Compares the whole list, so a second error for the same message would fail too.
    EXPECT_EQ(errors(), std::vector<std::string>{c.error});
  }
  // A tick that ran in spite of its surplus text would have raised this count.
  EXPECT_EQ(p->count, 0);
}

TEST_F(Scenes, LookupsAndSiblingOrder) {
  Object* parent = nullptr;
  Object* child = nullptr;
  load_scene([&] {
    parent = Object::create("parent");
    parent->add_component<Probe>()->label = "parent";
    child = Object::create("child", parent);
    child->add_component<Probe>()->label = "child";
    Object::create("second", parent);
    Object::create("third", parent);
  });
  // The search starts at the object itself, so the child's own probe wins over the parent's.
  EXPECT_EQ(child->get_component_in_parent<Probe>()->label, "child");
  EXPECT_EQ(parent->find_child("child"), child);
  EXPECT_EQ(parent->find_child("grandchild"), nullptr);
  // Indexes are clamped to the range of siblings: with three children 99 becomes 2, and -3 becomes
  // 0.
  child->set_sibling_index(99);
  EXPECT_EQ(child->sibling_index(), 2);
  child->set_sibling_index(-3);
  EXPECT_EQ(parent->children().front(), child);
  child->set_active(false);
  child->get_component<Probe>()->set_enabled(false);
  // The child's probe is left out because its object is inactive. Its being disabled does not
  // matter, as the count of 2 after reactivation shows.
  EXPECT_EQ(engine->find_objects_of_type<Probe>().size(), 1u);
  child->set_active(true);
  EXPECT_EQ(engine->find_objects_of_type<Probe>().size(), 2u) << "disabled ones included";
  EXPECT_EQ(child->tag(), "Untagged");
}

}  // namespace

namespace {

TEST_F(Scenes, DelayedDestroyRemovesTheObjectInTheFrameItsDelayRunsOut) {
  Object* o = nullptr;
  load_scene([&] { o = Object::create("short-lived"); });
  engine::Ref<Object> ref = o;
  engine->destroy(o, 0.5);
  // Nine frames of 0.05 reach 0.45, short of the 0.5 delay; the two frames played next pass it.
  play(0.45, 0.05);
  EXPECT_TRUE(ref);
  play(0.1, 0.05);
  EXPECT_FALSE(ref);
  engine->destroy(nullptr);  // nothing to do, nothing to fail
}

}  // namespace

namespace {

TEST_F(Scenes, ALifetimeRemovesEachCopyItsTimeAfterTheCopyFirstRuns) {
  Object* tmpl = nullptr;
  load_scene([&] {
    tmpl = Object::create_template("spark");
    // Set on the template, so each copy starts with its own one-second limit.
    tmpl->add_component<engine::Lifetime>()->seconds = 1.0;
  });
  // Twice the lifetime, so a template whose time ran would be gone by now.
  play(2.0);
  EXPECT_TRUE(tmpl->alive()) << "a template never runs";
  engine::Ref<Object> first = engine->instantiate(*tmpl);
  play(0.5);
  engine::Ref<Object> second = engine->instantiate(*tmpl);
  // The first copy is now 1.1 seconds old and gone, the second only 0.6. Another 0.5 takes the
  // second to 1.1 as well.
  play(0.6);
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
  play(0.5);
  EXPECT_FALSE(second);
}

}  // namespace
