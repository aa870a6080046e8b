/*
 * Runs one shot per accepted press: update() filters the input, pays for the shot, casts a ray
 * from gunEnd and, on a hit, calls HandleHit() for the effects and then the thrower for the bullet
 * object. The weapon's name comes from the main slot's picture, not from this component. nextFire
 * carries the fire interval from one frame to the next.
 */
#include "game/weapons/gun_shoot.h"

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/ui_system.h"
#include "game/progress/enemy_health.h"
#include "game/scene/tag.h"
#include "game/weapons/ability.h"
#include "game/weapons/generate_weapons.h"
#include "game/weapons/slot_press.h"

const engine::TypeInfo& GunShoot::static_type() {
  static const engine::TypeInfo info = engine::TypeBuilder<GunShoot>("GunShoot")
                                           .field("fireRate", &GunShoot::fireRate)
                                           .field("weaponRange", &GunShoot::weaponRange)
                                           .field("allowhold", &GunShoot::allowhold)
                                           .ref(&GunShoot::gunEnd)
                                           .ref(&GunShoot::muzzleFlash)
                                           .ref(&GunShoot::cartridgeEjection)
                                           .ref(&GunShoot::fleshHitEffects)
                                           .ref(&GunShoot::fireEffects)
                                           .ref(&GunShoot::ownAnimator)
                                           .ref(&GunShoot::parentGunAim)
                                           .ref(&GunShoot::audio)
                                           .ref(&GunShoot::m1a1_bullet)
                                           .build();
  return info;
}

namespace {

// TAG::BARREL and TAG::POISON have ammunition too but are thrown props, so
// GenerateWeapons::update() spends their units.
bool spends_ammunition(const std::string& weapon) {
  for (const std::string* gun :
       {&TAG::M1A1, &TAG::GATLING, &TAG::M79, &TAG::REVOLVER, &TAG::GATLING_RED}) {
    if (weapon == *gun) return true;
  }
  return false;
}

}  // namespace

void GunShoot::start() {
  ownAnimator = object().get_component<engine::Animator>();
  parentGunAim = object().get_component_in_parent<GunAim>();
}

void GunShoot::update() {
  const bool pressed = allowhold ? engine::Input::pointer_held() : engine::Input::pointer_down();
  if (!pressed) return;
  const auto now = static_cast<float>(engine::Time::time());
  // A press inside the interval is dropped, not queued.
  if (!(now > nextFire)) return;
  // This check and the next come before any cost, so a refused press uses no ammunition and does
  // not start the interval.
  if (parentGunAim->GetIsOutOfBounds()) return;
  if (engine::pointer_over_ui()) return;

  audio->play();
  if (spends_ammunition(SlotPress::slotPressmain->mains_slots_weapons_image->sprite()->name())) {
    EnemyHealth::bulletamount->use_bullet(1);
  }
  // fireRate is the gap between shots, not shots per second: with 0.25, a shot at 10.0 blocks
  // presses up to and including 10.25.
  nextFire = now + fireRate;
  muzzleFlash->play();
  cartridgeEjection->play();
  ownAnimator->set_trigger("Fire");

  // A miss has still cost the sound, the effects, the unit and the interval.
  const auto hit = engine::raycast(gunEnd->position(), gunEnd->forward(), weaponRange);
  if (!hit) return;
  HandleHit(*hit);
  // Launched for a hit on any collider, since the car test in HandleHit() ends that method alone.
  GenerateWeapons::generateWeapons->generatebullet(m1a1_bullet);
}

void GunShoot::HandleHit(const engine::RaycastHit& hit) {
  if (!hit.collider->object().compare_tag(TAG::CARS)) return;
  // The upper bound is exclusive, so the index stays within the list. An empty list has no valid
  // index, which is why both calls test for it first.
  auto pick = [](const std::vector<engine::Ref<engine::Object>>& list) {
    return list[static_cast<std::size_t>(
        engine::Random::shared().range_int(0, static_cast<int>(list.size())))];
  };
  if (!fleshHitEffects.empty()) SpawnHitEffect(hit, pick(fleshHitEffects));
  // Ability 2 adds this effect to the first one instead of replacing it.
  if (Ability::ability->isab2_on && !fireEffects.empty()) SpawnHitEffect(hit, pick(fireEffects));
}

void GunShoot::SpawnHitEffect(const engine::RaycastHit& hit,
                              const engine::Ref<engine::Object>& tmpl) {
  if (!tmpl) return;
  engine::Object* copy = engine::instantiate(*tmpl, hit.point, engine::look_rotation(hit.normal));
  // Parented to the object that was hit, so the mark moves along with it.
  copy->set_parent(&hit.collider->object(), true);
}
