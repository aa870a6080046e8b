// The save file's JSON reader accepts what the JSON standard accepts, and nothing else.
#include "engine/save/save_json.h"

#include <gtest/gtest.h>

namespace save_test {
namespace {

using engine::save_json::parse;
using engine::save_json::Value;

// One input for the reader. The JSON is a std::string rather than a C string because some cases
// contain zero bytes that must reach the parser.
struct Text {
  const char* name;
  std::string json;
  // The text of the first member's value, for an accepted object; nullptr when rejected.
  const char* first_value;
};

class JsonText : public ::testing::TestWithParam<Text> {};

TEST_P(JsonText, IsReadOrRejected) {
  const Text& t = GetParam();
  const auto v = parse(t.json);
  // A non-null first_value means the text must be accepted. This assertion stops the test on a
  // mismatch, so an empty result after it is an expected rejection.
  ASSERT_EQ(v.has_value(), t.first_value != nullptr);
  if (!v) return;
  ASSERT_EQ(v->kind, Value::Kind::Object);
  ASSERT_FALSE(v->members.empty());
  EXPECT_EQ(v->members.front().value.text, t.first_value);
}

// Number values are compared as text, so 1e99999 passes without having to fit a double. The two
// cases with zero bytes give an explicit length (18 and 9), since a string built from the bare
// literal would end at the first zero. Zeros after the closing brace end the text, while a zero
// inside the object rejects it.
const Text kTexts[] = {
    {"ByteOrderMark", "\xEF\xBB\xBF{\"a\": 1}", "1"},
    {"SpaceAround", " \t\r\n{ \"a\" :\n-0.5e+3 } \n", "-0.5e+3"},
    {"Escapes", R"({"a": "\"\\\/\b\f\n\r\t\u00e9\u4e2d"})", "\"\\/\b\f\n\r\té中"},
    {"SurrogatePair", R"({"a": "\ud83d\ude00"})", "😀"},
    {"RawUtf8", "{\"a\": \"金币 \xF0\x9F\x98\x80\"}", "金币 😀"},
    {"HugeNumberKept", R"({"a": 1e99999})", "1e99999"},
    {"TrailingComma", R"({"a": 1,})", nullptr},
    {"Comment", "{\"a\": 1 // no\n}", nullptr},
    {"LeadingZero", R"({"a": 01})", nullptr},
    {"PlusSign", R"({"a": +1})", nullptr},
    {"BareDot", R"({"a": 1.})", nullptr},
    {"NotANumber", R"({"a": NaN})", nullptr},
    {"SingleQuotes", "{'a': 1}", nullptr},
    {"LoneHighSurrogate", R"({"a": "\ud83d"})", nullptr},
    {"LoneLowSurrogate", R"({"a": "\ude00"})", nullptr},
    {"ControlCharacter", "{\"a\": \"x\ty\"}", nullptr},
    {"OverlongUtf8", "{\"a\": \"\xC0\xAF\"}", nullptr},
    {"Utf8Surrogate", "{\"a\": \"\xED\xA0\x80\"}", nullptr},
    {"Utf8AboveUnicode", "{\"a\": \"\xF4\x90\x80\x80\"}", nullptr},
    {"CutUtf8", "{\"a\": \"\xE4\xB8\"}", nullptr},
    {"TwoValues", R"({"a": 1} {})", nullptr},
    {"ZeroPadding", std::string("{\"a\": 1}\n\0\0garbage", 18), "1"},
    {"ZeroInside", std::string("{\"a\": 1\0}", 9), nullptr},
    {"UnclosedDeepArray", R"({"a": [[[1, 2], {"b": [}]]})", nullptr},
    {"BadKeyDeepInside", R"({"a": [{"b": 1, 2: 3}]})", nullptr},
};

// GoogleTest needs these names to be unique and made of letters, digits or underscores, so a new
// case must follow that too.
INSTANTIATE_TEST_SUITE_P(Cases, JsonText, ::testing::ValuesIn(kTexts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JsonReader, KeepsDuplicatesInOrderAndChecksDeepValuesWithoutKeepingThem) {
  const auto v = parse(R"({"a": {"x": [1, {"deep": [true, null]}], "x": {"y": {}}}, "a": 2})");
  ASSERT_TRUE(v);
  ASSERT_EQ(v->members.size(), 2u);
  const Value& entry = v->members[0].value;
  ASSERT_EQ(entry.members.size(), 2u);
  EXPECT_EQ(entry.members[0].value.kind, Value::Kind::Array);
  EXPECT_EQ(entry.members[1].value.kind, Value::Kind::Object);
  // The text holds a member y here, yet the list is empty: at this depth the reader keeps a
  // value's kind and drops its contents.
  EXPECT_TRUE(entry.members[1].value.members.empty());
  EXPECT_EQ(v->members[1].value.text, "2");
}

}  // namespace
}  // namespace save_test
