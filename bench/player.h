// A player of scene "main" for the benchmarks: the application started as the runner starts it
// (the simulated Android side installed, the scene built through scenes::register_all(), the
// play button clicked), then taps that throw the equipped prop from a spread of touch points at
// the game's rhythm.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <random>

#include "engine/core/engine.h"
#include "sdk_bridge/simulated_android.h"

namespace bench {

class Player {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  // `before_start` runs on the new engine before the scene is built, so what it adds to the
  // frame comes before the scene's services.
  explicit Player(unsigned seed = 1, const std::function<void(engine::Engine&)>& before_start = {});
  ~Player();
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  engine::Engine& engine() { return *engine_; }

  // Throws come every `min` to `max` seconds from now on.
  void set_rhythm(double min, double max) { rhythm_ = std::uniform_real_distribution<>(min, max); }
  void stop_throwing() { next_throw_ = kNever; }
  // Whether the next frame() taps.
  bool throw_due() const { return engine_->time() + kFrame + 1e-9 >= next_throw_; }
  // One frame, with a tap at a random touch point when a throw is due; returns whether it
  // tapped.
  bool frame();
  // Fixed steps that the next frame will run, from the same accumulator rule as the engine's.
  int steps_in_next_frame() const;
  // Copies of the equipped prop that are still in the scene: in flight, landing or lying.
  int props() const;

 private:
  std::filesystem::path save_folder_;
  SimulatedAndroid android_;
  std::unique_ptr<engine::Engine> engine_;
  std::mt19937 random_;
  std::uniform_real_distribution<> rhythm_{0.1, 0.5};
  static constexpr double kNever = 1e300;
  double next_throw_ = kNever;  // none while the application starts
  double accumulated_ = 0.0;
};

}  // namespace bench
