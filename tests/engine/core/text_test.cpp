/*
 * Checks the engine's number parsing and formatting, one text at a time and with no engine
 * running. Malformed text and well-formed numbers that are too large raise different exceptions,
 * and the tests keep the two apart.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/errors.h"
#include "engine/core/text.h"

namespace {

struct IntCase {
  const char* text;
  int value;
};

TEST(ParseInt32, AcceptsSpaceAndOneSign) {
  const IntCase cases[] = {{" 42 ", 42},
                           {"+7", 7},
                           {"-0", 0},
                           {"2147483647", 2147483647},
                           {"-2147483648", std::numeric_limits<int>::min()},
                           {"\t15\n", 15}};
  for (const auto& c : cases) EXPECT_EQ(engine::parse_int32(c.text), c.value) << c.text;
}

TEST(ParseInt32, RejectsEverythingElse) {
  for (const char* text : {"1,500", "15.0", "", "   ", "abc", "+-1", "--1", "1 2", "0x10", "+"}) {
    EXPECT_THROW(engine::parse_int32(text), engine::FormatError) << text;
  }
  // Correctly written but out of range; the first two lie just one past either end of a 32-bit
  // int.
  for (const char* text : {"2147483648", "-2147483649", "99999999999999999999"}) {
    EXPECT_THROW(engine::parse_int32(text), engine::OverflowError) << text;
  }
}

TEST(ParseFloat, GrammarAndRange) {
  EXPECT_FLOAT_EQ(engine::parse_float(" 1.5 "), 1.5f);
  EXPECT_FLOAT_EQ(engine::parse_float("-.5"), -0.5f);
  EXPECT_FLOAT_EQ(engine::parse_float("+3."), 3.0f);
  EXPECT_FLOAT_EQ(engine::parse_float("2e3"), 2000.0f);
  EXPECT_FLOAT_EQ(engine::parse_float("1E-2"), 0.01f);
  for (const char* text : {"", ".", "inf", "nan", "1,5", "0x1p3", "1e", "1.2.3", "e5", "- 1"}) {
    EXPECT_THROW(engine::parse_float(text), engine::FormatError) << text;
  }
  // 1e40 would fit a double but not a float, and 1e400 fits neither; both must report overflow.
  EXPECT_THROW(engine::parse_float("1e40"), engine::OverflowError);
  EXPECT_THROW(engine::parse_float("1e400"), engine::OverflowError);
  // Too small for a float, which is not an error: it becomes zero.
  EXPECT_EQ(engine::parse_float("1e-60"), 0.0f);
}

TEST(FormatFloat, ShortestTextThatReadsBack) {
  EXPECT_EQ(engine::format_float(200.0f), "200");
  EXPECT_EQ(engine::format_float(0.1f), "0.1");
  EXPECT_EQ(engine::format_float(-2.5f), "-2.5");
  EXPECT_EQ(engine::format_float(0.0f), "0");
  // These must survive the trip to text and back bit for bit, so they are compared exactly and not
  // with a tolerance.
  for (float f : {1.0f / 3.0f, 123456.789f, 1e-7f, 3.4e38f}) {
    EXPECT_EQ(engine::parse_float(engine::format_float(f)), f) << engine::format_float(f);
  }
}

}  // namespace
