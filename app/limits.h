// The bounds of every length of time the runner takes, so that no count of frames can overflow.
#pragma once

#include <cmath>
#include <string>

namespace app {

// A day of game time, for --seconds, wait and hold.
inline constexpr int kMaxSeconds = 86400;
inline constexpr int kMaxFps = 1000;
// A day at the highest frame rate, for frames.
inline constexpr int kMaxFrames = 86'400'000;

// Why a length of time in seconds is refused ("must not be negative", ...), or "" within bounds.
inline std::string seconds_refused(double seconds) {
  if (seconds < 0.0) return "must not be negative";
  if (seconds > kMaxSeconds) return "must be at most " + std::to_string(kMaxSeconds);
  return "";
}

// The frames that cover `seconds` at `fps`, for times within the bounds above.
inline long frames_for(double seconds, int fps) {
  return static_cast<long>(std::ceil(seconds * fps - 1e-6));
}

}  // namespace app
