// The runner's script language: one timed action a line. Parsing checks every line before the run
// starts, so a bad script never touches the save file.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct Action {
  enum class Kind {
    Wait,         // number: seconds
    Frames,       // count
    Tap,          // x, y
    Hold,         // x, y, number: seconds
    Click,        // name
    Key,          // letter
    Type,         // name, text
    AndroidFlag,  // name, flag
    AndroidAuto,  // flag
    AndroidSend,  // text: the JSON as it stands
    AndroidCall,  // name: an operation
    Pause,
    Resume,
    Restart,
    Lang,  // name
  };
  Kind kind;
  int line = 0;
  double number = 0.0;
  int count = 0;
  float x = 0.0f;
  float y = 0.0f;
  char letter = 0;
  bool flag = false;
  std::string name;
  std::string text;
};

class ScriptError : public std::runtime_error {
 public:
  ScriptError(int line, const std::string& message)
      : std::runtime_error("line " + std::to_string(line) + ": " + message), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

// Throws ScriptError naming the first bad line.
std::vector<Action> parse_script(std::string_view text);

// Where a session's actions come from, one at a time.
class ActionSource {
 public:
  virtual ~ActionSource() = default;
  // The next action, or nothing once the run is over.
  virtual std::optional<Action> next() = 0;
};

// A parsed script's actions, in order.
class ScriptActions : public ActionSource {
 public:
  explicit ScriptActions(std::vector<Action> actions) : actions_(std::move(actions)) {}
  std::optional<Action> next() override {
    if (next_ == actions_.size()) return std::nullopt;
    return actions_[next_++];
  }

 private:
  std::vector<Action> actions_;
  std::size_t next_ = 0;
};

}  // namespace app
