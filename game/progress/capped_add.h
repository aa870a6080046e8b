// Counters are 32-bit signed in the save file and on the labels; a sum past the range is held at
// its end instead of wrapping (and signed overflow would be undefined behaviour).
#pragma once

#include <cstdint>
#include <limits>

inline std::int32_t capped_add(std::int32_t a, std::int64_t b) {
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  if (sum > std::numeric_limits<std::int32_t>::max())
    return std::numeric_limits<std::int32_t>::max();
  if (sum < std::numeric_limits<std::int32_t>::min())
    return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(sum);
}
