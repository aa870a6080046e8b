// Range mapping without the standard distributions, whose output differs between libraries.
#include "engine/core/random.h"

#include "engine/core/engine.h"

namespace engine {

int Random::range_int(int min, int max_exclusive) {
  if (max_exclusive <= min) return min;
  const std::uint64_t span =
      static_cast<std::uint64_t>(static_cast<std::int64_t>(max_exclusive) - min);
  // Rejection keeps every value equally likely.
  const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
  std::uint64_t x;
  do {
    x = gen_();
  } while (x >= limit);
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(x % span));
}

float Random::range_float(float min, float max) {
  const double u = static_cast<double>(gen_()) / 4294967295.0;
  return static_cast<float>(min + (static_cast<double>(max) - min) * u);
}

Random& Random::shared() {
  return Engine::current().random();
}

}  // namespace engine
