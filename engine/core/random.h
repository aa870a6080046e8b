// The one shared generator: mt19937 mapped to ranges by our own code, so a seed gives the same
// run with every standard library.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(std::uint32_t seed = 1) : gen_(seed) {}
  void seed(std::uint32_t seed) { gen_.seed(seed); }

  // Uniform over [min, max_exclusive); min when max_exclusive <= min.
  int range_int(int min, int max_exclusive);
  // Uniform over [min, max], both ends included.
  float range_float(float min, float max);

  // The engine's shared generator.
  static Random& shared();

 private:
  std::mt19937 gen_;
};

}  // namespace engine
