/*
 * Checks what Collision_Manager does when a tagged weapon meets a car: the damage it computes, the
 * places that receive the amount, and the effects it spawns. SetUp() builds the scene with a car,
 * a ground and effect templates, and weapon() adds a scorer with a chosen base damage. Most tests
 * then hand a made-up contact straight to on_collision_enter(), while the last lets physics
 * produce it. The ability flag lives in a shared Ability object and has to be set after weapon(),
 * which runs a frame, and right before the contact.
 */
#include <gtest/gtest.h>

#include "engine/floating_text/floating_text.h"
#include "engine/media/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "game/hits/collision_manager.h"
#include "game/scene/tag.h"
#include "tests/support/game_fixture.h"
#include "tests/support/game_scene.h"

namespace {

using engine::Object;

class HitScoring : public test_support::GameTest {
 public:
  void SetUp() override {
    load_scene([this] {
      scene.build();
      car = Object::create("car");
      car->set_tag(TAG::CARS);
      car->set_position({1, 0.5f, 6});
      car->add_component<engine::BoxCollider>();
      ground = Object::create("ground");
      ground->add_component<engine::BoxCollider>();
      fire = Object::create_template("FireFX");
      fire->add_component<engine::ParticleSystem>();
      flesh = Object::create_template("FleshFX");
      // With a single entry, the fire effect is the same one whichever way an entry is picked.
      scene.holder->fireHitEffects = {fire};
    });
    frames(1);  // every start has run: the scorers' holder is cached from here on
  }

  // A weapon of that tag whose row's damage field holds `base`.
  Collision_Manager* weapon(const std::string& tag, std::int32_t base) {
    Object* o = Object::create(tag);
    o->set_tag(tag);
    o->set_position({0.5f, 1.0f, 5.0f});
    auto* m = o->add_component<Collision_Manager>();
    m->fleshHitEffectscollison = {flesh};
    m->hammeraudio = o->add_component<engine::AudioSource>();
    m->crowbaraudio = m->hammeraudio;
    // The damage field is looked up by name in the type information, so one helper serves all the
    // rows. When the lookup gives null, nothing is written and `base` goes unused. The cast
    // requires the field to be a 32-bit integer.
    if (const engine::FieldInfo* f = m->type().find_field(damage_field(tag))) {
      *static_cast<std::int32_t*>(f->address(*m)) = base;
    }
    // Runs the new component's start. The same frame would clear the ability flag, so ability2()
    // is called after this helper.
    frames(1);
    return m;
  }
  static std::string damage_field(const std::string& tag) {
    // The spellings, such as "melonamage" and "Bullet4damage", have to match the registered field
    // names exactly, or `base` does not reach the scorer.
    const std::pair<std::string, std::string> fields[] = {
        {"HAMMER", "hammerdamage"},      {"CROWBAR", "crowbardamage"},
        {"BULLET1", "bullet1damage"},    {"BULLET2", "bullet2damage"},
        {"VASE", "vasedamage"},          {"MELON", "melonamage"},
        {"LAPTOP", "laptopamage"},       {"BULLET3", "bullet3damage"},
        {"BARREL", "explobarreldamage"}, {"LIQUOR", "liquordamage"},
        {"POISON", "poisondamage"},      {"WOODENBARREL", "woodenbarreldamage"},
        {"BULLET4", "Bullet4damage"},    {"TV", "TVdamage"}};
    for (const auto& [t, f] : fields) {
      if (t == tag) return f;
    }
    return "";
  }
  engine::Collision contact_with(Object* other) {
    engine::Collision c;
    c.collider = other->get_component<engine::BoxCollider>();
    c.object = other;
    c.body = other;
    return c;
  }
  int copies_of(const Object* tmpl) const {
    int n = 0;
    for (const auto& o : engine->objects()) {
      // Templates share the name of their copies and are skipped. The count covers the whole
      // scene, so it adds up over the contacts of a test.
      if (!o->is_template() && o->alive() && o->name() == tmpl->name()) ++n;
    }
    return n;
  }
  // The abilities' own timer clears a flag set from outside at its next frame: set it just
  // before the contact.
  void ability2(bool on) { Ability::ability->isab2_on = on; }

  test_support::GameScene scene;
  Object* car = nullptr;
  Object* ground = nullptr;
  Object* fire = nullptr;
  Object* flesh = nullptr;
};

TEST_F(HitScoring, TheWorkedExamples) {
  struct Case {
    const char* tag;
    std::int32_t base;
    float bonus;
    bool ability2;
    const char* text;
    std::int32_t amount;
  };
  // The main part is the base raised by the bonus and cut to a whole number: 33 at 0.2 gives 39.6,
  // shown as 39. Ability 2 adds a fifth of the base, cut separately: 7 at 0.35 gives 9.45 and 1.4,
  // so "9+1" and 10. The fifth is taken before the bonus, since 100 at 0.35 gives "135+20", not
  // "135+27". The hammer gets no such extra.
  const Case cases[] = {
      {"VASE", 100, 0.35f, false, "135", 135},     {"VASE", 100, 0.35f, true, "135+20", 155},
      {"HAMMER", 100, 0.35f, true, "135", 135},    {"HAMMER", 100, 0.35f, false, "135", 135},
      {"VASE", 7, 0.35f, false, "9", 9},           {"MELON", 7, 0.35f, true, "9+1", 10},
      {"BULLET2", 50, 0.6f, false, "80", 80},      {"TV", 50, 0.6f, true, "80+10", 90},
      {"CROWBAR", 10, 0.0f, false, "10", 10},      {"BULLET4", 0, 0.2f, true, "0+0", 0},
      {"WOODENBARREL", 33, 0.2f, false, "39", 39}, {"LIQUOR", 3, 0.0f, true, "3+0", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + " " + std::to_string(c.base));
    scene.holder->extradamage = c.bonus;
    // The scene is shared by all rounds, so the totals are reset in each. Starting the coins at
    // 1000 shows that the amount is added to what is there.
    scene.coins->text = "1000";
    scene.level->Health = 0;
    Saveinfo::saveinfo->temp_exp = 0;
    const auto shown = engine::FloatingText::shown_count();
    Collision_Manager* m = weapon(c.tag, c.base);
    ability2(c.ability2);
    m->on_collision_enter(contact_with(car));
    EXPECT_TRUE(m->hasplay);
    EXPECT_EQ(scene.coins->text, std::to_string(1000 + c.amount));
    EXPECT_EQ(scene.level->Health, c.amount);
    EXPECT_EQ(Saveinfo::saveinfo->temp_exp, c.amount);
    // Asserted, not just expected, because the entry read next has to belong to this contact.
    ASSERT_EQ(engine::FloatingText::shown_count(), shown + 1);
    const auto& entry = engine::FloatingText::entries().back();
    EXPECT_EQ(entry.text, c.text);
    EXPECT_EQ(entry.style, 0);
    const engine::Vec3 at = scene.camera->world_to_screen_point(m->object().position());
    EXPECT_NEAR(entry.screen_position.x, at.x, 0.5f);
    EXPECT_NEAR(entry.screen_position.y, at.y, 0.5f);
  }
}

TEST_F(HitScoring, OnlyTheFirstCarContactScoresButFireBurnsOnEveryOne) {
  Collision_Manager* m = weapon("VASE", 10);
  m->on_collision_enter(contact_with(ground));
  EXPECT_FALSE(m->hasplay) << "a prop that meets the ground first can still score";
  EXPECT_EQ(scene.coins->text, "0");
  m->on_collision_enter(contact_with(car));
  EXPECT_EQ(scene.coins->text, "10");
  m->on_collision_enter(contact_with(car));
  EXPECT_EQ(scene.coins->text, "10");
  // Two car contacts have passed with the ability off, so fire depends on the ability and not on
  // scoring.
  EXPECT_EQ(copies_of(fire), 0);
  ability2(true);
  // The prop has already scored, yet with the ability on this contact still burns the car.
  m->on_collision_enter(contact_with(car));
  EXPECT_EQ(scene.coins->text, "10");
  EXPECT_EQ(copies_of(fire), 1);
  // A tag with no row never scores, yet burns the car.
  Collision_Manager* gun = weapon("M1A1", 10);
  ability2(true);
  gun->on_collision_enter(contact_with(car));
  EXPECT_FALSE(gun->hasplay);
  EXPECT_EQ(copies_of(fire), 2);
  EXPECT_EQ(scene.coins->text, "10");
}

TEST_F(HitScoring, PoisonPutsItsEffectsAndLogLinesInOrder) {
  for (bool on : {false, true}) {
    SCOPED_TRACE(on ? "ability 2" : "no ability");
    log.clear();
    Collision_Manager* m = weapon("POISON", 40);
    ability2(on);
    // Marks the newest object before the contact; anything with a higher number was created by it.
    const std::uint64_t before = engine->objects().back()->creation_seq();
    m->on_collision_enter(contact_with(car));
    // The second line is the base damage, logged without the ability's extra: it stays "40" when
    // the floating text says "40+8".
    EXPECT_EQ(debug_lines(), (std::vector<std::string>{"okkk", "40"}));
    std::vector<std::string> effects;
    for (const auto& o : engine->objects()) {
      if (o->creation_seq() > before && !o->is_template()) effects.push_back(o->name());
    }
    if (on) {
      // The ability puts the fire first and doubles the flesh effect.
      EXPECT_EQ(effects, (std::vector<std::string>{"FireFX", "FleshFX", "FleshFX"}));
      EXPECT_EQ(engine::FloatingText::entries().back().text, "40+8");
    } else {
      EXPECT_EQ(effects, std::vector<std::string>{"FleshFX"});
      EXPECT_EQ(engine::FloatingText::entries().back().text, "40");
    }
  }
}

TEST_F(HitScoring, AnEffectIsPlacedAtTheStruckBodyAndFollowsTheTarget) {
  Object* body = Object::create("car body");
  // Set apart from the car at (1, 0.5, 6), so an effect placed at the car's own position would
  // fail.
  body->set_position({2, 1, 4});
  Collision_Manager* m = weapon("VASE", 1);
  ability2(true);
  engine::Collision c = contact_with(car);
  c.body = body;
  m->on_collision_enter(c);
  ASSERT_EQ(car->children().size(), 1u);
  Object* fx = car->children().front();
  EXPECT_EQ(fx->name(), "FireFX");
  const engine::Vec3 expected = body->position();
  EXPECT_NEAR(glm::distance(fx->position(), expected), 0.0f, 1e-4f);
  // The effect faces along the body's position taken as a vector, that is, away from the world
  // origin.
  EXPECT_NEAR(glm::dot(fx->forward(), glm::normalize(expected)), 1.0f, 1e-4f);
  car->set_position(car->position() + engine::Vec3(0, 0, 3));
  // Only the car moved, so the effect follows as its child and not through the struck body.
  EXPECT_NEAR(glm::distance(fx->position(), expected + engine::Vec3(0, 0, 3)), 0.0f, 1e-4f);
}

TEST_F(HitScoring, ThrownPropsScoreThroughRealContacts) {
  Collision_Manager* m = weapon("VASE", 25);
  Object* prop = &m->object();
  prop->add_component<engine::Rigidbody>()->set_mass(1);
  prop->add_component<engine::BoxCollider>()->set_size({0.3f, 0.3f, 0.3f});
  // Puts the prop 2 above the car's centre, in place of the spot weapon() chose, so that it falls
  // onto it.
  prop->set_position(car->position() + engine::Vec3(0, 2, 0));
  play(2.0);
  EXPECT_TRUE(m->hasplay);
  // Exactly one score, even if the prop bounces and touches the car again.
  EXPECT_EQ(scene.coins->text, "25");
}

}  // namespace
