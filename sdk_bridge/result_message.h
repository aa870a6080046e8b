// Reading the members of the Android side's JSON messages. A member's text is the characters of
// a JSON string or the decimal form of a JSON number; anything else, or a missing member, throws.
#pragma once

#include <cstdint>
#include <string>

#include "nlohmann/json.hpp"

namespace result_message {

std::string member_text(const nlohmann::json& object, const char* key);
// The member's text as a 32-bit decimal integer (a number or a string holding one).
std::int32_t member_decimal(const nlohmann::json& object, const char* key);
// The member as a JSON integer in the 32-bit range; a string or a fraction is rejected.
std::int32_t member_integer(const nlohmann::json& object, const char* key);

}  // namespace result_message
