// The save file's JSON reader: a byte-by-byte scanner with a bounded recursion for the two object
// levels the format has and an explicit stack for anything nested deeper.
#include "engine/save/save_json.h"

#include <cstdint>

namespace engine::save_json {

namespace {

// The file's object and each entry's object keep their members; deeper values are only checked.
constexpr int kKeptDepth = 2;

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

void append_utf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

class Parser {
 public:
  explicit Parser(std::string_view text) : s_(text) {}

  std::optional<Value> run() {
    if (s_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
    Value v;
    if (!value(v, 0)) return std::nullopt;
    skip_space();
    // A zero byte ends the text: a file padded with zeros after its object still reads.
    if (pos_ != s_.size() && s_[pos_] != '\0') return std::nullopt;
    return v;
  }

 private:
  bool at(char c) const { return pos_ < s_.size() && s_[pos_] == c; }
  unsigned char byte() const { return static_cast<unsigned char>(s_[pos_]); }

  void skip_space() {
    while (pos_ < s_.size() &&
           (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r')) {
      ++pos_;
    }
  }

  bool value(Value& out, int depth) {
    skip_space();
    if (at('{') && depth < kKeptDepth) return object(out, depth);
    if (at('{') || at('[')) {
      out.kind = at('{') ? Value::Kind::Object : Value::Kind::Array;
      return skip_nested();
    }
    return scalar(out);
  }

  bool object(Value& out, int depth) {
    out.kind = Value::Kind::Object;
    ++pos_;
    skip_space();
    if (at('}')) {
      ++pos_;
      return true;
    }
    for (;;) {
      std::string key;
      if (!member_key(key)) return false;
      Value v;
      if (!value(v, depth + 1)) return false;
      out.members.push_back({std::move(key), std::move(v)});
      skip_space();
      if (at(',')) {
        ++pos_;
      } else if (at('}')) {
        ++pos_;
        return true;
      } else {
        return false;
      }
    }
  }

  // A member's name and its colon.
  bool member_key(std::string& key) {
    skip_space();
    if (!at('"') || !string(key)) return false;
    skip_space();
    if (!at(':')) return false;
    ++pos_;
    return true;
  }

  // An array or object at the cursor, checked to its end and not kept.
  bool skip_nested() {
    enum class Want { Value, ValueOrEnd, Key, KeyOrEnd, CommaOrEnd };
    std::vector<char> closers;
    Want want = Want::Value;
    std::string scratch;
    // An empty array or object ends at once.
    const auto close = [&] {
      ++pos_;
      closers.pop_back();
      want = Want::CommaOrEnd;
    };
    do {
      skip_space();
      if (pos_ >= s_.size()) return false;
      const char c = s_[pos_];
      switch (want) {
        case Want::KeyOrEnd:
          if (c == '}') {
            close();
            break;
          }
          [[fallthrough]];
        case Want::Key:
          if (!member_key(scratch)) return false;
          want = Want::Value;
          break;
        case Want::ValueOrEnd:
          if (c == ']') {
            close();
            break;
          }
          [[fallthrough]];
        case Want::Value:
          if (c == '{' || c == '[') {
            ++pos_;
            closers.push_back(c == '{' ? '}' : ']');
            want = c == '{' ? Want::KeyOrEnd : Want::ValueOrEnd;
          } else {
            Value ignored;
            if (!scalar(ignored)) return false;
            want = Want::CommaOrEnd;
          }
          break;
        case Want::CommaOrEnd:
          if (c == ',') {
            ++pos_;
            want = closers.back() == '}' ? Want::Key : Want::Value;
          } else if (c == closers.back()) {
            ++pos_;
            closers.pop_back();
          } else {
            return false;
          }
          break;
      }
    } while (!closers.empty());
    return true;
  }

  bool scalar(Value& out) {
    if (pos_ >= s_.size()) return false;
    switch (s_[pos_]) {
      case '"':
        out.kind = Value::Kind::String;
        return string(out.text);
      case 't':
        out.kind = Value::Kind::Bool;
        out.boolean = true;
        return literal("true");
      case 'f':
        out.kind = Value::Kind::Bool;
        return literal("false");
      case 'n':
        out.kind = Value::Kind::Null;
        return literal("null");
      default:
        out.kind = Value::Kind::Number;
        return number(out.text);
    }
  }

  bool literal(std::string_view word) {
    if (s_.substr(pos_, word.size()) != word) return false;
    pos_ += word.size();
    return true;
  }

  bool digits() {
    const std::size_t start = pos_;
    while (pos_ < s_.size() && is_digit(s_[pos_])) ++pos_;
    return pos_ > start;
  }

  bool number(std::string& out) {
    const std::size_t start = pos_;
    if (at('-')) ++pos_;
    if (at('0')) {
      ++pos_;
    } else if (!digits()) {
      return false;
    }
    if (at('.')) {
      ++pos_;
      if (!digits()) return false;
    }
    if (at('e') || at('E')) {
      ++pos_;
      if (at('+') || at('-')) ++pos_;
      if (!digits()) return false;
    }
    out.assign(s_.substr(start, pos_ - start));
    return true;
  }

  bool hex4(std::uint32_t& cp) {
    if (s_.size() - pos_ < 4) return false;
    cp = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = s_[pos_++];
      cp <<= 4;
      if (is_digit(c)) {
        cp |= static_cast<std::uint32_t>(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        cp |= static_cast<std::uint32_t>(c - 'a' + 10);
      } else if (c >= 'A' && c <= 'F') {
        cp |= static_cast<std::uint32_t>(c - 'A' + 10);
      } else {
        return false;
      }
    }
    return true;
  }

  // After the backslash.
  bool escape(std::string& out) {
    if (pos_ >= s_.size()) return false;
    const char c = s_[pos_++];
    switch (c) {
      case '"':
      case '\\':
      case '/':
        out += c;
        return true;
      case 'b':
        out += '\b';
        return true;
      case 'f':
        out += '\f';
        return true;
      case 'n':
        out += '\n';
        return true;
      case 'r':
        out += '\r';
        return true;
      case 't':
        out += '\t';
        return true;
      case 'u':
        break;
      default:
        return false;
    }
    std::uint32_t cp = 0;
    if (!hex4(cp)) return false;
    if (cp >= 0xDC00 && cp <= 0xDFFF) return false;  // a second half with no first
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      std::uint32_t low = 0;
      if (!literal("\\u") || !hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
      cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
    }
    append_utf8(out, cp);
    return true;
  }

  // One UTF-8 sequence of two to four bytes, well formed (no overlong form, no surrogate, nothing
  // above U+10FFFF).
  bool utf8(std::string& out) {
    const unsigned char lead = byte();
    int tail = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      tail = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      tail = 2;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      tail = 3;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (s_.size() - pos_ <= static_cast<std::size_t>(tail)) return false;
    for (int i = 1; i <= tail; ++i) {
      const auto b = static_cast<unsigned char>(s_[pos_ + static_cast<std::size_t>(i)]);
      if (b < (i == 1 ? low : 0x80) || b > (i == 1 ? high : 0xBF)) return false;
    }
    out.append(s_.substr(pos_, static_cast<std::size_t>(tail) + 1));
    pos_ += static_cast<std::size_t>(tail) + 1;
    return true;
  }

  // At the opening quote.
  bool string(std::string& out) {
    out.clear();
    ++pos_;
    while (pos_ < s_.size()) {
      const unsigned char b = byte();
      if (b == '"') {
        ++pos_;
        return true;
      }
      if (b == '\\') {
        ++pos_;
        if (!escape(out)) return false;
      } else if (b < 0x20) {
        return false;
      } else if (b < 0x80) {
        out += static_cast<char>(b);
        ++pos_;
      } else if (!utf8(out)) {
        return false;
      }
    }
    return false;
  }

  std::string_view s_;
  std::size_t pos_ = 0;
};

}  // namespace

std::optional<Value> parse(std::string_view text) {
  return Parser(text).run();
}

}  // namespace engine::save_json
