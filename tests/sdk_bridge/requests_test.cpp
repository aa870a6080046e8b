// The request channel: each request's code, text and log line, the gated requests, the flag
// queries, and failures of the Java call.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "tests/sdk_bridge/bridge_fixture.h"

namespace bridge_test {
namespace {

using test_support::RecordingActivity;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Two separate functions with empty bodies: handlers compare by function, so a test can tell which
// of the two is pending although neither has an effect.
void nothing() {}
void other() {}

// The expected record of a request: the Java method name, false because it is not a flag query,
// then the code and the text. The spelling of the method name is part of the match, so it must
// stay as the bridge sends it.
RecordingActivity::Call request(std::int32_t code, std::string text) {
  return {"ReciveMessageFromTandril", false, code, std::move(text)};
}

struct Request {
  const char* name;
  // Wraps the call under test, so methods with different parameters fit into one table.
  std::function<void(ZibReceive&)> send;
  std::int32_t code;
  std::string text;
  std::string line;  // logged after sending; empty for none
};

// ShowInters and ShowReward ask a flag before they send, but the test reads requests(), so their
// rows look like the others. UmCustomEvent and UmCustomEvents share code 20. The archive request
// joins its two arguments with an underscore and does not escape them: "a_b" and "c" give "a_b_c",
// the same text that "a" and "b_c" would give.
const Request kRequests[] = {
    {"Login", [](ZibReceive& b) { b.Login(); }, 1, "", "Tandril调用登录"},
    {"Pay", [](ZibReceive& b) { b.Pay(1, "banana", "banana", "这是一根香蕉"); }, 2,
     R"({"Price":1,"ProductId":"banana","ProductName":"banana","ProductDesc":"这是一根香蕉"})", ""},
    {"ShowInters", [](ZibReceive& b) { b.ShowInters(); }, 3, "", ""},
    {"ShowBanner", [](ZibReceive& b) { b.ShowBanner("bottom"); }, 4, "bottom", ""},
    {"ShowReward", [](ZibReceive& b) { b.ShowReward(&nothing); }, 5, "", ""},
    {"Gift", [](ZibReceive& b) { b.Gift("CODE-1"); }, 6, "CODE-1", ""},
    {"SetPropDeliveredComplete", [](ZibReceive& b) { b.setPropDeliveredComplete("order-9"); }, 7,
     "order-9", ""},
    {"Exit", [](ZibReceive& b) { b.Exit(); }, 8, "", ""},
    {"ShowSplash", [](ZibReceive& b) { b.ShowSplash(); }, 11, "", ""},
    {"GetDownloadUrl", [](ZibReceive& b) { b.getDownloadUrl("1.0.8"); }, 12, "1.0.8", ""},
    {"Openforum", [](ZibReceive& b) { b.Openforum(); }, 13, "", ""},
    {"HideBanner", [](ZibReceive& b) { b.HideBanner(); }, 14, "", ""},
    {"HideBigNative", [](ZibReceive& b) { b.hideBigNative(); }, 16, "", ""},
    {"CheckBigNative", [](ZibReceive& b) { b.checkBigNative(); }, 17, "", ""},
    {"OpenMoreGame", [](ZibReceive& b) { b.OpenMoreGame(); }, 18, "", ""},
    {"ShowBigNative", [](ZibReceive& b) { b.showBigNative(); }, 19, "", ""},
    {"UmCustomEvent", [](ZibReceive& b) { b.UmCustomEvent("level_up"); }, 20, "level_up", ""},
    {"UmCustomEvents", [](ZibReceive& b) { b.UmCustomEvents("level_up"); }, 20, "level_up", ""},
    {"SwitchAccount", [](ZibReceive& b) { b.switchAccount(); }, 22, "", "Tandril调用切换账号"},
    {"OnLogout", [](ZibReceive& b) { b.onLogout(); }, 23, "", "Tandril调用登出"},
    {"UmRegisterEvent", [](ZibReceive& b) { b.UmRegisterEvent("signup"); }, 24, "signup", ""},
    {"SetGameArchive", [](ZibReceive& b) { b.setGameArchive("1", "1111"); }, 25, "1_1111", ""},
    {"SetGameArchiveUnescaped", [](ZibReceive& b) { b.setGameArchive("a_b", "c"); }, 25, "a_b_c",
     ""},
    {"GetGameArchive", [](ZibReceive& b) { b.getGameArchive("1"); }, 26, "1", ""},
};

class RequestTest : public BridgeTest, public ::testing::WithParamInterface<Request> {};

TEST_P(RequestTest, SendsItsCodeAndTextThenLogs) {
  const Request& r = GetParam();
  start_scene(build_bridge_only);
  r.send(bridge());
  // Reads requests() and not calls(), so the flag queries of the gated requests do not count as
  // extra entries.
  EXPECT_THAT(activity->requests(), ElementsAre(request(r.code, r.text)));
  // An empty line in the table is a check as well: the request must not write any debug line.
  if (r.line.empty()) {
    EXPECT_THAT(debug_lines(), IsEmpty());
  } else {
    EXPECT_THAT(debug_lines(), ElementsAre(r.line));
  }
}

INSTANTIATE_TEST_SUITE_P(Requests, RequestTest, ::testing::ValuesIn(kRequests),
                         [](const auto& info) { return std::string(info.param.name); });

// The answer has to follow the flag from true to false, and two calls must be recorded. A bridge
// that remembered the first answer would fail both checks.
TEST_F(BridgeTest, FlagQueriesAskTheActivityEveryTime) {
  start_scene(build_bridge_only);
  // The string is the Java method the bridge has to call. It sets the flag and also appears in the
  // expected record, so a query wired to another method fails.
  const std::pair<const char*, bool (ZibReceive::*)()> queries[] = {
      {"getVideoFlag", &ZibReceive::getVideoFlag},
      {"getIntersFlag", &ZibReceive::getIntersFlag},
      {"getBigNativeFlag", &ZibReceive::getBigNativeFlag},
      {"isSupportExit", &ZibReceive::isSupportExit},
  };
  for (const auto& [method, query] : queries) {
    SCOPED_TRACE(method);
    activity->clear();
    activity->set_flag(method, true);
    EXPECT_TRUE((bridge().*query)());
    activity->set_flag(method, false);
    EXPECT_FALSE((bridge().*query)());
    // The record of a flag query: true marks it as a query, and the code and text stay at zero and
    // empty.
    const RecordingActivity::Call asked{method, true, 0, {}};
    EXPECT_THAT(activity->calls(), ElementsAre(asked, asked));
  }
}

// The activity is exchanged between two equal requests, and each recorder must hold exactly one.
// If the bridge kept the first activity, both would land there and the second recorder would be
// empty.
TEST_F(BridgeTest, EveryRequestLooksTheActivityUpAgain) {
  start_scene(build_bridge_only);
  bridge().Exit();
  auto second = std::make_shared<RecordingActivity>();
  engine::android::set_current_activity(second);
  bridge().Exit();
  EXPECT_THAT(activity->requests(), ElementsAre(request(8, "")));
  EXPECT_THAT(second->requests(), ElementsAre(request(8, "")));
}

// With the flags false, the bridge asks once for each request and then stops: nothing is sent or
// logged, and the callback passed to ShowReward does not displace the pending one.
TEST_F(BridgeTest, GatedRequestsWithTheFlagFalseDoNothing) {
  start_scene(build_bridge_only);
  bridge().adResult.add(&nothing);
  // Taken after the add and compared again at the end. The comparison is between the snapshot
  // pointers, so even replacing the list by an equal copy would be noticed.
  const auto before = bridge().adResult.snapshot();
  activity->set_flag("getVideoFlag", false);
  activity->set_flag("getIntersFlag", false);

  bridge().ShowReward(&other);
  bridge().ShowInters();

  EXPECT_THAT(activity->calls(),
              ElementsAre(RecordingActivity::Call{"getVideoFlag", true, 0, {}},
                          RecordingActivity::Call{"getIntersFlag", true, 0, {}}));
  EXPECT_THAT(debug_lines(), IsEmpty());
  EXPECT_EQ(bridge().adResult.snapshot(), before);
}

// Records which reward callbacks are pending at the moment each request goes out.
class PendingAtSend : public RecordingActivity {
 public:
  // Copies the pending list before passing the call on, so the copy shows the state at the moment
  // of sending whatever happens to the list later. Forwarding to the base keeps requests() filled.
  // The bridge must exist by the time a call arrives here.
  void call(std::string_view method, std::int32_t value, const std::string& text) override {
    pending_at_send = *ZibReceive::GetInstance()->adResult.snapshot();
    RecordingActivity::call(method, value, text);
  }
  std::vector<AdResultHandler> pending_at_send;
};

// Two equal callbacks are pending beforehand, so the test would notice if just one of them were
// replaced. The new callback must already be in the list when code 5 goes out; otherwise a result
// that arrived at once would find the old ones.
TEST_F(BridgeTest, RewardRequestReplacesThePendingCallbacksBeforeSending) {
  auto recorder = std::make_shared<PendingAtSend>();
  recorder->set_flag("getVideoFlag", true);
  engine::android::set_current_activity(recorder);
  start_scene(build_bridge_only);
  bridge().adResult.add(&other);
  bridge().adResult.add(&other);

  bridge().ShowReward(&nothing);

  EXPECT_THAT(recorder->pending_at_send, ElementsAre(AdResultHandler(&nothing)));
  EXPECT_THAT(recorder->requests(), ElementsAre(request(5, "")));
}

// A failing Java call reaches a direct caller as an exception, while a call made through the
// engine ends as an error line. In both cases the steps after the send are skipped.
TEST_F(BridgeTest, FailedJavaCallEndsTheRequest) {
  start_scene(build_bridge_only);
  activity->throw_on("ReciveMessageFromTandril");

  EXPECT_THROW(bridge().ShowReward(&nothing), engine::android::JavaException);
  // The list was replaced before the call failed and is not rolled back, so the new callback stays
  // pending.
  EXPECT_THAT(*bridge().adResult.snapshot(), ElementsAre(AdResultHandler(&nothing)));

  // Through the engine, as a button or the runner would call it: the error, not the log line.
  engine->send_message("ZibReceive", "Login");
  // Handles the queued message. The engine catches the exception and logs it with the component
  // and object names, so it does not reach the test.
  frames(1);
  EXPECT_THAT(debug_lines(), IsEmpty());
  EXPECT_THAT(errors(), ElementsAre("ZibReceive on ZibReceive: Java exception in "
                                    "ReciveMessageFromTandril"));

  // Having no current activity raises the same exception as a failing call, for requests and flag
  // queries alike. switchAccount() would log a line after sending, so the empty debug list shows
  // that it never got that far.
  engine::android::set_current_activity(nullptr);
  EXPECT_THROW(bridge().switchAccount(), engine::android::JavaException);
  EXPECT_THROW(bridge().getVideoFlag(), engine::android::JavaException);
  EXPECT_THAT(debug_lines(), IsEmpty());
}

}  // namespace
}  // namespace bridge_test
