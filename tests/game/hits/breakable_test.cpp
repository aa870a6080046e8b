// Breakable props and the metal barrel: what breaks them, what a break does to the object and its
// chunks, their timers, and the explosion light's fade.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/media/audio_source.h"
#include "engine/media/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "game/hits/destruction.h"
#include "game/hits/metal_barrel.h"
#include "game/progress/set_doller.h"
#include "game/scene/public_object_holder.h"
#include "game/scene/tag.h"
#include "game/weapons/generate_weapons.h"
#include "scenes/main/breakables.h"
#include "scenes/main/main_scene.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/game_fixture.h"

namespace {

using engine::Object;

// What a break changes on a prop, in one line so a failure shows all of it.
std::string look(Object& o, const std::vector<Object*>& chunks) {
  // The three components are read without a null check, so the object needs a renderer, a collider
  // and a rigidbody, which body() adds.
  std::string s = o.get_component<engine::Renderer>()->enabled() ? "drawn" : "undrawn";
  s += o.get_component<engine::Collider>()->enabled() ? ", touchable" : ", untouchable";
  s += o.get_component<engine::Rigidbody>()->is_kinematic() ? ", kinematic" : ", moving";
  int shown = 0;
  // Counts each chunk's own flag, whatever the state of its parent.
  for (const Object* c : chunks) shown += c->active_self() ? 1 : 0;
  s += ", chunks shown " + std::to_string(shown) + "/" + std::to_string(chunks.size());
  return s;
}
// Both strings must match look() word for word, and the total of 2 comes from add_chunks(); a
// change to either one has to be repeated here.
const std::string kIntact = "drawn, touchable, moving, chunks shown 0/2";
const std::string kBroken = "undrawn, untouchable, kinematic, chunks shown 2/2";

// Two chunks, apart from each other and each turned its own way.
std::vector<Object*> add_chunks(Object* owner) {
  std::vector<Object*> out;
  // Different turns let a test tell a push along a chunk's own axis from one along a world axis:
  // the first chunk's z axis lies along the world's x axis.
  const engine::Vec3 turns[] = {{0, 90, 0}, {30, -45, 10}};
  for (int i = 0; i < 2; ++i) {
    Object* c = Object::create("chunk" + std::to_string(i + 1), owner);
    // The centres are 0.6 apart and the radii 0.05, so the two chunks do not touch.
    c->set_local_position({i == 0 ? -0.3f : 0.3f, 0, 0});
    c->set_local_rotation(engine::euler(turns[i]));
    // With a mass of 1 the speed gained in a step is simply force times step, which the push test
    // relies on.
    c->add_component<engine::Rigidbody>()->set_mass(1.0f);
    c->add_component<engine::SphereCollider>()->set_radius(0.05f);
    c->set_active(false);
    out.push_back(c);
  }
  return out;
}

// Handles to one fragile prop and its parts. They are plain pointers that own nothing, so a test
// that waits for the object's removal takes an engine::Ref first and asks that instead.
struct Prop {
  Object* object = nullptr;
  destruction* d = nullptr;
  engine::AudioSource* sound = nullptr;
  Object* whole = nullptr;  // the intact look
  Object* fx = nullptr;
  std::vector<Object*> chunks;
  // The leading :: is needed because this member hides the free function of the same name.
  std::string look() const { return ::look(*object, chunks); }
};

// The barrel's counterpart of Prop. `light` is the component whose intensity the fade test reads,
// while MetalBarrel itself is given the object that carries it.
struct Barrel {
  Object* object = nullptr;
  MetalBarrel* b = nullptr;
  engine::AudioSource* sound = nullptr;
  Object* fire = nullptr;
  engine::Light* light = nullptr;
  std::vector<Object*> chunks;
  std::string look() const { return ::look(*object, chunks); }
};

Object* body(const std::string& name, const std::string& tag, engine::Vec3 at) {
  Object* o = Object::create(name);
  o->set_tag(tag);
  o->set_position(at);
  o->add_component<engine::Rigidbody>()->set_mass(4.0f);
  o->add_component<engine::BoxCollider>()->set_size(engine::Vec3(0.4f));
  o->add_component<engine::Renderer>();
  return o;
}

// A contact made by hand, so a test can call on_collision_enter() at an exact moment without
// moving bodies together. Just the object and the body are filled in; the other fields keep their
// defaults.
engine::Collision contact_with(Object* other) {
  engine::Collision c;
  c.object = other;
  c.body = other;
  return c;
}

class Breakables : public test_support::EngineTest {
 public:
  void SetUp() override {
    load_scene([this] {
      Object* cam = Object::create("Main Camera");
      cam->set_tag(engine::kMainCameraTag);
      cam->set_position({0, 2, -8});
      camera = cam->add_component<engine::Camera>();
      ground = Object::create("Ground");
      // The box is 1 high and centred at -0.5, so the ground's surface is at y = 0.
      ground->set_position({0, -0.5f, 0});
      ground->add_component<engine::BoxCollider>()->set_size({40, 1, 40});
    });
    // Props hang where they are put unless a test drops them.
    engine::PhysicsWorld::current().set_gravity({0, 0, 0});
  }

  // A fragile prop before its first frame; `set` adjusts its fields.
  Prop prop(std::function<void(destruction&)> set = {}, engine::Vec3 at = {0, 2, 0}) {
    Prop p;
    p.object = body("vase", TAG::VASE, at);
    p.sound = p.object->add_component<engine::AudioSource>();
    p.d = p.object->add_component<destruction>();
    p.whole = Object::create("whole", p.object);
    p.whole->set_active(false);  // shown before the first frame
    p.fx = Object::create("fx", p.object);
    p.fx->add_component<engine::ParticleSystem>()->play_on_awake = true;
    p.fx->set_active(false);
    p.chunks = add_chunks(p.object);
    p.d->HidingObjs = {p.whole};
    p.d->FX = p.fx;
    for (Object* c : p.chunks) p.d->Chunks.emplace_back(c);
    // Runs last, when the parts are wired, so a test can override them too, for example by
    // clearing FX.
    if (set) set(*p.d);
    return p;
  }

  // Like prop(), this runs no frame, so the caller can look at the barrel before its start and
  // must run a frame before using it. `set` again comes after the wiring.
  Barrel barrel(std::function<void(MetalBarrel&)> set = {}) {
    Barrel b;
    b.object = body("barrel", TAG::BARREL, {0, 2, 0});
    b.sound = b.object->add_component<engine::AudioSource>();
    b.b = b.object->add_component<MetalBarrel>();
    // Left active on purpose: the burst test checks that the first frame is what hides it.
    b.fire = Object::create("fire", b.object);  // hidden before the first frame
    Object* light = Object::create("light", b.object);
    b.light = light->add_component<engine::Light>();
    b.chunks = add_chunks(b.object);
    b.b->FireFX = b.fire;
    b.b->ExpLight = light;
    for (Object* c : b.chunks) b.b->Chunks.emplace_back(c);
    if (set) set(*b.b);
    return b;
  }

  // Carries a tag but no collider, so physics does not report it; it meets a prop through
  // contact_with() unless the test adds a collider.
  Object* other(const std::string& tag) {
    Object* o = Object::create("other " + tag);
    o->set_tag(tag);
    return o;
  }

  // A player's press on the object, through the camera and the physics ray.
  void press(const Object& target) {
    // The pointer goes to where the camera shows the object's position, so the target has to be in
    // view with nothing touchable in front of it.
    const engine::Vec3 at = camera->world_to_screen_point(target.position());
    auto& input = engine->service<engine::InputSystem>();
    input.set_pointer(true, {at.x, at.y});
    frames(1);
    // The release has a frame of its own, so one press takes two frames of game time and leaves
    // the pointer up for the next.
    input.set_pointer(false, {at.x, at.y});
    frames(1);
  }

  int debug_count(const std::string& line) const {
    int n = 0;
    // Compares whole lines, so a tag inside a longer message does not count.
    for (const std::string& d : debug_lines()) n += d == line ? 1 : 0;
    return n;
  }

  engine::Camera* camera = nullptr;
  Object* ground = nullptr;
};

TEST_F(Breakables, OnlyAnotherFragilePropLeavesAPropWhole) {
  struct Case {
    const char* tag;
    bool breaks;
  };
  // The seven fragile tags come first. The rest show that the match is exact: "vase" in lower case
  // breaks the prop, and so does "BARREL", although "WOODENBARREL" spares it.
  const Case cases[] = {
      {"VASE", false},         {"MELON", false},  {"LAPTOP", false}, {"LIQUOR", false},
      {"WOODENBARREL", false}, {"POISON", false}, {"TV", false},     {"CARS", true},
      {"HAMMER", true},        {"CROWBAR", true}, {"BARREL", true},  {"BULLET1", true},
      {"Untagged", true},      {"vase", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    // Emptied in each round, so the count of 1 below belongs to this round's contact.
    log.clear();
    // With the automatic break off, the contact is the one thing that can break the prop.
    Prop p = prop([](destruction& d) { d.AutoDestroy = false; });
    Object* bumped = other(c.tag);
    // The prop's start has to run first, since it shows the intact look that is checked below.
    frames(1);
    p.d->on_collision_enter(contact_with(bumped));
    EXPECT_EQ(debug_count(c.tag), 1) << "every contact logs the other's tag";
    EXPECT_EQ(p.look(), c.breaks ? kBroken : kIntact);
    EXPECT_EQ(p.whole->active_self(), !c.breaks);
    EXPECT_EQ(p.fx->active_self(), c.breaks);
    EXPECT_EQ(p.sound->play_count(), c.breaks ? 1 : 0);
    // The next round puts its prop at the same place, so the old pair is removed and a frame run
    // before it is made.
    engine->destroy(p.object);
    engine->destroy(bumped);
    frames(1);
  }
  // The streamed front() is evaluated only if the expectation fails, so an empty list is not read.
  EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_F(Breakables, APropDroppedOnAFragilePropStaysWholeAndOnTheGroundBreaks) {
  // Replaces the zero gravity from SetUp(), because this test needs real falls.
  engine::PhysicsWorld::current().set_gravity({0, -9.81f, 0});
  Object* melon = other(TAG::MELON);
  melon->set_position({5, 0.5f, 0});
  // One high and centred at 0.5, the melon's top is at y = 1. The prop above it starts with its
  // underside at 1.3 and falls 0.3; the one over the ground starts at 0.8 and falls 0.8. Both land
  // well within the 1.5 s played.
  melon->add_component<engine::BoxCollider>()->set_size({2, 1, 2});
  const auto no_timer = [](destruction& d) { d.AutoDestroy = false; };
  Prop on_melon = prop(no_timer, {5, 1.5f, 0});
  Prop on_ground = prop(no_timer, {0, 1.0f, 0});
  play(1.5);
  EXPECT_EQ(on_melon.look(), kIntact);
  // A prop resting on the melon logs the contact once, not in each step.
  EXPECT_EQ(debug_count(TAG::MELON), 1);
  EXPECT_EQ(on_ground.look(), kBroken);
  // The ground was given no tag, so its contact is logged under the default one.
  EXPECT_EQ(debug_count("Untagged"), 1) << "the ground";
}

TEST_F(Breakables, APressBreaksThePropWhateverBreakByClickSays) {
  // The flag shows up in the log line alone; the prop breaks either way.
  for (bool by_click : {false, true}) {
    SCOPED_TRACE(by_click);
    log.clear();
    Prop p = prop([by_click](destruction& d) {
      d.AutoDestroy = false;
      d.BreakByClick = by_click;
    });
    frames(1);
    press(*p.object);
    EXPECT_EQ(p.look(), kBroken);
    EXPECT_EQ(debug_count(by_click ? "button clickTrue" : "button clickFalse"), 1);
    engine->destroy(p.object);
    frames(1);
  }
}

TEST_F(Breakables, BeforeTheFirstFrameTheIntactLookShowsAndTheSoundGetsItsPitch) {
  Prop p = prop();
  // The prop is hidden by prop() and shown one frame later, which pins the change on the start of
  // destruction.
  EXPECT_FALSE(p.whole->active_self());
  frames(1);
  EXPECT_TRUE(p.whole->active_self());
  EXPECT_GE(p.sound->pitch, 0.7f);
  EXPECT_LE(p.sound->pitch, 1.1f);
  EXPECT_EQ(p.sound->play_count(), 0);

  // Without a sound or an effect the prop breaks all the same.
  Prop bare = prop([](destruction& d) { d.FX = nullptr; });
  // The source stays on the object but disabled, so the break meets a sound it cannot play as well
  // as a null FX.
  bare.object->get_component<engine::AudioSource>()->set_enabled(false);
  engine->destroy(bare.fx);
  // This frame both removes the effect object and runs the new prop's start.
  frames(1);
  bare.d->on_mouse_down();
  EXPECT_EQ(bare.look(), kBroken);
  EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_F(Breakables, AnUntouchedPropBreaksTwoSecondsInAndIsGoneTenSecondsLater) {
  Prop p = prop();
  frames(1);
  // The Ref turns false once the object is gone, while p.object would be left dangling.
  const engine::Ref<Object> alive = p.object;
  play(1.9);
  EXPECT_EQ(p.look(), kIntact);
  // Completes the 2 s since the first frame. Checking at 1.9 and again at 2.0 holds the timer to a
  // tenth of a second.
  play(0.1);
  EXPECT_EQ(p.look(), kBroken);
  EXPECT_EQ(p.sound->play_count(), 1);
  // Ends 9.9 s after the break, a tenth short of the removal.
  play(9.9);
  EXPECT_TRUE(alive);
  play(0.1);
  EXPECT_FALSE(alive);
}

TEST_F(Breakables, TheTimerBreaksAnAlreadyBrokenPropAgainButTheFirstRemovalStands) {
  Prop p = prop();
  frames(1);
  const engine::Ref<Object> alive = p.object;
  play(0.5);
  // The break by contact comes at 0.5 s, so its removal is due at 10.5 s.
  p.d->on_collision_enter(contact_with(ground));
  ASSERT_EQ(p.look(), kBroken);
  // Hidden by hand so that a second break can be seen: look() would read the same after one break
  // or two.
  p.chunks[0]->set_active(false);
  play(1.5);  // the automatic break
  EXPECT_EQ(p.sound->play_count(), 2);
  EXPECT_TRUE(p.chunks[0]->active_self()) << "shown and pushed again";
  // Now at 10.4 s. The next 0.2 s passes 10.5 s, whereas a removal counted from the timer's break
  // at 2 s would come at 12 s.
  play(8.4);
  EXPECT_TRUE(alive);
  play(0.2);
  EXPECT_FALSE(alive) << "removed 10 s after the contact, not after the timer's break";
}

TEST_F(Breakables, WithoutTimersAPropWaitsForItsBreakAndItsChunksStay) {
  Prop p = prop([](destruction& d) {
    d.AutoDestroy = false;
    d.DestroyAftertime = false;
  });
  frames(1);
  // Far past both the 2 s break and the 10 s removal that the default settings would bring.
  play(20);
  EXPECT_EQ(p.look(), kIntact);
  const engine::Ref<Object> alive = p.object;
  p.d->on_mouse_down();
  play(20);
  EXPECT_TRUE(alive);
  EXPECT_EQ(p.look(), kBroken);
}

TEST_F(Breakables, EachChunkIsPushedAndTurnedOnceInItsOwnFrame) {
  Prop p = prop([](destruction& d) {
    d.AutoDestroy = false;
    d.ExplosionForce = 150.0f;
  });
  frames(1);
  // Seeded after the first frame, so whatever that frame draws cannot shift the sequence. `replay`
  // starts from the same seed and gives the test the same numbers the break will draw.
  engine->random().seed(11);
  engine::Random replay(11);
  std::vector<engine::Quat> turned;
  // Recorded before the break, because the torque starts to turn the chunks and the expected
  // directions refer to their rotation at that moment.
  for (Object* c : p.chunks) turned.push_back(c->rotation());
  p.d->on_mouse_down();
  const double step = engine->fixed_delta_time();
  // A frame exactly one fixed step long, so the push acts for a single physics step.
  frames(1, step);
  for (std::size_t i = 0; i < p.chunks.size(); ++i) {
    SCOPED_TRACE(i);
    const auto* rb = p.chunks[i]->get_component<engine::Rigidbody>();
    // A force F on a mass of 1 over one step, along the chunk's own -z axis.
    const engine::Vec3 expected = turned[i] * engine::Vec3(0, 0, -150.0f * step);
    EXPECT_NEAR(glm::distance(rb->velocity(), expected), 0.0f, 1e-3f);
    // The torques about its own z and x axes: -20 times each draw from [-5, 5], in that order.
    const float r1 = replay.range_float(-5, 5);
    // The draws are taken chunk by chunk, z before x. Drawing in another order, or drawing
    // something else in between, would fail this test.
    const float r2 = replay.range_float(-5, 5);
    // Brings the world-space spin back into the chunk's own frame, where the torque is given.
    const engine::Vec3 spin = glm::inverse(turned[i]) * rb->angular_velocity();
    // For example, draws of 2 and then -1 give a torque of (20, 0, -40).
    const engine::Vec3 torque{-20.0f * r2, 0.0f, -20.0f * r1};
    // Only the directions are compared, since the size of the spin also depends on the body's
    // inertia. A sphere resists turning equally about each axis, so its spin points the same way
    // as the torque.
    EXPECT_NEAR(glm::distance(glm::normalize(spin), glm::normalize(torque)), 0.0f, 1e-3f);
  }
  // A force still acting in this second step would double the speed to 300 times the step.
  frames(1, step);
  const auto* rb = p.chunks[0]->get_component<engine::Rigidbody>();
  EXPECT_NEAR(glm::length(rb->velocity()), 150.0f * step, 1e-3f) << "pushed once, not per step";
}

TEST_F(Breakables, ABarrelBurstsBurningTimeAfterEachCarContact) {
  Barrel b = barrel([](MetalBarrel& m) { m.AutoDestroy = false; });
  EXPECT_TRUE(b.fire->active_self());
  frames(1);
  EXPECT_FALSE(b.fire->active_self()) << "the fire waits for a lighting click";
  EXPECT_GE(b.sound->pitch, 1.0f);
  EXPECT_LE(b.sound->pitch, 1.3f);
  const engine::Ref<Object> alive = b.object;

  b.b->on_collision_enter(contact_with(other(TAG::HAMMER)));
  // Time 0 for what follows: this contact's burst is due at 3 s, and the one made at 1 s has its
  // own burst at 4 s.
  b.b->on_collision_enter(contact_with(other(TAG::CARS)));
  play(1.0);
  b.b->on_collision_enter(contact_with(other(TAG::CARS)));
  // Now at 2.9 s, just before the first burst.
  play(1.9);
  EXPECT_EQ(b.look(), kIntact);
  play(0.1);
  EXPECT_EQ(b.look(), kBroken);
  // Hiding a chunk after each burst makes the next burst visible, as a burst shows the chunks
  // again.
  b.chunks[0]->set_active(false);
  play(1.0);
  EXPECT_TRUE(b.chunks[0]->active_self()) << "the second contact's burst";
  b.chunks[0]->set_active(false);
  // Now at 7 s, with no burst since the one at 4 s.
  play(3.0);
  EXPECT_FALSE(b.chunks[0]->active_self()) << "the hammer scheduled nothing";
  EXPECT_EQ(b.sound->play_count(), 0) << "no burst plays the barrel's sound";
  // Unlike a fragile prop, a barrel does not log the tags it meets.
  EXPECT_TRUE(debug_lines().empty());
  EXPECT_TRUE(alive);
  // Reaches 8 s, which is 5 s after the first burst; counted from the second one the removal would
  // come at 9 s.
  play(1.0);
  EXPECT_FALSE(alive) << "removed 5 s after the first burst";
}

TEST_F(Breakables, OnlyTheFirstPressLightsABarrel) {
  Barrel b = barrel([](MetalBarrel& m) {
    m.AutoDestroy = false;
    // Keeps the barrel in the scene after its burst, so its chunks can still be checked at the
    // end.
    m.DestroyAfterTime = false;
  });
  frames(1);
  press(*b.object);
  EXPECT_TRUE(b.fire->active_self());
  EXPECT_EQ(b.b->Health, 0);
  EXPECT_FALSE(b.b->BreakByClick);
  // A marker value: a second press that acted like the first would set Health to 0 again.
  b.b->Health = 50;
  play(1.0);
  press(*b.object);
  EXPECT_EQ(b.b->Health, 50) << "the second press does nothing";
  play(1.9);  // 3 s after the first press, give or take the presses' frames
  EXPECT_EQ(b.look(), kIntact);
  play(0.1);
  EXPECT_EQ(b.look(), kBroken);
  EXPECT_FALSE(b.fire->active_self()) << "the burst puts the fire out";
  b.chunks[0]->set_active(false);
  // A burst scheduled by the second press would be due about 1 s into this wait and would show the
  // chunk again.
  play(3.0);
  EXPECT_FALSE(b.chunks[0]->active_self()) << "one burst only";

  Barrel unlit = barrel([](MetalBarrel& m) {
    m.AutoDestroy = false;
    m.BreakByClick = false;
  });
  frames(1);
  // The burst barrel is still at the same spot, but its collider is off, so the press reaches the
  // new one.
  press(*unlit.object);
  // Longer than the 3 s a lit barrel takes to burst.
  play(4.0);
  EXPECT_FALSE(unlit.fire->active_self());
  EXPECT_EQ(unlit.look(), kIntact);
  EXPECT_EQ(unlit.b->Health, 100);
}

TEST_F(Breakables, AnUntouchedBarrelBurstsTwoSecondsInAndIsGoneFiveSecondsLater) {
  Barrel b = barrel();
  frames(1);
  const engine::Ref<Object> alive = b.object;
  play(1.9);
  EXPECT_EQ(b.look(), kIntact);
  play(0.1);
  EXPECT_EQ(b.look(), kBroken);
  play(4.9);
  // At 4.9 s after the burst the barrel is still there; its delay is 5 s, half that of a fragile
  // prop.
  EXPECT_TRUE(alive);
  play(0.1);
  EXPECT_FALSE(alive);
}

TEST_F(Breakables, TheExplosionLightFadesBy0_3APhysicsStepOnlyAfterTheBurst) {
  struct Case {
    float start;
    int steps;
  };
  // Ten steps of 0.3 in single precision leave 3 a tiny bit above 0: an eleventh step follows.
  const Case cases[] = {{1.0f, 4}, {3.0f, 11}, {0.0f, 0}, {-1.0f, 0}, {0.2f, 1}};
  const double step = engine->fixed_delta_time();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    Barrel b = barrel([](MetalBarrel& m) {
      m.AutoDestroy = false;
      // A short burn keeps the number of single-step frames small.
      m.BurningTime = 0.5f;
    });
    b.light->intensity = c.start;
    frames(1, step);
    b.b->on_collision_enter(contact_with(other(TAG::CARS)));
    for (int i = 0; i < 24; ++i) frames(1, step);  // nearly to the burst
    EXPECT_EQ(b.light->intensity, c.start) << "nothing happens before the burst";
    int steps = 0;
    float expected = c.start;
    // Long enough for the burst and the longest fade of eleven steps, with frames left over to
    // show that the fade stops.
    for (int i = 0; i < 30; ++i) {
      const float before = b.light->intensity;
      frames(1, step);
      if (b.light->intensity != before) {
        ++steps;
        // Subtracted in float one step at a time, as the fade does, so the rounding agrees and the
        // exact comparison below holds. Computing start minus 0.3 times the step count could
        // differ in the last digits.
        expected -= 0.3f;
        EXPECT_EQ(b.light->intensity, expected);
      }
    }
    EXPECT_EQ(steps, c.steps);
    EXPECT_LE(b.light->intensity, 0.0f);
    // Takes effect during the next round's frames, so no frame is run here.
    engine->destroy(b.object);
  }
}

TEST_F(Breakables, ABarrelWithoutALightBurstsAllTheSame) {
  Barrel b = barrel([](MetalBarrel& m) {
    m.AutoDestroy = false;
    m.ExpLight = nullptr;
  });
  frames(1);
  b.b->on_collision_enter(contact_with(other(TAG::CARS)));
  play(3.0);
  EXPECT_EQ(b.look(), kBroken);
  // Plays on past the burst, when a fade would be running, to show that a missing light raises no
  // error then either.
  play(0.5);
  EXPECT_TRUE(errors().empty()) << errors().front();
}

// Scene "main", whose fragile templates carry their breakables.
class BreakablesInTheMainScene : public test_support::GameTest {
 public:
  void SetUp() override {
    load_scene(scenes::build_main_scene);
    // Runs the scene's starts before the tests go through the thrower.
    frames(1);
  }
  // The live copies of a template, thrown by taps.
  std::vector<Object*> copies(const std::string& name) const {
    std::vector<Object*> out;
    for (const auto& o : engine->objects()) {
      // A template has the same name as its copies, so it is left out, and so is a copy already
      // marked for removal. The pointers returned are good for now but should not be kept across
      // frames without a Ref.
      if (!o->is_template() && o->alive() && !o->destroy_pending() && o->name() == name) {
        out.push_back(o.get());
      }
    }
    return out;
  }
};

TEST_F(BreakablesInTheMainScene, AThrownVaseScoresOnTheCarBreaksThereAndIsGoneLater) {
  GenerateWeapons::generateWeapons->setweapons(TAG::VASE);
  auto& input = engine->service<engine::InputSystem>();
  input.set_pointer(true, {540, 960});
  frames(1);
  input.set_pointer(false, {540, 960});
  // Gives the vase time to reach the car, score and break.
  play(1.0);
  ASSERT_EQ(copies(TAG::VASE).size(), 1u);
  Object* vase = copies(TAG::VASE).front();
  auto* d = vase->get_component<destruction>();
  ASSERT_NE(d, nullptr);
  // The vase breaks on the contact that scores, so both components have to react to the same
  // collision.
  EXPECT_EQ(Set_Doller::set_Doller->doller_text->text, "50") << "the break does not stop the score";
  EXPECT_FALSE(vase->get_component<engine::Renderer>()->enabled());
  ASSERT_EQ(d->Chunks.size(), 4u);
  for (const auto& chunk : d->Chunks) {
    // A copy that still pointed at the template's chunks would show those instead and leave its
    // own hidden.
    EXPECT_EQ(chunk->parent(), vase) << "the copy breaks into its own chunks";
    EXPECT_TRUE(chunk->active_self());
  }
  const std::vector<std::string> lines = debug_lines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), TAG::CARS), 1);
  const engine::Ref<Object> alive = vase;
  // The break happened during the first second, so its 10 s removal falls inside this wait.
  play(10.0);
  EXPECT_FALSE(alive);
  EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_F(BreakablesInTheMainScene, EveryFragileTemplateAndTheBarrelCarryTheirParts) {
  auto* thrower = GenerateWeapons::generateWeapons.get();
  // The list holds the addresses of the thrower's own references, so `*t` is the reference and
  // `(*t)->` the template.
  for (const auto* t : {&thrower->vase, &thrower->melon, &thrower->laptop, &thrower->liquor,
                        &thrower->woodenbarrel, &thrower->TV}) {
    SCOPED_TRACE((*t)->name());
    const auto* d = (*t)->get_component<destruction>();
    ASSERT_NE(d, nullptr);
    EXPECT_NE((*t)->get_component<engine::Renderer>(), nullptr);
    EXPECT_FALSE(d->Chunks.empty());
    for (const auto& chunk : d->Chunks) {
      EXPECT_FALSE(chunk->active_self()) << "hidden until the break";
      EXPECT_NE(chunk->get_component<engine::Rigidbody>(), nullptr);
    }
  }
  // These four carry no `destruction`. Poison is among them although its tag is one that leaves a
  // fragile prop whole.
  for (const auto* t : {&thrower->hammer, &thrower->crowbar, &thrower->poison, &thrower->barrel}) {
    EXPECT_EQ((*t)->get_component<destruction>(), nullptr) << (*t)->name();
  }
  const auto* barrel = thrower->barrel->get_component<MetalBarrel>();
  ASSERT_NE(barrel, nullptr);
  EXPECT_NE(thrower->barrel->get_component<engine::Renderer>(), nullptr);
  // The fade runs only from above 0, so a template light at 0 would make a burst without any fade.
  EXPECT_GT(barrel->ExpLight->get_component<engine::Light>()->intensity, 0.0f);
  EXPECT_FALSE(barrel->FireFX->active_self());
  EXPECT_FALSE(barrel->Chunks.empty());
}

}  // namespace
