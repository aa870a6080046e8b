#include "sdk_bridge/result_message.h"

#include <limits>

#include "engine/core/errors.h"
#include "engine/core/text.h"

namespace result_message {

namespace {

// at() on something that is not an object throws the reader's own type error, which names it.
const nlohmann::json& member(const nlohmann::json& object, const char* key) {
  return object.at(key);
}

std::string quoted(const char* key) {
  return std::string("member \"") + key + "\"";
}

}  // namespace

std::string member_text(const nlohmann::json& object, const char* key) {
  const nlohmann::json& v = member(object, key);
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number()) return v.dump();
  throw engine::FormatError(quoted(key) + " is " + v.type_name() + ", not a string or a number");
}

std::int32_t member_decimal(const nlohmann::json& object, const char* key) {
  return engine::parse_int32(member_text(object, key));
}

std::int32_t member_integer(const nlohmann::json& object, const char* key) {
  const nlohmann::json& v = member(object, key);
  if (!v.is_number_integer()) {
    throw engine::FormatError(quoted(key) + " is " + v.dump() + ", not a JSON integer");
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
