// Strict number parsing and shortest float formatting, as the game's labels need them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Decimal integer with optional surrounding white space and one leading sign, nothing else.
// Throws FormatError for any other text and OverflowError outside the 32-bit range.
std::int32_t parse_int32(std::string_view text);

// Surrounding white space, one sign, digits with one optional decimal point and an optional
// exponent. Throws FormatError otherwise and OverflowError beyond the float range.
float parse_float(std::string_view text);

// Shortest text that reads back as the same float: 200 -> "200", 0.1f -> "0.1".
std::string format_float(float value);

// The length of text's longest start of at most n bytes that splits no UTF-8 character, for
// cutting a quote short.
std::size_t utf8_prefix(std::string_view text, std::size_t n);

}  // namespace engine
