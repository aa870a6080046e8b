// Every scoring row at once: each scorer carries a different base damage in every field, so a row
// that reads its neighbour's field scores the wrong amount; the two props with a sound each get
// their own source, so a row that plays the other's sound, or none, shows.
#include <gtest/gtest.h>

#include <string>

#include "engine/floating_text/floating_text.h"
#include "engine/media/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/ui/text.h"
#include "game/hits/collision_manager.h"
#include "game/progress/enemy_health.h"
#include "game/save/saveinfo.h"
#include "game/scene/public_object_holder.h"
#include "game/scene/tag.h"
#include "game/weapons/ability.h"
#include "tests/support/main_scene.h"

namespace {

using engine::Object;

enum class Sound { None, Hammer, Crowbar };

struct Row {
  const std::string& tag;
  std::int32_t base;  // what that row's own field holds on every scorer below
  bool ability_bonus;
  Sound sound;
};

// Multiples of 5, so a fifth of each is a whole number and every amount differs from the others.
const Row kRows[] = {
    {TAG::HAMMER, 105, false, Sound::Hammer}, {TAG::CROWBAR, 110, true, Sound::Crowbar},
    {TAG::BULLET1, 115, true, Sound::None},   {TAG::BULLET2, 120, true, Sound::None},
    {TAG::VASE, 125, true, Sound::None},      {TAG::MELON, 130, true, Sound::None},
    {TAG::LAPTOP, 135, true, Sound::None},    {TAG::BULLET3, 140, true, Sound::None},
    {TAG::BARREL, 145, true, Sound::None},    {TAG::LIQUOR, 150, true, Sound::None},
    {TAG::POISON, 155, true, Sound::None},    {TAG::WOODENBARREL, 160, true, Sound::None},
    {TAG::BULLET4, 165, true, Sound::None},   {TAG::TV, 170, true, Sound::None},
};

// Written field by field, not through the scorer's own table of rows.
void set_every_damage(Collision_Manager& m) {
  m.hammerdamage = 105;
  m.crowbardamage = 110;
  m.bullet1damage = 115;
  m.bullet2damage = 120;
  m.vasedamage = 125;
  m.melonamage = 130;
  m.laptopamage = 135;
  m.bullet3damage = 140;
  m.explobarreldamage = 145;
  m.liquordamage = 150;
  m.poisondamage = 155;
  m.woodenbarreldamage = 160;
  m.Bullet4damage = 165;
  m.TVdamage = 170;
}

// On scene "main" as built: its car, its counters, its abilities and its fire effects.
class HitTable : public test_support::MainSceneTest {
 public:
  void SetUp() override {
    start();
    flesh = Object::create_template("FleshFX");
  }

  struct Weapon {
    Collision_Manager* scorer;
    engine::AudioSource* hammer;
    engine::AudioSource* crowbar;
  };
  Weapon weapon(const std::string& tag) {
    Object* o = Object::create(tag);
    o->set_tag(tag);
    auto* m = o->add_component<Collision_Manager>();
    set_every_damage(*m);
    m->fleshHitEffectscollison = {flesh};
    m->hammeraudio = Object::create("HammerSound", o)->add_component<engine::AudioSource>();
    m->crowbaraudio = Object::create("CrowbarSound", o)->add_component<engine::AudioSource>();
    frames(1);  // its start caches the holder
    return {m, m->hammeraudio.get(), m->crowbaraudio.get()};
  }
  static void hit(Collision_Manager& m) {
    Object* car = PublicObjectHolder::publicObject->car1.get();
    engine::Collision c;
    c.collider = car->get_component<engine::BoxCollider>();
    c.object = car;
    c.body = car;
    m.on_collision_enter(c);
  }
  static engine::Text& coins() { return *PublicObjectHolder::publicObject->doller; }
  static EnemyHealth& level() { return *EnemyHealth::enemyhealth; }

  Object* flesh = nullptr;
};

TEST_F(HitTable, EachRowScoresItsOwnFieldWithItsBonusAndItsSound) {
  for (const Row& row : kRows) {
    for (const bool ability2 : {false, true}) {
      SCOPED_TRACE(row.tag + (ability2 ? " with ability 2" : ""));
      coins().text = "1000";
      level().Health = 0;
      Saveinfo::saveinfo->temp_exp = 0;
      const Weapon w = weapon(row.tag);
      // The abilities' own timer clears a flag set from outside at its next frame.
      Ability::ability->isab2_on = ability2;
      hit(*w.scorer);

      const bool bonus = ability2 && row.ability_bonus;
      const std::int32_t amount = row.base + (bonus ? row.base / 5 : 0);
      const std::string text =
          std::to_string(row.base) + (bonus ? "+" + std::to_string(row.base / 5) : "");
      EXPECT_EQ(engine::FloatingText::entries().back().text, text);
      EXPECT_EQ(coins().text, std::to_string(1000 + amount));
      EXPECT_EQ(level().Health, amount);
      EXPECT_EQ(Saveinfo::saveinfo->temp_exp, amount);
      EXPECT_EQ(w.hammer->play_count(), row.sound == Sound::Hammer ? 1 : 0);
      EXPECT_EQ(w.crowbar->play_count(), row.sound == Sound::Crowbar ? 1 : 0);
    }
  }
  EXPECT_TRUE(errors().empty()) << errors().front();
}

}  // namespace
