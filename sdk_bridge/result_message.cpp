#include "sdk_bridge/result_message.h"

#include <limits>
#include <string_view>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/text.h"

namespace result_message {

namespace {

using engine::utf8_prefix;
using nlohmann::json;

// The text with its quote of [at, at + length) cut to an excerpt, when that quote is long.
std::string with_short_quote(std::string_view text, std::size_t at, std::size_t length) {
  if (at > text.size() || length <= kExcerptChars) return std::string(text);
  const std::string_view quote = text.substr(at, length);
  return std::string(text.substr(0, at)) +
         std::string(quote.substr(0, utf8_prefix(quote, kExcerptChars))) + "..." +
         std::string(text.substr(at + quote.size()));
}

// The reader's error quotes the whole token it failed in, which may be most of the message.
std::string with_short_token(const std::string& what) {
  std::size_t start = std::string::npos;
  for (const std::string_view lead : {"; last read: '", "number overflow parsing '"}) {
    if (const std::size_t at = what.find(lead); at != std::string::npos) {
      start = at + lead.size();
      break;
    }
  }
  if (start == std::string::npos) return what;
  // The token's closing quote ends the text, or precedes a short "; expected ..." tail.
  std::size_t end = what.size();
  const std::size_t tail = what.rfind("; expected ");
  if (tail != std::string::npos && tail > start && what.size() - tail <= 2 * kExcerptChars) {
    end = tail;
  }
  if (end <= start) return what;
  return with_short_quote(what, start, end - 1 - start);
}

// Collects one character more than an excerpt holds, so that a cut shows.
class ExcerptText {
 public:
  bool full() const { return text_.size() > kExcerptChars; }
  const std::string& text() const { return text_; }

  void put(std::string_view s) {
    if (full()) return;
    text_.append(s.substr(0, kExcerptChars + 1 - text_.size()));
  }
  // Only the string's start is escaped: escaping never makes a text shorter.
  void put_string(const std::string& s) {
    put(json(s.substr(0, utf8_prefix(s, kExcerptChars + 1))).dump());
  }
  void put_scalar(const json& v) {
    if (v.is_string()) {
      put_string(v.get_ref<const std::string&>());
    } else {
      put(v.dump());
    }
  }

 private:
  std::string text_;
};

// The value's JSON text, as dump() writes it, walked with a stack of its own instead of a call
// per level, and only until the excerpt is full.
void write(ExcerptText& out, const json& root) {
  struct Level {
    json::const_iterator at;
    json::const_iterator end;
    bool object;
    bool first;
  };
  std::vector<Level> open;
  const auto enter = [&](const json& v) {
    if (!v.is_structured()) return out.put_scalar(v);
    out.put(v.is_object() ? "{" : "[");
    open.push_back({v.cbegin(), v.cend(), v.is_object(), true});
  };
  enter(root);
  while (!open.empty() && !out.full()) {
    Level& level = open.back();
    if (level.at == level.end) {
      out.put(level.object ? "}" : "]");
      open.pop_back();
      continue;
    }
    if (!level.first) out.put(",");
    level.first = false;
    const json::const_iterator it = level.at++;
    if (level.object) {
      out.put_string(it.key());
      out.put(":");
    }
    enter(*it);  // may grow the stack: level is not used after this
  }
}

// at() on something that is not an object throws the reader's own type error, which names it.
const json& member(const json& object, const char* key) {
  return object.at(key);
}

std::string quoted(const char* key) {
  return std::string("member \"") + key + "\"";
}

}  // namespace

json parse(const std::string& text) {
  // The reader calls back with the depth of the container a value opens in; refusing there
  // stops before the nesting is built.
  const json::parser_callback_t shallow = [](int depth, json::parse_event_t event, json&) {
    const bool opens =
        event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
    if (opens && static_cast<std::size_t>(depth) >= kMaxDepth) {
      throw engine::FormatError("JSON nested deeper than " + std::to_string(kMaxDepth) + " levels");
    }
    return true;
  };
  try {
    return json::parse(text, shallow);
  } catch (const json::exception& e) {
    const std::string what = e.what();
    const std::string shown = with_short_token(what);
    if (shown == what) throw;
    throw engine::FormatError(shown);
  }
}

std::string excerpt(const json& value) {
  ExcerptText out;
  write(out, value);
  if (!out.full()) return out.text();
  const std::string& text = out.text();
  return std::string(value.type_name()) + " " + text.substr(0, utf8_prefix(text, kExcerptChars)) +
         "...";
}

std::string member_text(const json& object, const char* key) {
  const json& v = member(object, key);
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number()) return v.dump();
  throw engine::FormatError(quoted(key) + " is " + v.type_name() + ", not a string or a number");
}

std::int32_t member_decimal(const json& object, const char* key) {
  const std::string text = member_text(object, key);
  // The number parser quotes the text whole; only a long quote is cut.
  try {
    return engine::parse_int32(text);
  } catch (const engine::FormatError& e) {
    const std::string what = e.what();
    throw engine::FormatError(with_short_quote(what, what.find(text), text.size()));
  } catch (const engine::OverflowError& e) {
    const std::string what = e.what();
    throw engine::OverflowError(with_short_quote(what, what.find(text), text.size()));
  }
}

std::int32_t member_integer(const json& object, const char* key) {
  const json& v = member(object, key);
  if (!v.is_number_integer()) {
    throw engine::FormatError(quoted(key) + " is " + excerpt(v) + ", not a JSON integer");
  }
  constexpr auto lo = std::numeric_limits<std::int32_t>::min();
  constexpr auto hi = std::numeric_limits<std::int32_t>::max();
  const bool fits = v.is_number_unsigned()
                        ? v.get<std::uint64_t>() <= std::uint64_t{hi}
                        : v.get<std::int64_t>() >= lo && v.get<std::int64_t>() <= hi;
  if (!fits) throw engine::OverflowError(quoted(key) + " " + v.dump() + " is out of range");
  return static_cast<std::int32_t>(v.get<std::int64_t>());
}

}  // namespace result_message
