// Line-by-line parser of the runner's scripts.
#include "app/script.h"

#include <cctype>
#include <sstream>

#include "app/limits.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "sdk_bridge/simulated_android.h"

namespace app {

namespace {

// Turns script text into a list of actions, or throws ScriptError at the first bad line.
// parse_script cuts the text at newlines, skips blank and comment lines and hands the others, with
// their numbers, to parse_line. That function reads through a LineParser whose readers take words
// off the front of one shared view, so the order of its calls is the order of words on the line. A
// carriage return counts as blank, so lines ending in CR LF parse like the others.
bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

// Splits off the next word; `rest` keeps what follows, with leading blanks removed.
std::string_view next_word(std::string_view& rest) {
  while (!rest.empty() && is_blank(rest.front())) rest.remove_prefix(1);
  std::size_t n = 0;
  while (n < rest.size() && !is_blank(rest[n])) ++n;
  std::string_view word = rest.substr(0, n);
  rest.remove_prefix(n);
  while (!rest.empty() && is_blank(rest.front())) rest.remove_prefix(1);
  // Empty only when nothing but blanks was left, which is how word() notices a missing argument.
  return word;
}

std::string_view trim_end(std::string_view s) {
  while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
  return s;
}

// A cursor over one line: rest_ is what is still unread, and a reader removes what it takes. It
// views the script text without copying it, so the text must outlive the parser; the readers
// return copies that may be kept.
class LineParser {
 public:
  LineParser(int line, std::string_view rest) : line_(line), rest_(rest) {}

  std::string word(const char* what) {
    std::string_view w = next_word(rest_);
    if (w.empty()) fail(std::string("missing ") + what);
    return std::string(w);
  }
  double seconds(const char* what) {
    const std::string w = word(what);
    float v = 0.0f;
    try {
      v = engine::parse_float(w);
    } catch (const std::exception&) {
      fail(std::string(what) + " must be a number, not " + engine::short_quote(w));
    }
    if (const std::string why = seconds_refused(v); !why.empty()) fail(what + (" " + why));
    return v;
  }
  float coordinate(const char* what) {
    const std::string w = word(what);
    try {
      return engine::parse_float(w);
    } catch (const std::exception&) {
      fail(std::string(what) + " must be a number, not " + engine::short_quote(w));
    }
  }
  int count(const char* what, int max) {
    const std::string w = word(what);
    int v = 0;
    try {
      v = engine::parse_int32(w);
    } catch (const engine::OverflowError&) {
      // A number too long for 32 bits gets the same answer as one just past max, not the message
      // that it is no number. This handler must stay ahead of the general one, which would catch
      // it too.
      fail(std::string(what) + " must be at most " + std::to_string(max));
    } catch (const std::exception&) {
      fail(std::string(what) + " must be a whole number, not " + engine::short_quote(w));
    }
    if (v < 0) fail(std::string(what) + " must not be negative");
    if (v > max) fail(std::string(what) + " must be at most " + std::to_string(max));
    return v;
  }
  // Compares exactly, so "True" or "1" is refused where "true" is expected.
  bool choice(const char* yes, const char* no) {
    const std::string w = word((std::string(yes) + " or " + no).c_str());
    if (w == yes) return true;
    if (w == no) return false;
    fail(std::string("expected ") + yes + " or " + no + ", not " + engine::short_quote(w));
  }
  // Takes the remainder as one value: blanks inside it stay and trailing ones go, so "click My
  // Button " names "My Button". Emptying rest_ lets a later done() pass.
  std::string rest(const char* what) {
    std::string_view r = trim_end(rest_);
    if (r.empty()) fail(std::string("missing ") + what);
    rest_ = {};
    return std::string(r);
  }
  // Stops extra words from being ignored: "wait 5 s" fails at "s" instead of playing five seconds.
  void done() {
    if (!trim_end(rest_).empty()) fail("unexpected " + engine::short_quote(trim_end(rest_)));
  }
  // Being [[noreturn]], it lets choice() and coordinate() end on a call to it without returning a
  // value.
  [[noreturn]] void fail(const std::string& message) const { throw ScriptError(line_, message); }

 private:
  int line_;
  std::string_view rest_;
};

Action parse_line(int number, std::string_view line) {
  LineParser p(number, line);
  Action a{};
  a.line = number;
  const std::string command = p.word("command");
  using K = Action::Kind;
  if (command == "wait") {
    a.kind = K::Wait;
    a.number = p.seconds("seconds");
  } else if (command == "frames") {
    a.kind = K::Frames;
    a.count = p.count("frame count", kMaxFrames);
  } else if (command == "tap" || command == "hold") {
    a.kind = command == "tap" ? K::Tap : K::Hold;
    a.x = p.coordinate("x");
    a.y = p.coordinate("y");
    // Only hold reads a third number. In "tap 10 20 3" the 3 stays unread and done() refuses it.
    if (a.kind == K::Hold) a.number = p.seconds("seconds");
  } else if (command == "click") {
    a.kind = K::Click;
    a.name = p.rest("button name");
  } else if (command == "key") {
    a.kind = K::Key;
    const std::string k = p.word("key");
    // The cast is needed because isalpha is undefined for a negative char, which a byte above 127
    // can be.
    if (k.size() != 1 || !std::isalpha(static_cast<unsigned char>(k[0]))) {
      p.fail("a key is one letter, not " + engine::short_quote(k));
    }
    // Session's key_of subtracts 'A' from the letter, so it relies on upper case: "q" is stored as
    // 'Q' and gives 16.
    a.letter = static_cast<char>(std::toupper(static_cast<unsigned char>(k[0])));
  } else if (command == "type") {
    a.kind = K::Type;
    // One word only, because the text follows on the same line; click takes the whole rest and so
    // can name objects with blanks.
    a.name = p.word("input field name");
    a.text = p.rest("text");
    return a;
  } else if (command == "android") {
    const std::string sub = p.word("android command");
    if (sub == "flag") {
      a.kind = K::AndroidFlag;
      a.name = p.word("flag name");
      if (!SimulatedAndroid::is_flag(a.name))
        p.fail("unknown Android flag " + engine::short_quote(a.name));
      a.flag = p.choice("true", "false");
    } else if (sub == "auto") {
      a.kind = K::AndroidAuto;
      a.flag = p.choice("on", "off");
    } else if (sub == "send") {
      a.kind = K::AndroidSend;
      a.text = p.rest("message");
      return a;
    } else if (sub == "call") {
      a.kind = K::AndroidCall;
      a.name = p.word("operation");
    } else {
      p.fail("unknown android command " + engine::short_quote(sub));
    }
  } else if (command == "pause") {
    a.kind = K::Pause;
  } else if (command == "resume") {
    a.kind = K::Resume;
  } else if (command == "restart") {
    a.kind = K::Restart;
  } else if (command == "lang") {
    a.kind = K::Lang;
    a.name = p.word("language name");
  } else {
    p.fail("unknown command " + engine::short_quote(command));
  }
  p.done();
  return a;
}

}  // namespace

std::vector<Action> parse_script(std::string_view text) {
  std::vector<Action> actions;
  int number = 0;
  std::size_t pos = 0;
  // The test is <= so that an empty text, or the empty piece after a final newline, still makes
  // one pass and ends at the break. For "a\n" the second pass starts at pos 2, the size, and finds
  // an empty line to skip.
  while (pos <= text.size()) {
    const std::size_t end = text.find('\n', pos);
    std::string_view line =
        text.substr(pos, end == std::string_view::npos ? text.size() - pos : end - pos);
    // Skipped lines count too, so the number in an error matches the line in an editor.
    ++number;
    std::string_view probe = line;
    while (!probe.empty() && is_blank(probe.front())) probe.remove_prefix(1);
    // The emptiness test comes first because front() on an empty view is undefined.
    if (!trim_end(probe).empty() && probe.front() != '#')
      actions.push_back(parse_line(number, line));
    if (end == std::string_view::npos) break;
    pos = end + 1;
  }
  return actions;
}

}  // namespace app
