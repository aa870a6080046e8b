// The ten prop templates that taps copy, their effects, and the thrower that owns them.
#include "engine/core/lifetime.h"
#include "engine/core/scene.h"
#include "engine/media/audio_source.h"
#include "engine/media/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "game/hits/collision_manager.h"
#include "game/scene/public_object_holder.h"
#include "game/scene/tag.h"
#include "game/weapons/generate_weapons.h"
#include "scenes/main/main_scene.h"

namespace scenes {

namespace {

// Both lives go into a Lifetime's seconds field: effects get 1.5, and the props that nothing else
// removes get 12.
constexpr double kEffectLife = 1.5;
constexpr double kSolidPropLife = 12.0;

// One row describes one prop. The tag is held by reference, so it must name a string that outlives
// the table, as the TAG constants do. The damage member pointer picks which of the scorer's fields
// receives the base value.
struct PropSpec {
  const std::string& tag;
  std::int32_t Collision_Manager::*damage;
  std::int32_t base;
  float mass;  // with the throw force of 2650 over one step: speed = 53 / mass m/s
  bool sphere;
  engine::Vec3 size;  // box size, or (diameter, -, -) for a sphere
};

// The row order is a contract with the slots array in build_prop_templates, which is matched by
// index alone; a row added, removed or moved here needs the same change there. With the mass of 4
// used throughout, the launch speed is 53 / 4 = 13.25 m/s.
const PropSpec kProps[] = {
    {TAG::HAMMER, &Collision_Manager::hammerdamage, 30, 4.0f, false, {0.3f, 0.3f, 0.7f}},
    {TAG::CROWBAR, &Collision_Manager::crowbardamage, 40, 4.0f, false, {0.15f, 0.15f, 1.0f}},
    {TAG::VASE, &Collision_Manager::vasedamage, 50, 4.0f, false, {0.4f, 0.6f, 0.4f}},
    {TAG::MELON, &Collision_Manager::melonamage, 60, 4.0f, true, {0.5f, 0.0f, 0.0f}},
    {TAG::LAPTOP, &Collision_Manager::laptopamage, 70, 4.0f, false, {0.6f, 0.05f, 0.4f}},
    {TAG::LIQUOR, &Collision_Manager::liquordamage, 80, 4.0f, false, {0.15f, 0.5f, 0.15f}},
    {TAG::WOODENBARREL,
     &Collision_Manager::woodenbarreldamage,
     90,
     4.0f,
     false,
     {0.6f, 0.8f, 0.6f}},
    {TAG::TV, &Collision_Manager::TVdamage, 100, 4.0f, false, {0.8f, 0.6f, 0.4f}},
    {TAG::BARREL, &Collision_Manager::explobarreldamage, 120, 4.0f, false, {0.6f, 0.9f, 0.6f}},
    {TAG::POISON, &Collision_Manager::poisondamage, 110, 4.0f, false, {0.2f, 0.4f, 0.2f}},
};

engine::Object* effect_template(const char* name) {
  engine::Object* fx = engine::Object::create_template(name);
  fx->add_component<engine::ParticleSystem>()->play_on_awake = true;
  fx->add_component<engine::Lifetime>()->seconds = kEffectLife;
  return fx;
}

// Builds one template from its row: tag, body, collider and scorer, then the extras that depend on
// the tag.
engine::Object* prop_template(const PropSpec& spec, engine::Object* flesh_effect) {
  engine::Object* t = engine::Object::create_template(spec.tag);
  t->set_tag(spec.tag);
  t->add_component<engine::Rigidbody>()->set_mass(spec.mass);
  if (spec.sphere) {
    // The table gives a diameter, so the melon's 0.5 becomes a radius of 0.25.
    t->add_component<engine::SphereCollider>()->set_radius(spec.size.x * 0.5f);
  } else {
    t->add_component<engine::BoxCollider>()->set_size(spec.size);
  }
  auto* scorer = t->add_component<Collision_Manager>();
  // Writes through the member pointer, so the melon's row sets only melonamage, to 60, and the
  // scorer's other damage fields keep their defaults.
  scorer->*spec.damage = spec.base;
  if (spec.tag == TAG::HAMMER) scorer->hammeraudio = t->add_component<engine::AudioSource>();
  if (spec.tag == TAG::CROWBAR) scorer->crowbaraudio = t->add_component<engine::AudioSource>();
  if (spec.tag == TAG::POISON) scorer->fleshHitEffectscollison = {flesh_effect};
  // The fragile props and the barrel remove themselves when they break; the rest go after a while.
  if (spec.tag == TAG::HAMMER || spec.tag == TAG::CROWBAR || spec.tag == TAG::POISON) {
    t->add_component<engine::Lifetime>()->seconds = kSolidPropLife;
  }
  return t;
}

}  // namespace

// Needs the main camera in place and posed, so build_world has to run first: the launch point is
// computed from it. The single flesh effect template goes to the prop builder, which attaches it
// to the poison only.
void build_prop_templates(PublicObjectHolder& h) {
  h.fireHitEffects = {effect_template("FireHitEffect")};
  engine::Object* flesh = effect_template("FleshHitEffect");

  engine::Object* generate = engine::Object::create("Generate");
  h.Generate = generate;
  auto* thrower = generate->add_component<GenerateWeapons>();

  // The push points from where a tap at the screen's centre starts towards a point above the car.
  engine::Object* point = engine::Object::create("generate_point", generate);
  const engine::Camera* camera = engine::Camera::main();
  const auto& e = engine::Engine::current();
  const float w = static_cast<float>(e.screen_width());
  const float hgt = static_cast<float>(e.screen_height());
  // The horizontal shift scales with the screen while the vertical one is a fixed 500 pixels. On a
  // 1080 by 1920 screen the point is x = 540 - 216 = 324 and y = 960 - 500 = 460, at the launch
  // depth.
  const engine::Vec3 start = camera->screen_to_world_point(
      {w * 0.5f - 0.2f * w, hgt * 0.5f - 500.0f, GenerateWeapons::kLaunchDepth});
  point->set_position(start);
  // Turned only after it is placed, because the direction to the aim point depends on where the
  // point stands.
  point->look_at(layout::kThrowAimPoint);
  thrower->generate_point = point;

  engine::Ref<engine::Object>* slots[] = {
      &thrower->hammer, &thrower->crowbar,      &thrower->vase, &thrower->melon,  &thrower->laptop,
      &thrower->liquor, &thrower->woodenbarrel, &thrower->TV,   &thrower->barrel, &thrower->poison};
  for (std::size_t i = 0; i < std::size(kProps); ++i) *slots[i] = prop_template(kProps[i], flesh);
  // The hammer is the thrower's initial prop. This has to follow the loop, which is what fills
  // thrower->hammer.
  thrower->props = thrower->hammer;
}

}  // namespace scenes
