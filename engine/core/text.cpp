// Number parsing that accepts exactly the forms the game writes, and nothing a locale adds.
#include "engine/core/text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/errors.h"

namespace engine {

namespace {

bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
  return s;
}

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

[[noreturn]] void fail_format(std::string_view text, const char* what) {
  throw FormatError("\"" + std::string(text) + "\" is not " + what);
}

}  // namespace

std::int32_t parse_int32(std::string_view text) {
  std::string_view s = trim(text);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) fail_format(text, "an integer");
  std::int64_t value = 0;
  for (char c : s) {
    if (!is_digit(c)) fail_format(text, "an integer");
    value = value * 10 + (c - '0');
    if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) {
      throw OverflowError("\"" + std::string(text) + "\" is outside the 32-bit integer range");
    }
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<std::int32_t>::max() ||
      value < std::numeric_limits<std::int32_t>::min()) {
    throw OverflowError("\"" + std::string(text) + "\" is outside the 32-bit integer range");
  }
  return static_cast<std::int32_t>(value);
}

float parse_float(std::string_view text) {
  std::string_view s = trim(text);
  std::string_view body = s;
  if (!body.empty() && (body.front() == '+' || body.front() == '-')) body.remove_prefix(1);
  // Validate the grammar ourselves: from_chars would accept "inf", "nan" and hex forms.
  std::size_t i = 0;
  std::size_t digits = 0;
  while (i < body.size() && is_digit(body[i])) ++i, ++digits;
  if (i < body.size() && body[i] == '.') {
    ++i;
    while (i < body.size() && is_digit(body[i])) ++i, ++digits;
  }
  if (digits == 0) fail_format(text, "a number");
  if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
    ++i;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) ++i;
    std::size_t exp_digits = 0;
    while (i < body.size() && is_digit(body[i])) ++i, ++exp_digits;
    if (exp_digits == 0) fail_format(text, "a number");
  }
  if (i != body.size()) fail_format(text, "a number");

  // from_chars does not take a leading '+'.
  std::string_view number = s.front() == '+' ? s.substr(1) : s;
  float value = 0.0f;
  auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (ec == std::errc::result_out_of_range) {
    // Underflow towards zero is a fine reading of a tiny number; overflow is not.
    // strtod is safe here: the grammar is checked and the program keeps the "C" locale.
    const double wide = std::strtod(std::string(number).c_str(), nullptr);
    if (std::abs(wide) < 1.0) return 0.0f;
    throw OverflowError("\"" + std::string(text) + "\" is outside the float range");
  }
  if (ec != std::errc() || ptr != number.data() + number.size()) fail_format(text, "a number");
  return value;
}

std::string format_float(float value) {
  char buffer[64];
  auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (ec != std::errc()) return "0";
  return std::string(buffer, ptr);
}

std::size_t utf8_prefix(std::string_view text, std::size_t n) {
  if (n >= text.size()) return text.size();
  // Back off the continuation bytes of a character that the cut would split.
  while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  return n;
}

}  // namespace engine
