// Reading the Android side's JSON messages and their members. A member's text is the characters
// of a JSON string or the decimal form of a JSON number; anything else, or a missing member,
// throws. Error texts quote a value only as a short excerpt, however large the value is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "nlohmann/json.hpp"

namespace result_message {

// Real results nest two levels; the limit only has to keep hostile nesting out of every walk
// over a value that recurses once per level.
inline constexpr std::size_t kMaxDepth = 256;
// How much of a value or of a rejected text an error quotes.
inline constexpr std::size_t kExcerptChars = 40;

// A message or a payload as JSON. Nesting deeper than kMaxDepth is rejected while reading,
// before any of it is kept.
nlohmann::json parse(const std::string& text);

// The value's JSON text when it is at most kExcerptChars long; else its kind, the start of its
// text and "...". Never walks more of the value than the excerpt needs.
std::string excerpt(const nlohmann::json& value);

std::string member_text(const nlohmann::json& object, const char* key);
// The member's text as a 32-bit decimal integer (a number or a string holding one).
std::int32_t member_decimal(const nlohmann::json& object, const char* key);
// The member as a JSON integer in the 32-bit range; a string or a fraction is rejected.
std::int32_t member_integer(const nlohmann::json& object, const char* key);

}  // namespace result_message
