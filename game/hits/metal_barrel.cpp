/*
 * Runs a barrel through burning, bursting and fading. A hit by the car, a click or the automatic
 * timer schedules BreakApart by its registered name; BreakApart then uses the shared
 * swap_for_chunks and may schedule DestroySelf. The switched-off renderer doubles as the mark that
 * the burst has happened, and fixed_update waits for it before it dims the light.
 */
#include "game/hits/metal_barrel.h"

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/media/audio_source.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "game/hits/destruction.h"
#include "game/scene/tag.h"

namespace {
// Single precision on purpose: from 3 the fade takes 11 steps, since ten steps of 0.3f leave a
// tiny positive remainder.
constexpr float kLightFadePerStep = 0.3f;
}  // namespace

const engine::TypeInfo& MetalBarrel::static_type() {
  static const engine::TypeInfo info = engine::TypeBuilder<MetalBarrel>("MetalBarrel")
                                           .op("BreakApart", &MetalBarrel::BreakApart)
                                           .op("DestroySelf", &MetalBarrel::DestroySelf)
                                           .field("Health", &MetalBarrel::Health)
                                           .ref(&MetalBarrel::Chunks)
                                           .ref(&MetalBarrel::ExpLight)
                                           .ref(&MetalBarrel::FireFX)
                                           .build();
  return info;
}

void MetalBarrel::start() {
  if (AutoDestroy) invoke("BreakApart", AutoDestTime);
  FireFX->set_active(false);
  if (auto* sound = object().get_component<engine::AudioSource>()) {
    sound->pitch = engine::Random::shared().range_float(1.0f, 1.3f);
  }
}

void MetalBarrel::on_collision_enter(const engine::Collision& contact) {
  // Touching the car lights no fire here; it only starts the BurningTime delay, 3 seconds by
  // default.
  if (contact.object->compare_tag(TAG::CARS)) invoke("BreakApart", BurningTime);
}

void MetalBarrel::on_mouse_down() {
  // BreakByClick is used up by the first click, so later clicks neither restart the fire nor
  // schedule another burst.
  if (!BreakByClick) return;
  Health = 0;
  FireFX->set_active(true);
  invoke("BreakApart", BurningTime);
  BreakByClick = false;
}

// The light fades only once the barrel has burst, which is when its renderer goes off.
void MetalBarrel::fixed_update() {
  // The explosion light is optional, but an ExpLight object that is set must carry a Light.
  if (!ExpLight) return;
  engine::Light& light = *engine::Ref<engine::Light>(ExpLight->get_component<engine::Light>());
  engine::Renderer& renderer =
      *engine::Ref<engine::Renderer>(object().get_component<engine::Renderer>());
  // The last step can leave the intensity a little below zero, by less than one step, and this
  // test then stops the fade.
  if (light.intensity > 0.0f && !renderer.enabled()) {
    light.intensity -= kLightFadePerStep;
  }
}

void MetalBarrel::BreakApart() {
  FireFX->set_active(false);
  swap_for_chunks(object(), Chunks, ExplosionForce, ChunksRotation);
  if (DestroyAfterTime) invoke("DestroySelf", time);
}

void MetalBarrel::DestroySelf() {
  engine::destroy(&object());
}
