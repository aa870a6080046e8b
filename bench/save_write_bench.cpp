// What a save write adds to its frame: frames that change a saved value (the end of the frame
// encodes the store and hands it to the writer thread) against twin frames that save the same
// value again (no change, no write), alternating in one process with the writer idle before each.
// Besides the benchmark's own output it prints one `figure` line per figure for scripts/bench.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/save/save_game.h"
#include "engine/save/save_store.h"

namespace {

using engine::SaveGame;

// The game's keys with values of their kind, so each write encodes a file of the game's size.
void fill_like_the_game() {
  for (const char* key : {"totalldoller", "totallexp", "player_level", "bullet", "carindex"}) {
    SaveGame::save(key, 12345);
  }
  for (const char* key : {"main_slots", "slots2", "slots3", "slots4", "slots5", "currentcarimg",
                          "buyslotimg2", "buyslotimg3", "buyslotimg4"}) {
    SaveGame::save(key, std::string("REVOLVER"));
  }
  for (const char* key : {"car_2_unlocked", "car_3_unlocked", "car_4_unlocked", "ablity_1_unlocked",
                          "ablity_2_unlocked", "iscanclehint"}) {
    SaveGame::save(key, true);
  }
  SaveGame::save("extra_damage", 0.35f);
}

struct Samples {
  std::vector<double> plain;    // a frame that saves an unchanged value
  std::vector<double> writing;  // a frame that saves a changed one
  std::vector<double> after;    // the next frame, while the writer is at work
  std::vector<double> write;    // the writer's whole write, waited for
};
Samples g_samples;

template <class F>
double micros(F&& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
      .count();
}

double mean(const std::vector<double>& v) {
  double sum = 0.0;
  for (double x : v) sum += x;
  return v.empty() ? 0.0 : sum / static_cast<double>(v.size());
}

void BM_SaveFrameTwins(benchmark::State& state) {
  char folder[] = "/tmp/scrapyard-save-bench-XXXXXX";
  if (!mkdtemp(folder)) {
    state.SkipWithError("no temporary folder");
    return;
  }
  SaveGame::set_folder(folder);
  {
    engine::Engine e;
    engine::SaveStore& store = SaveGame::store();
    fill_like_the_game();
    store.flush();
    constexpr double kDt = 1.0 / 60.0;
    std::int32_t coins = 0;
    const auto frame_saving = [&e, &coins] {
      SaveGame::save("totalldoller", coins);
      e.frame(kDt);
    };
    for (auto _ : state) {
      store.flush();
      g_samples.plain.push_back(micros(frame_saving));
      store.flush();
      ++coins;
      g_samples.writing.push_back(micros(frame_saving));
      g_samples.after.push_back(micros(frame_saving));
      store.flush();
      ++coins;
      SaveGame::save("totalldoller", coins);
      g_samples.write.push_back(micros([&store] { store.flush(); }));
    }
  }
  std::filesystem::remove_all(folder);
  SaveGame::set_folder(".scrapyard");
}
BENCHMARK(BM_SaveFrameTwins)->Iterations(1000)->Repetitions(3);

void figure(const char* name, double value, const char* goal) {
  std::printf("figure\t%s\t%.1f\tus\t%s\n", name, value, goal);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const double plain = mean(g_samples.plain);
  figure("save write extra per frame", mean(g_samples.writing) - plain, "<= 50");
  figure("save write extra on the next frame", mean(g_samples.after) - plain, "-");
  figure("save write on the writer thread", mean(g_samples.write), "-");
  std::fflush(stdout);
  return 0;
}
