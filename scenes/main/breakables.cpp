// The fragile props and the barrel, found among the prop templates by name (each is named after
// its tag), get a renderer, a break effect or fire and light, and four hidden chunks each.
#include "scenes/main/breakables.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/media/audio_source.h"
#include "engine/media/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "game/hits/destruction.h"
#include "game/hits/metal_barrel.h"
#include "game/scene/public_object_holder.h"
#include "game/scene/tag.h"

namespace scenes {

namespace {

constexpr float kChunkMass = 1.0f;  // a push of 200 over one step sends a chunk off at 4 m/s
// Bright enough to be seen fading for a few tenths of a second after the burst.
constexpr float kExplosionLight = 3.0f;

engine::Object* prop_template(const std::string& tag) {
  for (const auto& o : engine::Engine::current().objects()) {
    if (o->is_template() && !o->parent() && o->name() == tag) return o.get();
  }
  engine::Log::error("breakables: no prop template named " + tag);
  return nullptr;
}

// The prop's extent along its own axes, from its collider.
engine::Vec3 extent(const engine::Object& prop) {
  if (const auto* box = prop.get_component<engine::BoxCollider>()) return box->size();
  if (const auto* ball = prop.get_component<engine::SphereCollider>()) {
    return engine::Vec3(2.0f * ball->radius());
  }
  return engine::Vec3(0.5f);
}

// Four balls, one in each quarter around the prop's upright axis and as thick as a quarter of
// its narrower side, each facing inwards so that the push along its -z axis sends it outwards.
std::vector<engine::Ref<engine::Object>> chunks(engine::Object& prop) {
  const engine::Vec3 size = extent(prop);
  const float radius = 0.25f * std::min(size.x, size.z);
  std::vector<engine::Ref<engine::Object>> out;
  for (int i = 0; i < 4; ++i) {
    const engine::Vec3 outwards{i % 2 == 0 ? 1.0f : -1.0f, 0.0f, i < 2 ? 1.0f : -1.0f};
    engine::Object* chunk = engine::Object::create("Chunk" + std::to_string(i + 1), &prop);
    chunk->set_local_position(outwards * 0.25f * size);
    chunk->set_local_rotation(engine::look_rotation(-outwards));
    chunk->add_component<engine::Rigidbody>()->set_mass(kChunkMass);
    chunk->add_component<engine::SphereCollider>()->set_radius(radius);
    chunk->add_component<engine::Renderer>();
    chunk->set_active(false);
    out.emplace_back(chunk);
  }
  return out;
}

engine::Object* effect(const char* name, engine::Object& prop) {
  engine::Object* fx = engine::Object::create(name, &prop);
  fx->add_component<engine::ParticleSystem>()->play_on_awake = true;
  fx->set_active(false);
  return fx;
}

void make_fragile(engine::Object& prop) {
  prop.add_component<engine::Renderer>();
  prop.add_component<engine::AudioSource>();  // the breaking sound, played at the break
  auto* d = prop.add_component<destruction>();
  // The intact look, swapped for the chunks at the break.
  engine::Object* whole = engine::Object::create("Whole", &prop);
  whole->add_component<engine::Renderer>();
  d->HidingObjs = {whole};
  d->FX = effect("BreakFX", prop);
  d->Chunks = chunks(prop);
}

void make_barrel(engine::Object& barrel) {
  barrel.add_component<engine::Renderer>();
  barrel.add_component<engine::AudioSource>()->play_on_awake = true;  // the fuse
  auto* b = barrel.add_component<MetalBarrel>();
  b->FireFX = effect("FireFX", barrel);
  engine::Object* light = engine::Object::create("ExpLight", &barrel);
  light->add_component<engine::Light>()->intensity = kExplosionLight;
  b->ExpLight = light;
  b->Chunks = chunks(barrel);
}

}  // namespace

void add_breakables(PublicObjectHolder&) {
  for (const std::string* tag :
       {&TAG::VASE, &TAG::MELON, &TAG::LAPTOP, &TAG::LIQUOR, &TAG::WOODENBARREL, &TAG::TV}) {
    if (engine::Object* prop = prop_template(*tag)) make_fragile(*prop);
  }
  if (engine::Object* barrel = prop_template(TAG::BARREL)) make_barrel(*barrel);
}

}  // namespace scenes
