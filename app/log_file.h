// The runner's log file: one entry a line with its level's prefix; the further lines of a
// multi-line entry are indented by two spaces so every entry stays one block.
#pragma once

#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace app {

class LogFile : public engine::LogSink {
 public:
  explicit LogFile(const std::string& path);
  ~LogFile() override;
  bool is_open() const { return out_.is_open(); }
  void write(engine::LogLevel level, std::string_view text) override;

  // The text an entry becomes in the file, newline included.
  static std::string format(engine::LogLevel level, std::string_view text);

 private:
  std::ofstream out_;
};

}  // namespace app
