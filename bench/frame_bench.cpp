// One frame of 1,000 idle components with 100 pending timers: the engine's fixed cost per frame.
#include <benchmark/benchmark.h>

#include "tests/support/idle_scene.h"

namespace {

void BM_IdleFrame(benchmark::State& state) {
  engine::Engine e;
  test_support::build_idle_scene(1000, 100, 0);
  e.frame(1.0 / 60.0);
  for (auto _ : state) e.frame(1.0 / 60.0);
  state.counters["ns_per_component"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 1000.0,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_IdleFrame);

}  // namespace

BENCHMARK_MAIN();
