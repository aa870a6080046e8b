// A fresh engine per test, a log that tests read, and helpers that drive frames with a fixed dt.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace test_support {

inline constexpr double kFrame = 1.0 / 60.0;

class EngineTest : public ::testing::Test {
 public:
  void frames(int n, double dt = kFrame) {
    for (int i = 0; i < n; ++i) engine->frame(dt);
  }
  // Plays frames of dt until at least `seconds` of game time have passed.
  void play(double seconds, double dt = kFrame) {
    const double until = engine->time() + seconds - 1e-9;
    while (engine->time() < until) engine->frame(dt);
  }
  // Registers the builder under a name of its own and loads it now.
  void load_scene(std::function<void()> builder) {
    static int counter = 0;
    const std::string name = "test-scene-" + std::to_string(++counter);
    engine::SceneRegistry::add(name, std::move(builder));
    engine->load_scene(name);
  }
  std::vector<std::string> errors() const { return log.texts(engine::LogLevel::Error); }
  std::vector<std::string> warnings() const { return log.texts(engine::LogLevel::Warning); }
  std::vector<std::string> debug_lines() const { return log.texts(engine::LogLevel::Debug); }

  engine::LogCapture log;
  std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
};

}  // namespace test_support
