// Writes log entries as the runner's --log file shows them.
#include "app/log_file.h"

namespace app {

LogFile::LogFile(const std::string& path)
    : path_(path), out_(path, std::ios::out | std::ios::trunc) {
  if (out_.is_open()) engine::Log::add_sink(this);
}

LogFile::~LogFile() {
  if (out_.is_open()) engine::Log::remove_sink(this);
}

bool LogFile::close() {
  if (!out_.is_open()) return true;
  // Off the sinks first, so that the error entry reaches the terminal and not this file.
  engine::Log::remove_sink(this);
  return close_written(out_, "the log " + path_);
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

bool close_written(std::ofstream& out, const std::string& what) {
  out.close();
  if (!out.fail()) return true;
  engine::Log::error("could not write " + what);
  return false;
}

}  // namespace app
