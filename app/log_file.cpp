// Writes log entries as the runner's --log file shows them.
#include "app/log_file.h"

namespace app {

LogFile::LogFile(const std::string& path) : out_(path, std::ios::out | std::ios::trunc) {
  if (out_.is_open()) engine::Log::add_sink(this);
}

LogFile::~LogFile() {
  if (out_.is_open()) engine::Log::remove_sink(this);
}

void LogFile::write(engine::LogLevel level, std::string_view text) {
  out_ << format(level, text);
  out_.flush();
}

std::string LogFile::format(engine::LogLevel level, std::string_view text) {
  std::string out(engine::log_prefix(level));
  out += ' ';
  for (char c : text) {
    if (c == '\r') continue;
    out += c;
    if (c == '\n') out += "  ";
  }
  out += '\n';
  return out;
}

}  // namespace app
