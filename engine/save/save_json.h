// A strict JSON reader for the save file. Numbers are kept as written, so a value too large for
// any machine type is still read and only its own entry is judged; objects keep their members in
// file order, duplicates included, so the caller can tell about them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::save_json {

struct Member;

struct Value {
  enum class Kind { Null, Bool, Number, String, Array, Object };
  Kind kind = Kind::Null;
  bool boolean = false;
  // A string's UTF-8 text, or a number exactly as the file writes it.
  std::string text;
  // An object's members, in file order; empty for an object nested deeper than the save format
  // goes (its contents are checked, not kept). An array's items are never kept.
  std::vector<Member> members;
};

struct Member {
  std::string name;
  Value value;
};

// One JSON text (RFC 8259, after an optional UTF-8 byte order mark, up to an optional zero byte
// after it), or nothing when it is not one. Nesting of any depth is checked without recursion, so
// no input can exhaust the stack.
std::optional<Value> parse(std::string_view text);

}  // namespace engine::save_json
