// A scene of idle components with pending timers: what the frame-cost benchmark and the
// allocation test both measure.
#pragma once

#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace test_support {

class Idle : public engine::Component {
  ENGINE_COMPONENT(Idle)
  void update() override {}
  void noop() {}
};

inline const engine::TypeInfo& Idle::static_type() {
  static const engine::TypeInfo info =
      engine::TypeBuilder<Idle>("Idle").op("noop", &Idle::noop).build();
  return info;
}

// `components` idle components over objects of ten each; `pending` timers far in the future and
// `repeating` timers that fire every frame.
inline void build_idle_scene(int components, int pending, int repeating) {
  engine::SceneRegistry::add("idle", [=] {
    engine::Object* obj = nullptr;
    for (int i = 0; i < components; ++i) {
      if (i % 10 == 0) obj = engine::Object::create("idle");
      obj->add_component<Idle>();
    }
  });
  auto& e = engine::Engine::current();
  e.load_scene("idle");
  auto idles = e.find_objects_of_type<Idle>();
  for (int i = 0; i < pending; ++i) idles[i % idles.size()]->invoke("noop", 1e6 + i);
  for (int i = 0; i < repeating; ++i) idles[i % idles.size()]->invoke_repeating("noop", 0.0, 0.0);
}

}  // namespace test_support
