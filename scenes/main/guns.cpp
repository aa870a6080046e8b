// Each gun: a muzzle, its flash and shells, a sound, an animator with "Fire", and a bullet
// template that scores like a prop. The second guns of ability 1 fire as well.
#include "scenes/main/guns.h"

#include "engine/core/lifetime.h"
#include "engine/core/scene.h"
#include "engine/media/animator.h"
#include "engine/media/audio_source.h"
#include "engine/media/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "game/hits/collision_manager.h"
#include "game/scene/public_object_holder.h"
#include "game/scene/tag.h"
#include "game/weapons/gun_shoot.h"

namespace scenes {

namespace {

// Copies that nothing else removes: a played effect, a bullet that has had its chance to score.
constexpr double kEffectLife = 1.5;
// Goes on the bullet template, so a launched copy that strikes nothing is still removed after four
// seconds.
constexpr double kBulletLife = 4.0;

// One row describes a pair of guns. The member pointers let a constant table name fields of a
// holder and a damage component that exist only later, when build_guns and bullet_template apply
// them.
struct GunSpec {
  engine::Ref<engine::Object> PublicObjectHolder::*first;
  engine::Ref<engine::Object> PublicObjectHolder::*second;
  // A reference to the shared tag string, not a copy, so the string has to outlive the table.
  const std::string& bullet_tag;
  std::int32_t Collision_Manager::*damage;
  std::int32_t base;
  float fire_rate;
  bool hold;
};

// Two rows share BULLET2 and bullet2damage but differ in base, 12 against 18. That works because
// each row gets a bullet template of its own; looking one up by name or tag would be ambiguous.
const GunSpec kGuns[] = {
    {&PublicObjectHolder::gunshoot_m1a1, &PublicObjectHolder::gunshoot_m1a12, TAG::BULLET1,
     &Collision_Manager::bullet1damage, 20, 0.25f, false},
    {&PublicObjectHolder::gunshoot_gatling, &PublicObjectHolder::gunshoot_gatling2, TAG::BULLET2,
     &Collision_Manager::bullet2damage, 12, 0.1f, true},
    {&PublicObjectHolder::gunshoot_m79, &PublicObjectHolder::gunshoot_m792, TAG::BULLET3,
     &Collision_Manager::bullet3damage, 150, 1.0f, false},
    {&PublicObjectHolder::gunshoot_revolver, &PublicObjectHolder::gunshoot_revolver2, TAG::BULLET4,
     &Collision_Manager::Bullet4damage, 40, 0.5f, false},
    {&PublicObjectHolder::gatling_red, &PublicObjectHolder::gatling_red2, TAG::BULLET2,
     &Collision_Manager::bullet2damage, 18, 0.08f, true},
};

engine::Object* bullet_template(const GunSpec& spec) {
  engine::Object* b = engine::Object::create_template(spec.bullet_tag);
  b->set_tag(spec.bullet_tag);
  // As heavy as a prop: the same push carries it to the car.
  b->add_component<engine::Rigidbody>()->set_mass(4.0f);
  b->add_component<engine::SphereCollider>()->set_radius(0.1f);
  // The row chooses which damage field is written: the BULLET3 row puts 150 into bullet3damage and
  // leaves the other damage fields at their defaults.
  b->add_component<Collision_Manager>()->*spec.damage = spec.base;
  b->add_component<engine::Lifetime>()->seconds = kBulletLife;
  return b;
}

// Runs once for each gun of a pair, so both get their own muzzle, particles and sound but launch
// the same bullet template.
void arm(engine::Object& gun, const GunSpec& spec, engine::Object* bullet, engine::Object* flesh,
         const std::vector<engine::Ref<engine::Object>>& fire) {
  engine::Object* muzzle = engine::Object::create("Muzzle", &gun);
  muzzle->set_local_position({0.0f, 0.0f, 0.6f});
  auto* shoot = gun.add_component<GunShoot>();
  shoot->gunEnd = muzzle;
  // A child of the muzzle, so the flash moves with the gun's end, while the shells below hang on
  // the gun itself.
  shoot->muzzleFlash =
      engine::Object::create("MuzzleFlash", muzzle)->add_component<engine::ParticleSystem>();
  shoot->cartridgeEjection =
      engine::Object::create("Shells", &gun)->add_component<engine::ParticleSystem>();
  gun.add_component<engine::Animator>();
  shoot->audio = gun.add_component<engine::AudioSource>();
  shoot->fireRate = spec.fire_rate;
  shoot->allowhold = spec.hold;
  shoot->weaponRange = 40.0f;
  shoot->fleshHitEffects = {flesh};
  shoot->fireEffects = fire;
  shoot->m1a1_bullet = bullet;
}

}  // namespace

// All ten gun references in the holder must be set by now, as each is dereferenced here.
void build_guns(PublicObjectHolder& h) {
  // One hit effect serves every gun; a copy starts playing by itself and expires after
  // kEffectLife.
  engine::Object* flesh = engine::Object::create_template("GunHitEffect");
  flesh->add_component<engine::ParticleSystem>()->play_on_awake = true;
  flesh->add_component<engine::Lifetime>()->seconds = kEffectLife;
  for (const GunSpec& spec : kGuns) {
    engine::Object* bullet = bullet_template(spec);
    arm(*(h.*spec.first), spec, bullet, flesh, h.fireHitEffects);
    arm(*(h.*spec.second), spec, bullet, flesh, h.fireHitEffects);
  }
}

}  // namespace scenes
