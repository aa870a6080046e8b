// Result messages: how each is read, which listener it reaches, what it logs, and which are
// rejected with the reader's error instead.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "nlohmann/json.hpp"
#include "tests/sdk_bridge/bridge_fixture.h"

namespace bridge_test {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::Eq;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// One raw message and all that it may cause. The lists are compared whole, so an empty list
// demands silence, and rows that end without an error leave out the last member.
struct Message {
  const char* name;
  std::string json;
  std::vector<std::string> lines;  // the bridge's debug log lines, in order
  std::vector<std::string> calls;  // listener calls, in order
  bool rejected = false;           // ends with one error line from the reader
};

// The backslashes are literal in a raw string, so this object is already escaped for use inside a
// JSON string. The caller still has to put the outer quotes around it.
const char* const kPay = R"({\"payResult\":0,\"productId\":\"banana\",\"orderId\":\"o-1\"})";
const char* const kQuery = R"({\"data\":[{\"fileUrl\":\"https://x.invalid/a.apk\"}]})";
// The text of kQuery once the outer JSON has been read and the escapes are gone, which is what the
// log line and the listener should receive.
const char* const kQueryText = R"({"data":[{"fileUrl":"https://x.invalid/a.apk"}]})";

// Both arguments are pasted in as they are, so the caller picks the JSON kind: typed("7", "1")
// gives a numeric msg, and a string msg must bring its own quotes.
std::string typed(const std::string& type, const std::string& msg) {
  return "{\"type\":" + type + ",\"msg\":" + msg + "}";
}
// Adds the braces and the outer quotes, so the members passed in need escaped quotes. Leaving one
// out makes a payload that lacks it.
std::string pay(const std::string& members) {
  return typed("5", "\"{" + members + "}\"");
}
// The argument lands unquoted in the payload: "1" becomes a JSON number and \"1\" a JSON string,
// which is rejected. The row with 4294967296, which is 2^32, guards against a cut to 32 bits that
// would turn it into 0.
std::string gift(const std::string& number) {
  return typed("6", R"("{\"propNumber\":)" + number + R"(,\"propType\":\"coin\",\"msg\":\"ok\"}")");
}

// The type may be a JSON integer or its decimal text, but 7.0, true and words are rejected.
// 4294967303 is 2^32 + 7 and would pass for type 7 if it were cut to 32 bits. A msg is required
// even for type 0, which makes no use of its content, and it may be a string or a number but not
// an array, a boolean or null. Unknown types such as -1 are dropped without an error. In a
// payment, payResult may be text and the ids may be numbers, whereas a gift's propNumber must be
// an integer.
const Message kMessages[] = {
    {"Type7Number", R"({"type":7,"msg":"1"})", {}, {"RewardVideo(1)"}},
    {"Type7String", R"({"type":"7","msg":"1"})", {}, {"RewardVideo(1)"}},
    {"Type7Failed", R"({"type":7,"msg":"0"})", {}, {"RewardVideo(0)"}},
    {"OtherMembersIgnored", R"({"msg":"1","extra":{"a":[1]},"type":7})", {}, {"RewardVideo(1)"}},
    {"Type0WithoutMsg", R"({"type":0})", {}, {}, true},
    {"Type0EmptyMsg", R"({"type":0,"msg":""})", {kInitSuccess}, {"InitSDKSuccessful"}},
    {"Type1", R"({"type":1,"msg":""})", {kInitFail}, {"InitSDKFail"}},
    {"Type2LogsAccount",
     R"({"type":2,"msg":"abc"})",
     {kLoginSuccess, "账号为::::abc"},
     {"LoginSuccess"}},
    {"Type2NumericMsg",
     R"({"type":2,"msg":100000000001})",
     {kLoginSuccess, "账号为::::100000000001"},
     {"LoginSuccess"}},
    {"Type3", R"({"type":3,"msg":""})", {kLoginFail}, {"LoginFail"}},
    {"Type9", R"({"type":9,"msg":""})", {kLoginFail}, {"LoginFail"}},
    {"Type10", R"({"type":"10","msg":""})", {kLoginFail}, {"LoginFail"}},
    {"Type4Silent", R"({"type":4,"msg":"x"})", {}, {}},
    {"Type12Silent", R"({"type":12,"msg":"x"})", {}, {}},
    {"NegativeSilent", R"({"type":-1,"msg":"x"})", {}, {}},
    {"Type5PayResultNumber",
     typed("5", std::string("\"") + kPay + "\""),
     {},
     {"PayResult(0,banana,o-1)"}},
    {"Type5PayResultString",
     pay(R"(\"payResult\":\"0\",\"productId\":\"banana\",\"orderId\":\"o-1\")"),
     {},
     {"PayResult(0,banana,o-1)"}},
    {"Type5NumericIds",
     pay(R"(\"payResult\":1,\"productId\":42,\"orderId\":7)"),
     {},
     {"PayResult(1,42,7)"}},
    {"Type5PayResultNotDecimal",
     pay(R"(\"payResult\":\"ok\",\"productId\":\"b\",\"orderId\":\"o\")"),
     {},
     {},
     true},
    {"Type5BoolProductId",
     pay(R"(\"payResult\":0,\"productId\":true,\"orderId\":\"o\")"),
     {},
     {},
     true},
    {"Type5MissingOrderId", pay(R"(\"payResult\":0,\"productId\":\"b\")"), {}, {}, true},
    {"Type5PayloadNotJson", R"({"type":5,"msg":"payResult=0"})", {}, {}, true},
    {"Type5NestedPayload",
     R"({"type":5,"msg":{"payResult":0,"productId":"banana","orderId":"o-1"}})",
     {},
     {},
     true},
    {"Type6PropNumber1", gift("1"), {}, {"onRedeemResult(1,coin,ok)"}},
    {"Type6PropNumberNegative", gift("-1"), {}, {"onRedeemResult(-1,coin,ok)"}},
    {"Type6PropNumberString", gift(R"(\"1\")"), {}, {}, true},
    {"Type6PropNumberFraction", gift("1.5"), {}, {}, true},
    {"Type6PropNumberOutOfRange", gift("4294967296"), {}, {}, true},
    {"Type8",
     typed("8", std::string("\"") + kQuery + "\""),
     {std::string("msg::::::::::下载") + kQueryText},
     {std::string("query(8,") + kQueryText + ")"}},
    {"Type11",
     R"({"type":11,"msg":"{\"gameArchive\":\"abc\"}"})",
     {R"(msg::::::::::存档{"gameArchive":"abc"})"},
     {R"(archive(11,{"gameArchive":"abc"}))"}},
    {"NotJson", "type=7&msg=1", {}, {}, true},
    {"Empty", "", {}, {}, true},
    {"Array", R"([7,"1"])", {}, {}, true},
    {"Number", "7", {}, {}, true},
    {"LacksType", R"({"msg":"1"})", {}, {}, true},
    {"TypeWord", R"({"type":"seven","msg":"1"})", {}, {}, true},
    {"TypeFraction", R"({"type":7.0,"msg":"1"})", {}, {}, true},
    {"TypeBool", R"({"type":true,"msg":"1"})", {}, {}, true},
    {"TypeOutOfRange", R"({"type":4294967303,"msg":"1"})", {}, {}, true},
    {"MsgArray", R"({"type":7,"msg":["1"]})", {}, {}, true},
    {"MsgBool", R"({"type":7,"msg":true})", {}, {}, true},
    {"MsgNull", R"({"type":7,"msg":null})", {}, {}, true},
};

class DispatchTest : public BridgeTest, public ::testing::WithParamInterface<Message> {};

TEST_P(DispatchTest, LogsAndCallsAsItsTypeSays) {
  const Message& m = GetParam();
  start_scene();
  deliver(m.json);
  // Log lines and listener calls are kept in separate lists, so the order is checked within each
  // list but not between the two.
  EXPECT_EQ(debug_lines(), m.lines);
  EXPECT_EQ(calls(), m.calls);
  if (m.rejected) {
    // Exactly one error line is allowed. Only its prefix is compared here; the wording is checked
    // in ErrorsQuoteAnExcerptOfALongValue.
    EXPECT_THAT(errors(), ElementsAre(StartsWith("ZibReceive on ZibReceive: ")));
  } else {
    EXPECT_THAT(errors(), IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(Messages, DispatchTest, ::testing::ValuesIn(kMessages),
                         [](const auto& info) { return std::string(info.param.name); });

// Hostile messages: nesting far beyond any real result, and values far longer than one. Each
// ends in one short error line, and the message after it is read as usual.
struct Hostile {
  const char* name;
  std::string json;
  std::vector<std::string> calls;  // empty: rejected
};

// Repeats the opening text, puts a 1 in the middle and closes as many times: nested(2, "[", "]")
// gives [[1]]. It works in loops, so a depth of 50000 costs no call stack here.
std::string nested(std::size_t depth, const std::string& open, const std::string& close) {
  std::string text;
  text.reserve(depth * (open.size() + close.size()) + 1);
  for (std::size_t i = 0; i < depth; ++i) text += open;
  text += "1";
  for (std::size_t i = 0; i < depth; ++i) text += close;
  return text;
}
std::string arrays(std::size_t depth) {
  return nested(depth, "[", "]");
}
// Inside a payload, which travels as a JSON string, the keys' quotes are escaped.
std::string objects(std::size_t depth, const std::string& quote = "\"") {
  // objects(2) gives {"a":{"a":1}}. With \" passed as the quote, the same text can stand inside a
  // payload string.
  return nested(depth, "{" + quote + "a" + quote + ":", "}");
}
// flat(3) gives [1,1,1]. The text grows while the nesting stays at one level, which tests length
// apart from depth.
std::string flat(std::size_t length) {
  std::string text = "[1";
  for (std::size_t i = 1; i < length; ++i) text += ",1";
  return text + "]";
}
// A gift payload with one more member; the payload object itself is one level.
std::string gift_with(const std::string& extra) {
  // The extra text becomes the value of a member "x" that the gift does not use, so the three real
  // members stay valid and only the depth decides the outcome.
  return typed(
      "6", R"("{\"propNumber\":1,\"propType\":\"coin\",\"msg\":\"ok\",\"x\":)" + extra + R"(}")");
}

// Must stay defined above kHostile, whose rows read it during initialisation, and that runs in
// order of definition within a file.
const std::string kHuge(100000, 'a');

// Up to 256 levels are read, and the enclosing object counts as one: arrays(255) beside msg makes
// 256 and passes, arrays(256) makes 257 and is rejected. A payload is counted afresh, because to
// the envelope it is only a string. Depth is enforced even in a member that nobody reads, such as
// "x".
const Hostile kHostile[] = {
    {"DeepArrayInPropNumber", gift(arrays(50000)), {}},
    {"DeepObjectInMsg", typed("7", objects(50000)), {}},
    {"DeepArrayBesideMsg", R"({"type":7,"msg":"1","x":)" + arrays(50000) + "}", {}},
    {"EnvelopeAtTheLimit", R"({"type":7,"msg":"1","x":)" + arrays(255) + "}", {"RewardVideo(1)"}},
    {"EnvelopeBeyondTheLimit", R"({"type":7,"msg":"1","x":)" + arrays(256) + "}", {}},
    {"PayloadAtTheLimit", gift_with(objects(255, R"(\")")), {"onRedeemResult(1,coin,ok)"}},
    {"PayloadBeyondTheLimit", gift_with(objects(256, R"(\")")), {}},
    {"HugeStringPropNumber", gift(R"(\")" + kHuge + R"(\")"), {}},
    {"HugeFlatArrayPropNumber", gift(flat(50000)), {}},
    {"HugeUnterminatedKey", R"({")" + kHuge, {}},
    {"HugeTypeText", R"({"type":")" + kHuge + R"(","msg":"1"})", {}},
    {"HugeTypeNumber", R"({"type":)" + std::string(5000, '9') + R"(,"msg":"1"})", {}},
    {"HugeUnterminatedMsg", R"({"type":7,"msg":")" + kHuge, {}},
};

class HostileTest : public BridgeTest, public ::testing::WithParamInterface<Hostile> {};

TEST_P(HostileTest, EndsInOneShortErrorOrItsCall) {
  const Hostile& m = GetParam();
  start_scene();
  deliver(m.json);
  EXPECT_EQ(calls(), m.calls);
  if (m.calls.empty()) {
    ASSERT_THAT(errors(), ElementsAre(StartsWith("ZibReceive on ZibReceive: ")));
    // The limit holds for inputs of 100000 characters and more, so an error may not repeat the
    // whole value. The failure text is cut as well, to keep the test output readable.
    EXPECT_LE(errors()[0].size(), 300u) << errors()[0].substr(0, 400);
  } else {
    EXPECT_THAT(errors(), IsEmpty());
  }
  deliver(R"({"type":7,"msg":"1"})");
  // Looks at the last call only, since an accepted row has already recorded one of its own.
  EXPECT_EQ(calls().back(), "RewardVideo(1)");
}

INSTANTIATE_TEST_SUITE_P(Messages, HostileTest, ::testing::ValuesIn(kHostile),
                         [](const auto& info) { return std::string(info.param.name); });

// A short offending value is quoted whole; a long one by its kind and its first 40 characters,
// and a long token the reader failed in by its first 40.
TEST_F(BridgeTest, ErrorsQuoteAnExcerptOfALongValue) {
  // Two lengths are needed because an excerpt of 40 characters may include the opening quote: a
  // quote and 39 letters make 40. For an object, the brace and the quote leave room for 38. Where
  // the quotes are added around the excerpt, as for a bad type, all 40 are letters.
  const std::string a39(39, 'a');
  const std::string a40(40, 'a');
  // Eq is used where the whole text is fixed, EndsWith where only the end of a parser message is.
  // Both arrays(200) and arrays(300) sit in propNumber, but the first stays within the depth limit
  // and fails as a non-integer, while the second is stopped for its depth.
  const std::vector<std::pair<std::string, ::testing::Matcher<std::string>>> cases = {
      {gift(R"(\"1\")"), Eq(R"(member "propNumber" is "1", not a JSON integer)")},
      {gift("[1,[2]]"), Eq(R"(member "propNumber" is [1,[2]], not a JSON integer)")},
      {gift(R"(\")" + kHuge + R"(\")"),
       Eq(R"(member "propNumber" is string ")" + a39 + "..., not a JSON integer")},
      {gift(arrays(200)),
       Eq("member \"propNumber\" is array " + std::string(40, '[') + "..., not a JSON integer")},
      {gift(flat(50000)), Eq("member \"propNumber\" is array " + flat(50000).substr(0, 40) +
                             "..., not a JSON integer")},
      {gift(R"({\")" + kHuge + R"(\":1})"), Eq(R"(member "propNumber" is object {")" +
                                               std::string(38, 'a') + "..., not a JSON integer")},
      {gift(arrays(300)), Eq("JSON nested deeper than 256 levels")},
      {R"({"type":"seven","msg":"1"})", Eq(R"("seven" is not an integer)")},
      {R"({"type":")" + kHuge + R"(","msg":"1"})", Eq("\"" + a40 + "...\" is not an integer")},
      {R"({"type":7,"msg":")" + kHuge,
       EndsWith("missing closing quote; last read: '\"" + a39 + "...'")},
      {R"({")" + kHuge, EndsWith("last read: '\"" + a39 + "...'; expected string literal")},
  };
  start_scene();
  for (const auto& [json, error] : cases) {
    SCOPED_TRACE(json.substr(0, 80));
    // All rows share one scene, so the log is emptied each time to leave just the error of the
    // current message. This also shows that the bridge keeps reading after each rejection.
    log.clear();
    deliver(json);
    ASSERT_EQ(errors().size(), 1u);
    const std::string prefix = "ZibReceive on ZibReceive: ";
    ASSERT_THAT(errors()[0], StartsWith(prefix));
    EXPECT_THAT(errors()[0].substr(prefix.size()), error);
  }
}

TEST_F(BridgeTest, RejectedMessageLeavesTheNextOneAlone) {
  start_scene();
  // Sent without playing a frame, so this message and the next are delivered in the same frame.
  // The missing msg must end the first one only.
  engine->send_message("ZibReceive", "recieveMessageFromAndroid", R"({"type":7})");
  deliver(R"({"type":7,"msg":"1"})");
  EXPECT_EQ(errors().size(), 1u);
  EXPECT_THAT(calls(), ElementsAre("RewardVideo(1)"));
}

// With nothing registered each message still writes its lines, and a bad payment or gift
// payload is still read and rejected.
TEST_F(BridgeTest, WithoutListenersMessagesLogAndStop) {
  start_scene(build_bridge_only);
  // The names stay empty because these rows run in a loop and not as named tests. A payment
  // without orderId is an error even here, so the payload has to be read before a missing listener
  // ends the handling.
  const std::vector<Message> cases = {
      {"", R"({"type":0,"msg":""})", {kInitSuccess}, {}},
      {"", R"({"type":2,"msg":"abc"})", {kLoginSuccess, "账号为::::abc"}, {}},
      {"", R"({"type":3,"msg":""})", {kLoginFail}, {}},
      {"", R"({"type":7,"msg":"1"})", {}, {}},
      {"", R"({"type":8,"msg":"{}"})", {"msg::::::::::下载{}"}, {}},
      {"", R"({"type":11,"msg":"{}"})", {"msg::::::::::存档{}"}, {}},
      {"", pay(R"(\"payResult\":0,\"productId\":\"b\",\"orderId\":\"o\")"), {}, {}},
      {"", pay(R"(\"payResult\":0,\"productId\":\"b\")"), {}, {}, true},
      {"", gift(R"(\"1\")"), {}, {}, true},
  };
  for (const Message& m : cases) {
    SCOPED_TRACE(m.json);
    log.clear();
    deliver(m.json);
    EXPECT_EQ(debug_lines(), m.lines);
    EXPECT_EQ(errors().size(), m.rejected ? 1u : 0u);
  }
}

TEST_F(BridgeTest, DestroyedListenerReadsAsUnregistered) {
  start_scene();
  engine->destroy(engine->find("Listeners"));
  // Lets the destruction take effect before the first message is sent.
  frames(1);
  deliver(R"({"type":0,"msg":""})");
  deliver(R"({"type":7,"msg":"1"})");
  // Two messages give one line, because type 7 logs nothing of its own. The bridge must treat the
  // dead listener as absent, without a call or an error.
  EXPECT_THAT(debug_lines(), ElementsAre(kInitSuccess));
  EXPECT_THAT(calls(), IsEmpty());
  EXPECT_THAT(errors(), IsEmpty());
}

// The listeners register in their first frame, after that frame's messages: a message that
// arrives right after the scene is loaded again finds only the old, destroyed ones.
TEST_F(BridgeTest, MessageBeforeReloadedListenersRegisterIsDropped) {
  engine::SceneRegistry::add("bridge-reload", build_bridge_scene);
  engine->load_scene("bridge-reload");
  frames(1);
  // Kept to show at the end that the same bridge object outlives the reload, while the listeners
  // are replaced.
  ZibReceive* first = &bridge();
  engine->load_scene_async("bridge-reload");
  // The requested load is carried out in this frame. The new listeners get their first frame only
  // with the next message.
  frames(1);
  log.clear();
  listener_calls().clear();

  deliver(R"({"type":0,"msg":""})");
  EXPECT_THAT(debug_lines(), ElementsAre(kInitSuccess));
  EXPECT_THAT(calls(), IsEmpty());

  // The same message as before now gets through, because the listeners registered during the
  // previous frame, after its message had been dropped.
  deliver(R"({"type":0,"msg":""})");
  EXPECT_THAT(calls(), ElementsAre("InitSDKSuccessful"));
  EXPECT_EQ(&bridge(), first);
  EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(BridgeTest, KeyADispatchesOneTestArchive) {
  start_scene();
  // Idle frames first, to show that nothing is dispatched without the key.
  frames(3);
  EXPECT_THAT(calls(), IsEmpty());

  engine->service<engine::InputSystem>().press_key(engine::Key::A);
  // The second frame shows that one press is not dispatched again.
  frames(2);
  ASSERT_EQ(calls().size(), 1u);
  ASSERT_EQ(debug_lines().size(), 1u);
  const std::string prefix = "msg::::::::::存档";
  ASSERT_THAT(debug_lines()[0], StartsWith(prefix));
  const std::string text = debug_lines()[0].substr(prefix.size());
  // Log line and listener call must carry the same text, so the record is made once and not built
  // anew for each.
  EXPECT_EQ(calls()[0], "archive(11," + text + ")");
  EXPECT_NE(text.find("\"gameArchive\":\"你真棒!\""), std::string::npos) << text;

  const auto record = expect_archive_record(text, 1);
  const std::string user = record["userId"].get<std::string>();
  EXPECT_EQ(user.size(), 24u);
  // npos means that no character other than a digit was found. The value itself is not compared,
  // only its 24 digits.
  EXPECT_EQ(user.find_first_not_of("0123456789"), std::string::npos) << user;
  EXPECT_EQ(record["gameArchive"], "你真棒!");
  EXPECT_EQ(record["createTime"], "2021-08-26 17:03:12");
  EXPECT_EQ(record["updateTime"], "2021-08-26 17:03:12");
}

}  // namespace
}  // namespace bridge_test
