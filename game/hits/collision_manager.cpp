/*
 * Turns an object's collision with a car into damage, effects and rewards. The object's own tag
 * picks a row of a fixed table, and the row names the damage field to use and whether ability 2
 * adds a bonus. The first contact that matches a row sets hasplay, so one object scores at most
 * once, while the fire effect of ability 2 comes with every car contact. Scoring sends one amount
 * to the money, the enemy's health and the saved experience. start must run before the first
 * contact, as it fetches the shared holder that the fire effects and the extra damage are read
 * from.
 */
#include "game/hits/collision_manager.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/floating_text/floating_text.h"
#include "game/progress/capped_add.h"
#include "game/progress/enemy_health.h"
#include "game/progress/set_doller.h"
#include "game/save/saveinfo.h"
#include "game/scene/public_object_holder.h"
#include "game/scene/tag.h"
#include "game/weapons/ability.h"

namespace {

using Damage = std::int32_t Collision_Manager::*;

// Holds the tag by reference, not as a copy, because on_collision_enter recognises special rows by
// the address of their tag constant.
struct Row {
  const std::string& tag;
  const char* field;  // the damage field's name, for scene data set by name
  Damage damage;
  bool ability_bonus;
};

// In the order they are tested; the hammer alone has no ability-2 bonus.
const Row kRows[] = {
    {TAG::HAMMER, "hammerdamage", &Collision_Manager::hammerdamage, false},
    {TAG::CROWBAR, "crowbardamage", &Collision_Manager::crowbardamage, true},
    {TAG::BULLET1, "bullet1damage", &Collision_Manager::bullet1damage, true},
    {TAG::BULLET2, "bullet2damage", &Collision_Manager::bullet2damage, true},
    {TAG::VASE, "vasedamage", &Collision_Manager::vasedamage, true},
    {TAG::MELON, "melonamage", &Collision_Manager::melonamage, true},
    {TAG::LAPTOP, "laptopamage", &Collision_Manager::laptopamage, true},
    {TAG::BULLET3, "bullet3damage", &Collision_Manager::bullet3damage, true},
    {TAG::BARREL, "explobarreldamage", &Collision_Manager::explobarreldamage, true},
    {TAG::LIQUOR, "liquordamage", &Collision_Manager::liquordamage, true},
    {TAG::POISON, "poisondamage", &Collision_Manager::poisondamage, true},
    {TAG::WOODENBARREL, "woodenbarreldamage", &Collision_Manager::woodenbarreldamage, true},
    {TAG::BULLET4, "Bullet4damage", &Collision_Manager::Bullet4damage, true},
    {TAG::TV, "TVdamage", &Collision_Manager::TVdamage, true},
};

// A uniformly drawn entry; an empty list has none to draw, which ends the contact's handling.
const engine::Ref<engine::Object>& draw(const std::vector<engine::Ref<engine::Object>>& list) {
  // The checked access throws on an empty list instead of reading past its end.
  return list.at(static_cast<std::size_t>(
      engine::Random::shared().range_int(0, static_cast<int>(list.size()))));
}

// A copy at the struck body's position, looking along that position from the world origin,
// attached to `parent` with its world pose kept.
void place_effect(const engine::Collision& contact, const engine::Ref<engine::Object>& tmpl,
                  engine::Object& parent) {
  const engine::Vec3 at = contact.body->position();
  // Normalizing a zero vector would divide by zero, so a body exactly at the origin keeps the zero
  // vector. A body at (3, 0, 4) gives the direction (0.6, 0, 0.8).
  const engine::Vec3 direction = glm::length(at) > 0.0f ? glm::normalize(at) : at;
  engine::Object* copy = engine::instantiate(*tmpl, at, engine::look_rotation(direction));
  copy->set_parent(&parent, true);
}

// A float product truncated toward zero, as the damage rules are written.
std::int32_t truncated(float factor, std::int32_t base) {
  // 0.2 of 12 is 2.4 and gives 2; 0.2 of 4 is 0.8 and gives 0, so a small base can earn no bonus.
  return static_cast<std::int32_t>(factor * static_cast<float>(base));
}

}  // namespace

const engine::TypeInfo& Collision_Manager::static_type() {
  static const engine::TypeInfo info = [] {
    engine::TypeBuilder<Collision_Manager> b("Collision_Manager");
    // The damage fields are registered from the scoring table itself, so a new row there becomes
    // settable by name as well.
    for (const Row& row : kRows) b.field(row.field, row.damage);
    b.field("hasplay", &Collision_Manager::hasplay)
        .ref(&Collision_Manager::fleshHitEffectscollison)
        .ref(&Collision_Manager::hammeraudio)
        .ref(&Collision_Manager::crowbaraudio)
        .ref(&Collision_Manager::publicObject);
    return b.build();
  }();
  return info;
}

void Collision_Manager::start() {
  // Replaces whatever the scene data put into this reference.
  publicObject = PublicObjectHolder::publicObject;
}

void Collision_Manager::on_collision_enter(const engine::Collision& contact) {
  if (!contact.object || !contact.object->compare_tag(TAG::CARS)) return;
  // Every contact with the car burns while ability 2 runs, scored or not.
  if (Ability::ability->isab2_on)
    spawn_effect_on_target(contact, draw(publicObject->fireHitEffects));

  const std::string& own = object().tag();
  for (const Row& row : kRows) {
    // Once a row has scored, hasplay skips the remaining rows and all rows of later contacts. It
    // is also a scene field, so an object can start out already spent.
    if (own != row.tag || hasplay) continue;
    if (&row.tag == &TAG::POISON) {
      // Drawing from an empty list throws here, before hasplay is set, so that contact scores
      // nothing and a later one is tried afresh.
      hit_effect(contact, draw(fleshHitEffectscollison));
      engine::Log::debug(std::to_string(poisondamage));
    }
    // Set before the sound and the scoring, so the hit counts as used even if one of them throws.
    hasplay = true;
    if (&row.tag == &TAG::HAMMER) hammeraudio->play();
    if (&row.tag == &TAG::CROWBAR) crowbaraudio->play();
    score(this->*row.damage, row.ability_bonus);
  }
}

void Collision_Manager::score(std::int32_t base, bool ability_bonus) {
  // With a base of 12 and extradamage 0.5 this adds 6 to 12 and deals 18. With ability 2 the bonus
  // is 2, the text reads "18+2" and the amount is 20.
  const std::int32_t dealt = capped_add(base, truncated(publicObject->extradamage, base));
  std::string text = std::to_string(dealt);
  std::int32_t amount = dealt;
  if (ability_bonus && Ability::ability->isab2_on) {
    // Taken from the base, not from the dealt damage, so extradamage does not raise the bonus.
    const std::int32_t bonus = truncated(0.2f, base);
    text += "+" + std::to_string(bonus);
    amount = capped_add(dealt, bonus);
  }
  engine::FloatingText::show(0, object().position(), text);
  Set_Doller::set_Doller->set_doller(amount);
  EnemyHealth::enemyhealth->GetDamage(amount);
  Saveinfo::saveinfo->save_temp_exp(amount);
}

void Collision_Manager::hit_effect(const engine::Collision& contact,
                                   const engine::Ref<engine::Object>& tmpl) {
  if (!contact.object || !contact.object->compare_tag(TAG::CARS)) return;
  engine::Log::debug("okkk");
  // While ability 2 runs, the effect is placed twice at the same spot.
  if (Ability::ability->isab2_on) place_effect(contact, tmpl, *contact.body);
  place_effect(contact, tmpl, *contact.body);
}

void Collision_Manager::spawn_effect_on_target(const engine::Collision& contact,
                                               const engine::Ref<engine::Object>& tmpl) {
  // Attached to the object that was hit, while hit_effect attaches its copies to the contact's
  // body; the position comes from the body in both cases.
  place_effect(contact, tmpl, *contact.object);
}
