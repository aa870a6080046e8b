// The debug, warning and error log. Every entry goes to each attached sink; with none attached
// entries are dropped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string text;
};

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void write(LogLevel level, std::string_view text) = 0;
};

class Log {
 public:
  static void debug(std::string_view text) { write(LogLevel::Debug, text); }
  static void warning(std::string_view text) { write(LogLevel::Warning, text); }
  static void error(std::string_view text) { write(LogLevel::Error, text); }
  static void write(LogLevel level, std::string_view text);

  static void add_sink(LogSink* sink);
  static void remove_sink(LogSink* sink);
};

// Keeps every entry while it lives; what tests read.
class LogCapture : public LogSink {
 public:
  LogCapture() { Log::add_sink(this); }
  ~LogCapture() override { Log::remove_sink(this); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  void write(LogLevel level, std::string_view text) override {
    entries_.push_back({level, std::string(text)});
  }
  const std::vector<LogEntry>& entries() const { return entries_; }
  std::vector<std::string> texts(LogLevel level) const;
  bool contains(LogLevel level, std::string_view part) const;
  void clear() { entries_.clear(); }

 private:
  std::vector<LogEntry> entries_;
};

// The prefix the runner's log file puts before each entry: "log:", "warning:" or "error:".
std::string_view log_prefix(LogLevel level);

// A name or text as a message quotes it: between two `mark`s, and past 60 bytes cut on a UTF-8
// character boundary and followed by its length, so that a huge text still makes a short message.
std::string short_quote(std::string_view text, std::string_view mark = "\"");

}  // namespace engine
