// Game time of the running engine. Frames are driven with an explicit dt; nothing reads a clock.
#pragma once

#include <cstdint>

namespace engine {

class Time {
 public:
  // Seconds since the game started, advanced by dt at the start of each frame.
  static double time();
  // The frame's length; the fixed step while fixed updates run.
  static double delta_time();
  static double fixed_delta_time();
  // Seconds since the application started; scene loads do not reset it.
  static double realtime_since_startup();
  static std::uint64_t frame_count();
};

}  // namespace engine
