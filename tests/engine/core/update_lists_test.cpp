// Which components the frame visits for update() and fixed_update(), and in what order, as
// objects are hidden, reparented, components disabled, added and destroyed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/object.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/probe.h"

namespace {

using engine::Object;
using test_support::EarlyProbe;
using test_support::Probe;

class Plain : public engine::Component {
  ENGINE_COMPONENT(Plain)
};
const engine::TypeInfo& Plain::static_type() {
  static const engine::TypeInfo info = engine::TypeBuilder<Plain>("Plain").build();
  return info;
}

class FixedOnly : public engine::Component {
  ENGINE_COMPONENT(FixedOnly)
  void fixed_update() override {}
};
const engine::TypeInfo& FixedOnly::static_type() {
  static const engine::TypeInfo info = engine::TypeBuilder<FixedOnly>("FixedOnly").build();
  return info;
}

class Listener : public engine::Component {
  ENGINE_COMPONENT(Listener)
  void on_collision_enter(const engine::Collision&) override {}
};
const engine::TypeInfo& Listener::static_type() {
  static const engine::TypeInfo info = engine::TypeBuilder<Listener>("Listener").build();
  return info;
}

// Runs its action from its first update, then updates like any probe.
class Actor : public Probe {
  ENGINE_COMPONENT(Actor)
  void update() override {
    Probe::update();
    if (action) std::exchange(action, nullptr)();
  }
  std::function<void()> action;
};
const engine::TypeInfo& Actor::static_type() {
  static const engine::TypeInfo info =
      engine::TypeBuilder<Actor>("Actor", &Probe::static_type()).build();
  return info;
}

TEST(FrameHooks, DescriptorsKnowWhichHooksATypeHas) {
  struct Case {
    const engine::TypeInfo& type;
    bool update, fixed_update, contacts;
  };
  const Case cases[] = {
      {Plain::static_type(), false, false, false},
      {FixedOnly::static_type(), false, true, false},
      {Listener::static_type(), false, false, true},
      {Probe::static_type(), true, true, false},
      {EarlyProbe::static_type(), true, true, false},  // inherited from a base that has them
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.type.has_update, c.update) << c.type.name;
    EXPECT_EQ(c.type.has_fixed_update, c.fixed_update) << c.type.name;
    EXPECT_EQ(c.type.receives_contacts, c.contacts) << c.type.name;
  }
}

class UpdateLists : public test_support::EngineTest {
 protected:
  void SetUp() override { Probe::journal().clear(); }
  template <class T = Probe>
  static T* probe(Object* o, const std::string& label) {
    auto* p = o->add_component<T>();
    p->label = label;
    p->log_updates = true;
    o->add_component<Plain>();  // a component without the hooks between them changes nothing
    return p;
  }
  // The labels that got `hook` in one frame of one fixed step, in call order.
  std::vector<std::string> one_frame(const std::string& hook) {
    Probe::journal().clear();
    engine->frame(engine->fixed_delta_time());
    std::vector<std::string> out;
    for (const std::string& entry : Probe::journal()) {
      const auto colon = entry.find(':');
      if (entry.substr(colon + 1) == hook) out.push_back(entry.substr(0, colon));
    }
    return out;
  }
  using Labels = std::vector<std::string>;
};

TEST_F(UpdateLists, OrderAndRulesHoldAcrossChanges) {
  Object *a = nullptr, *parent = nullptr, *kid_object = nullptr, *early_object = nullptr;
  Probe* b = nullptr;
  load_scene([&] {
    a = Object::create("a");
    probe(a, "a");
    parent = Object::create("parent");
    kid_object = Object::create("kid", parent);
    probe(kid_object, "kid");
    b = probe(Object::create("b"), "b");
    early_object = Object::create("early");
    probe<EarlyProbe>(early_object, "early");
  });
  engine->frame(engine->fixed_delta_time());
  const Labels all{"early", "a", "kid", "b"};
  EXPECT_EQ(one_frame("update"), all);
  EXPECT_EQ(one_frame("fixed"), all);

  parent->set_active(false);
  b->set_enabled(false);
  EXPECT_EQ(one_frame("update"), (Labels{"early", "a"}));
  EXPECT_EQ(one_frame("fixed"), (Labels{"early", "a"}));

  // Under a shown parent the kid runs again; under a hidden one it stops.
  kid_object->set_parent(a);
  EXPECT_EQ(one_frame("update"), (Labels{"early", "a", "kid"}));
  kid_object->set_parent(parent);
  EXPECT_EQ(one_frame("update"), (Labels{"early", "a"}));

  parent->set_active(true);
  b->set_enabled(true);
  engine->destroy(early_object);
  // A late component on an early object still comes after everything created before it.
  probe(a, "added");
  engine->frame(engine->fixed_delta_time());  // the removal and the added component's start
  EXPECT_EQ(one_frame("update"), (Labels{"a", "kid", "b", "added"}));
  EXPECT_EQ(one_frame("fixed"), (Labels{"a", "kid", "b", "added"}));
}

TEST_F(UpdateLists, ChangesMadeDuringUpdateCountForLaterComponentsOfTheSameFrame) {
  Actor* first = nullptr;
  Object *hidden_later = nullptr, *shown_later = nullptr;
  Probe *disabled_later = nullptr, *enabled_later = nullptr;
  load_scene([&] {
    first = probe<Actor>(Object::create("first"), "first");
    Object* holder = Object::create("holder");
    hidden_later = Object::create("hidden", holder);
    probe(hidden_later, "hidden");
    disabled_later = probe(Object::create("disabled"), "disabled");
    enabled_later = probe(Object::create("enabled"), "enabled");
    shown_later = Object::create("shown");
    probe(shown_later, "shown");
  });
  engine->frame(engine->fixed_delta_time());
  enabled_later->set_enabled(false);
  shown_later->set_active(false);
  first->action = [&] {
    hidden_later->parent()->set_active(false);
    disabled_later->set_enabled(false);
    enabled_later->set_enabled(true);
    shown_later->set_active(true);
    // Added now, on the first object: it starts next frame and then updates after the others.
    probe(&first->object(), "added");
  };
  EXPECT_EQ(one_frame("update"), (Labels{"first", "enabled", "shown"}));
  EXPECT_EQ(one_frame("update"), (Labels{"first", "enabled", "shown", "added"}));
}

}  // namespace
