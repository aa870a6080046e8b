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
  // Ends the file; false, with an error entry naming it, when any entry failed to reach it.
  bool close();
  void write(engine::LogLevel level, std::string_view text) override;

  // The text an entry becomes in the file, newline included.
  static std::string format(engine::LogLevel level, std::string_view text);

 private:
  std::string path_;
  std::ofstream out_;
};

// Closes out, written to the file `what` names ("the state file PATH"); a write fails at its
// flush as often as at its output. False, with an error entry naming the file, when any text
// failed to reach it.
bool close_written(std::ofstream& out, const std::string& what);

}  // namespace app
