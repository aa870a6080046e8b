// 200 boxes falling onto a ground for 10 simulated seconds, through the engine's own frames:
// how many simulated seconds the physics world runs per wall-clock second.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"

namespace {

constexpr int kBodies = 200;
constexpr double kStep = 0.02;
constexpr int kSteps = 500;  // 10 simulated seconds
constexpr double kSimulated = kStep * kSteps;

void build_falling_boxes() {
  engine::Object* ground = engine::Object::create("ground");
  ground->set_local_position({0.0f, -0.5f, 0.0f});
  ground->add_component<engine::BoxCollider>()->set_size({60.0f, 1.0f, 60.0f});
  // A 20 x 10 grid, staggered in height and turned so that the boxes land at different times
  // and tumble.
  for (int i = 0; i < kBodies; ++i) {
    engine::Object* o = engine::Object::create("box");
    o->set_local_position(
        {(i % 20) * 1.5f - 14.0f, 1.0f + (i % 7) * 0.75f, (i / 20) * 1.5f - 7.0f});
    o->set_rotation(engine::euler((i * 7) % 40, (i * 13) % 90, (i * 3) % 20));
    o->add_component<engine::BoxCollider>();
    o->add_component<engine::Rigidbody>();
  }
}

void BM_FallingBoxes(benchmark::State& state) {
  engine::SceneRegistry::add("falling-boxes", build_falling_boxes);
  for (auto _ : state) {
    state.PauseTiming();
    auto e = std::make_unique<engine::Engine>();
    e->load_scene("falling-boxes");
    state.ResumeTiming();
    for (int i = 0; i < kSteps; ++i) e->frame(kStep);
    state.PauseTiming();
    e.reset();
    state.ResumeTiming();
  }
  state.counters["simulated_s_per_wall_s"] = benchmark::Counter(
      kSimulated * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FallingBoxes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
