// A gun's firing: on a tap (or while held, for hold-to-fire guns) at most once per fire interval
// it plays its shot, spends a unit of ammunition, casts a ray from the muzzle and, on a hit, puts
// hit effects on the car and has the thrower launch its bullet object, which does the scoring.
#pragma once

#include <vector>

#include "engine/core/engine.h"
#include "engine/media/animator.h"
#include "engine/media/audio_source.h"
#include "engine/media/particle_system.h"
#include "engine/physics/raycast.h"
#include "game/weapons/gun_aim.h"

class GunShoot : public engine::Component {
  ENGINE_COMPONENT(GunShoot)

  void start() override;
  void update() override;

  float fireRate = 0.25f;
  float weaponRange = 20.0f;
  engine::Ref<engine::Object> gunEnd;
  engine::Ref<engine::ParticleSystem> muzzleFlash;
  engine::Ref<engine::ParticleSystem> cartridgeEjection;
  std::vector<engine::Ref<engine::Object>> fleshHitEffects;
  std::vector<engine::Ref<engine::Object>> fireEffects;
  float nextFire = 0.0f;
  engine::Ref<engine::Animator> ownAnimator;
  engine::Ref<GunAim> parentGunAim;
  bool allowhold = false;
  engine::Ref<engine::AudioSource> audio;
  engine::Ref<engine::Object> m1a1_bullet;

 private:
  void HandleHit(const engine::RaycastHit& hit);
  void SpawnHitEffect(const engine::RaycastHit& hit, const engine::Ref<engine::Object>& tmpl);
};
