// One frame of scene "main" with 50 props in flight.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/save/save_game.h"
#include "game/weapons/generate_weapons.h"
#include "scenes/scenes.h"

namespace {

void BM_MainSceneFrame(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / "scrapyard-bench-save";
  std::filesystem::remove_all(folder);
  engine::SaveGame::set_folder(folder);
  scenes::register_all();
  {
    engine::Engine e;
    e.load_scene("main");
    e.frame(1.0 / 60.0);
    // Fifty props launched high, so they are still in the air while the frames are measured.
    auto& input = e.service<engine::InputSystem>();
    input.set_pointer(true, {540, 960});
    e.frame(1.0 / 60.0);
    for (int i = 0; i < 50; ++i) {
      GenerateWeapons::generateWeapons->generatebullet(GenerateWeapons::generateWeapons->hammer);
    }
    input.set_pointer(false, {540, 960});
    for (auto _ : state) e.frame(1.0 / 60.0);
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_MainSceneFrame)->Iterations(60);

}  // namespace

BENCHMARK_MAIN();
