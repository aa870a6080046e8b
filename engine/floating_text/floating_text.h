// Floating combat text: a short text shown on the screen where a world point appears through the
// main camera; it rises and fades out over its life, then is gone. Entries are screen-space
// state of the engine, not scene objects, so a scene load does not cut them short.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"

namespace engine {

struct FloatingTextEntry {
  std::string text;
  int style = 0;
  Vec3 screen_position{0.0f};  // pixels from the bottom left; z the depth in front of the camera
  float alpha = 1.0f;
  double shown_at = 0.0;  // game time
  Vec3 start_position{0.0f};
};

class FloatingTextSystem : public Service {
 public:
  static constexpr double kLife = 1.0;          // seconds
  static constexpr float kRisePixels = 120.0f;  // over the whole life

  explicit FloatingTextSystem(Engine& engine);

  // Without a main camera there is nowhere to put the text: a warning, and nothing is shown.
  void show(int style, const Vec3& world_position, std::string text);

  const std::vector<FloatingTextEntry>& entries() const { return entries_; }
  std::uint64_t shown_count() const { return shown_count_; }

 private:
  void advance();

  Engine& engine_;
  std::vector<FloatingTextEntry> entries_;
  std::uint64_t shown_count_ = 0;
};

// Through the running engine.
class FloatingText {
 public:
  static void show(int style, const Vec3& world_position, std::string text);
  static const std::vector<FloatingTextEntry>& entries();
  // Every entry shown since the engine started, gone ones included.
  static std::uint64_t shown_count();
};

}  // namespace engine
