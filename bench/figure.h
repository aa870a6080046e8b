// The one line through which a benchmark program states a figure, read by scripts/bench:
// figure<TAB>name<TAB>value<TAB>unit<TAB>goal, the goal being "<= N" or "-" (reported only).
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

namespace bench {

inline void print_figure(const char* name, double value, const char* unit,
                         std::optional<double> at_most = std::nullopt) {
  if (at_most) {
    std::printf("figure\t%s\t%.4g\t%s\t<= %g\n", name, value, unit, *at_most);
  } else {
    std::printf("figure\t%s\t%.4g\t%s\t-\n", name, value, unit);
  }
  std::fflush(stdout);
}

inline double median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}

// Wall-clock seconds that f takes.
template <class F>
double seconds_of(F&& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace bench
