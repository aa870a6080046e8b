// Fan-out of log entries to the attached sinks.
#include "engine/core/log.h"

#include <algorithm>

#include "engine/core/text.h"

namespace engine {

namespace {
// Built on first use, so a sink attached during static initialization finds the list ready.
std::vector<LogSink*>& sinks() {
  static std::vector<LogSink*> list;
  return list;
}
}  // namespace

void Log::write(LogLevel level, std::string_view text) {
  // Sinks run in the order attached, on the live list, so a sink's `write` must not attach or
  // detach sinks.
  for (LogSink* sink : sinks()) sink->write(level, text);
}

// Stores the bare pointer: the sink must be removed before it dies, and one added twice gets each
// entry twice.
void Log::add_sink(LogSink* sink) {
  sinks().push_back(sink);
}

void Log::remove_sink(LogSink* sink) {
  auto& list = sinks();
  list.erase(std::remove(list.begin(), list.end(), sink), list.end());
}

std::vector<std::string> LogCapture::texts(LogLevel level) const {
  std::vector<std::string> out;
  for (const auto& e : entries_) {
    if (e.level == level) out.push_back(e.text);
  }
  return out;
}

bool LogCapture::contains(LogLevel level, std::string_view part) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
    return e.level == level && e.text.find(part) != std::string::npos;
  });
}

std::string_view log_prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "log:";
    case LogLevel::Warning:
      return "warning:";
    case LogLevel::Error:
      return "error:";
  }
  return "log:";
}

std::string short_quote(std::string_view text, std::string_view mark) {
  constexpr std::size_t kMaxQuote = 60;
  std::string out(mark);
  if (text.size() <= kMaxQuote) return out.append(text).append(mark);
  // With 100 bytes and a two-byte character at bytes 59 and 60, the cut falls at 59, while the
  // suffix still reports 100.
  return out.append(text.substr(0, utf8_prefix(text, kMaxQuote)))
      .append(mark)
      .append("... (" + std::to_string(text.size()) + " bytes)");
}

}  // namespace engine
