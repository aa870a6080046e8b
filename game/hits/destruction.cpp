/*
 * Swaps a whole prop for its ready-made chunks. Start, a collision and a click all lead to
 * BreakApart, which hides the whole prop, wakes the chunks through swap_for_chunks and may
 * schedule DestroySelf. The delayed steps are asked for by name, so the strings given to invoke
 * must stay equal to the operation names registered in static_type. swap_for_chunks is a free
 * function because the metal barrel runs the same swap from its own BreakApart.
 */
#include "game/hits/destruction.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/media/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "game/scene/tag.h"

namespace {

// Props that may bump into one another without breaking, tested in this order.
const std::string* const kFragile[] = {&TAG::VASE,         &TAG::MELON,  &TAG::LAPTOP, &TAG::LIQUOR,
                                       &TAG::WOODENBARREL, &TAG::POISON, &TAG::TV};

bool fragile(const std::string& tag) {
  for (const std::string* name : kFragile) {
    // The list holds addresses, so each tag is read when the test runs and not while this file's
    // constants are set up.
    if (tag == *name) return true;
  }
  return false;
}

// A part the break needs on its object; missing, it ends the break as any empty reference does.
template <class T>
T& required(const engine::Object& o) {
  return *engine::Ref<T>(o.get_component<T>());
}

}  // namespace

void swap_for_chunks(engine::Object& self, const std::vector<engine::Ref<engine::Object>>& chunks,
                     float explosion_force, float chunks_rotation) {
  // The object itself stays active, since the caller still schedules its DestroySelf on it.
  required<engine::Renderer>(self).set_enabled(false);
  required<engine::Collider>(self).set_enabled(false);
  required<engine::Rigidbody>(self).set_kinematic(true);
  engine::Random& random = engine::Random::shared();
  for (const engine::Ref<engine::Object>& chunk : chunks) {
    chunk->set_active(true);
    engine::Rigidbody& body = required<engine::Rigidbody>(*chunk);
    body.add_relative_force({0.0f, 0.0f, -explosion_force});
    // Each chunk gets two separate draws, so its spin about z does not fix its spin about x. With
    // chunks_rotation 20, a draw of 2.5 gives a torque of -50, and the draws keep it within 100
    // either way.
    const float r1 = random.range_float(-5.0f, 5.0f);
    body.add_relative_torque({0.0f, 0.0f, -chunks_rotation * r1});
    const float r2 = random.range_float(-5.0f, 5.0f);
    body.add_relative_torque({-chunks_rotation * r2, 0.0f, 0.0f});
  }
}

const engine::TypeInfo& destruction::static_type() {
  static const engine::TypeInfo info = engine::TypeBuilder<destruction>("destruction")
                                           .op("BreakApart", &destruction::BreakApart)
                                           .op("DestroySelf", &destruction::DestroySelf)
                                           .field("Health", &destruction::Health)
                                           .ref(&destruction::Chunks)
                                           .ref(&destruction::HidingObjs)
                                           .ref(&destruction::FX)
                                           .build();
  return info;
}

void destruction::start() {
  // With the defaults the break comes 2 seconds after the start and the removal 10 seconds later,
  // at about 12.
  if (AutoDestroy) invoke("BreakApart", AutoDestTime);
  if (auto* sound = object().get_component<engine::AudioSource>()) {
    sound->pitch = engine::Random::shared().range_float(0.7f, 1.1f);
  }
  for (const engine::Ref<engine::Object>& o : HidingObjs) o->set_active(true);
}

void destruction::on_collision_enter(const engine::Collision& contact) {
  // This is the tag of the other object, not of this prop: a vase touched by a melon stays whole,
  // while one touched by an object with a tag outside the list breaks at once.
  const std::string& tag = contact.object->tag();
  engine::Log::debug(tag);
  if (!fragile(tag)) BreakApart();
}

void destruction::on_mouse_down() {
  engine::Log::debug(std::string("button click") + (BreakByClick ? "True" : "False"));
  BreakApart();
}

void destruction::BreakApart() {
  for (const engine::Ref<engine::Object>& o : HidingObjs) o->set_active(false);
  if (FX) FX->set_active(true);
  if (auto* sound = object().get_component<engine::AudioSource>()) sound->play();
  swap_for_chunks(object(), Chunks, ExplosionForce, ChunksRotation);
  if (DestroyAftertime) invoke("DestroySelf", time);
}

void destruction::DestroySelf() {
  engine::destroy(&object());
}
