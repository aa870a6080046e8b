/*
 * Turns button clicks into timed effects. A click only leaves a request; the next update starts
 * the timer, fills the cover and then drains it by frame time. Both abilities share the begin and
 * run steps through a Timer of references to their own fields, and only ability 1 acts on the
 * results, showing and hiding second guns.
 */
#include "game/weapons/ability.h"

#include "engine/core/time.h"
#include "game/scene/tag.h"
#include "game/weapons/slot_press.h"

engine::Ref<Ability> Ability::ability;

const engine::TypeInfo& Ability::static_type() {
  static const engine::TypeInfo info = engine::TypeBuilder<Ability>("Ability")
                                           .ref(&Ability::ablity_cover1)
                                           .ref(&Ability::ablity_cover2)
                                           .ref(&Ability::publicObject)
                                           .build();
  return info;
}

void Ability::awake() {
  ability = this;
}

void Ability::start() {
  publicObject = PublicObjectHolder::publicObject;
  ablity_cover1->set_fill_amount(0.0f);
  ablity_cover2->set_fill_amount(0.0f);
}

void Ability::update() {
  UpdateAbility1();
  UpdateAbility2();
}

// A click during the cooldown is dropped, not queued, and several clicks before the next update
// count as one.
void Ability::click_ablity(int n) {
  if (n == 1 && !iscooldown) ability1Requested = true;
  if (n == 2 && !iscooldown2) ability2Requested = true;
}

// The Timer is const but its members are references, so these assignments change the component
// itself.
bool Ability::begin(const Timer& t) {
  if (!t.requested || t.running) return false;
  t.requested = false;
  t.running = true;
  t.cover.set_fill_amount(1.0f);
  t.effect = true;
  return true;
}

bool Ability::run(const Timer& t) {
  if (t.running) {
    // With a cycle of 30 seconds the cover loses 1/30 per second: the effect ends after about 15
    // seconds and the ability is ready again after 30.
    t.cover.set_fill_amount(t.cover.fill_amount() -
                            static_cast<float>(engine::Time::delta_time()) / t.cycle);
  }
  bool ended = false;
  // The effect flag makes this report the end once, although the cover stays at or below half for
  // many frames.
  if (t.cover.fill_amount() <= 0.5f && t.effect) {
    t.effect = false;
    ended = true;
  }
  if (t.cover.fill_amount() <= 0.0f) {
    t.cover.set_fill_amount(0.0f);
    t.running = false;
  }
  return ended;
}

void Ability::UpdateAbility1() {
  const Timer t{*ablity_cover1, cooldowntime, iscooldown, isab1_on, ability1Requested};
  if (begin(t)) show_second_gun();
  if (run(t)) hide_second_guns();
}

void Ability::UpdateAbility2() {
  const Timer t{*ablity_cover2, cooldowntime2, iscooldown2, isab2_on, ability2Requested};
  begin(t);
  run(t);
}

// The main slot's picture name tells which gun is held. With any other weapon nothing is shown,
// yet the ability still runs its cycle.
void Ability::show_second_gun() {
  const std::string& weapon = SlotPress::slotPressmain->mains_slots_weapons_image->sprite()->name();
  PublicObjectHolder& h = *publicObject;
  if (weapon == TAG::M1A1) h.gunshoot_m1a12->set_active(true);
  if (weapon == TAG::GATLING) h.gunshoot_gatling2->set_active(true);
  if (weapon == TAG::M79) h.gunshoot_m792->set_active(true);
  if (weapon == TAG::REVOLVER) h.gunshoot_revolver2->set_active(true);
  if (weapon == TAG::GATLING_RED) h.gatling_red2->set_active(true);
}

// Hides all five, since the weapon may have changed after the effect began.
void Ability::hide_second_guns() {
  for (auto* gun : publicObject->second_guns()) (*gun)->set_active(false);
}
