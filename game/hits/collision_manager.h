// The hit scorer on every prop and bullet: the first contact with the car scores the weapon's
// base damage plus the car bonus (and the ability-2 bonus), shown as a floating number and added
// to the coins, the level counter and the pending experience.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/engine.h"
#include "engine/media/audio_source.h"
#include "engine/physics/collision.h"

#include "game/scene/public_object_holder.h"

class Collision_Manager : public engine::Component {
  ENGINE_COMPONENT(Collision_Manager)

  void start() override;
  void on_collision_enter(const engine::Collision& contact) override;

  // A flesh effect on the target (the struck body's object).
  void hit_effect(const engine::Collision& contact, const engine::Ref<engine::Object>& tmpl);

  std::vector<engine::Ref<engine::Object>> fleshHitEffectscollison;
  engine::Ref<engine::AudioSource> hammeraudio;
  engine::Ref<engine::AudioSource> crowbaraudio;
  bool hasplay = false;
  std::int32_t hammerdamage = 0, crowbardamage = 0, bullet1damage = 0, bullet2damage = 0,
               bullet3damage = 0, vasedamage = 0, melonamage = 0, laptopamage = 0,
               explobarreldamage = 0, liquordamage = 0, poisondamage = 0, woodenbarreldamage = 0,
               TVdamage = 0, Bullet4damage = 0;
  engine::Ref<PublicObjectHolder> publicObject;

 private:
  // A fire effect on the target (the struck collider's object).
  void spawn_effect_on_target(const engine::Collision& contact,
                              const engine::Ref<engine::Object>& tmpl);
  void score(std::int32_t base, bool ability_bonus);
};
