// The runner's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace app {

struct Options {
  std::string save_dir = "./.scrapyard";
  std::optional<std::string> script;
  double seconds = 60.0;
  std::optional<std::string> lang;
  std::uint32_t seed = 1;
  int fps = 60;
  std::optional<std::string> log;
  std::optional<std::string> android_log;
  std::optional<std::string> state;
  bool help = false;
  bool version = false;
};

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws UsageError for an unknown option, a missing value or a value out of range.
Options parse_options(const std::vector<std::string>& args);

// The usage lines, printed with every bad option.
extern const char* const kUsage;
// What --help adds to the usage: a line for each option and script line, with defaults and bounds.
extern const char* const kHelp;

}  // namespace app
