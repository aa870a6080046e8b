// The simulated Android side: what it writes to its log, what it answers and when (in game
// time, through messages to the bridge object), and what survives an application restart.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "engine/android/android.h"
#include "nlohmann/json.hpp"
#include "sdk_bridge/simulated_android.h"
#include "tests/sdk_bridge/bridge_fixture.h"

namespace bridge_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A step that sums exactly, so due times are met in a known frame.
constexpr double kStep = 0.125;

void no_reward() {}

class SimulatedAndroidTest : public BridgeTest {
 protected:
  // The call list outlives an engine, so what an earlier test left there must go before this one
  // starts.
  void SetUp() override { listener_calls().clear(); }

  // A new application with the simulated side installed, after its first frame.
  void start() {
    sim.install(*engine);
    load_scene(build_bridge_scene);
    frames(1, kStep);
  }
  // Replaces only the engine: sim and out belong to the fixture, so the settings and the log carry
  // over to the new application. The call list is cleared once the old engine is gone, so it then
  // holds only what the new one causes.
  void restart() {
    engine->quit();
    engine.reset();
    engine = std::make_unique<engine::Engine>();
    listener_calls().clear();
    start();
  }
  // Frames of kStep until the next listener call, at most `seconds` of them.
  double seconds_until_call(double seconds) {
    // Looks at the list only between frames, so several calls within one frame end the wait
    // together. With no call it returns the limit (2.0 s is 16 frames), so the limit passed must
    // lie above the time expected.
    const std::size_t before = calls().size();
    double waited = 0.0;
    while (calls().size() == before && waited < seconds) {
      frames(1, kStep);
      waited += kStep;
    }
    return waited;
  }

  std::ostringstream out;
  // Declared after out, whose address it takes: members are built in this order and destroyed in
  // reverse.
  SimulatedAndroid sim{&out};
};

TEST_F(SimulatedAndroidTest, StartUpSuccessArrivesAfterTheFirstFrame) {
  start();
  EXPECT_THAT(calls(), IsEmpty());
  frames(1, kStep);
  EXPECT_THAT(calls(), ElementsAre("InitSDKSuccessful"));
  // Another 2.5 s of game time, to show that the start-up message comes once and does not repeat.
  frames(20, kStep);
  EXPECT_EQ(calls().size(), 1u);
  EXPECT_EQ(out.str(), "");
}

// An answer goes out in the frame whose time reaches its due time and arrives at the start of
// the next one.
TEST_F(SimulatedAndroidTest, LoginAndAccountSwitchAreAnsweredHalfASecondLater) {
  start();
  // Lets the start-up message arrive, so that clearing the list leaves only answers to the
  // requests below.
  frames(1, kStep);
  listener_calls().clear();
  for (auto request : {&ZibReceive::Login, &ZibReceive::switchAccount}) {
    // Without this the second pass could find the account line that the first one logged.
    log.clear();
    (bridge().*request)();
    // Four frames of 0.125 reach the due time of 0.5 and the fifth delivers the answer, which
    // makes 0.625.
    EXPECT_DOUBLE_EQ(seconds_until_call(2.0), 0.5 + kStep);
    EXPECT_EQ(calls().back(), "LoginSuccess");
    EXPECT_THAT(debug_lines(), testing::Contains("账号为::::100000000001"));
  }
  EXPECT_EQ(out.str(), "request 1\nrequest 22\n");
}

TEST_F(SimulatedAndroidTest, RewardedVideoRunsTheCallbackThenReportsSuccess) {
  start();
  frames(1, kStep);
  listener_calls().clear();
  auto* ad = engine->find("Listeners")->get_component<RecordingAd>();
  bridge().ShowReward(AdResultHandler::bind<&RecordingAd::Rewarded>(ad));
  EXPECT_DOUBLE_EQ(seconds_until_call(3.0), 1.0 + kStep);
  // Both entries come from the same frame, the callback ahead of the message.
  EXPECT_THAT(calls(), ElementsAre("Rewarded", "RewardVideo(1)"));
  // The handler is dropped once it has run, so a later result cannot pay the same reward again.
  EXPECT_THAT(*bridge().adResult.snapshot(), IsEmpty());
  // ShowReward asks for the flag first and sends its request only after the answer.
  EXPECT_EQ(out.str(), "flag getVideoFlag true\nrequest 5\n");
}

TEST_F(SimulatedAndroidTest, PaymentGiftAndDownloadAddressAreAnswered) {
  start();
  frames(1, kStep);
  listener_calls().clear();
  bridge().Pay(1, "banana", "banana", "这是一根香蕉");
  bridge().Pay(6, "apple", "apple", "");
  // A code that is not empty is answered with 1, an empty one with 0.
  bridge().Gift("WELCOME");
  bridge().Gift("");
  bridge().getDownloadUrl("1.0.8");
  // All five requests fall between the same two frames and share a due time. Their answers arrive
  // after 0.625 s, in the order of the requests; 0.75 s leaves one frame to spare.
  play(0.5 + 2 * kStep, kStep);
  EXPECT_THAT(
      calls(),
      ElementsAre(
          "PayResult(0,banana,order-1)", "PayResult(0,apple,order-2)", "onRedeemResult(1,coin,ok)",
          "onRedeemResult(0,coin,ok)",
          R"(query(8,{"data":[{"fileUrl":"https://downloads.invalid/scrapyard-1.0.8.apk"}]}))"));
  EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(SimulatedAndroidTest, ArchiveQueryReturnsTheLastSaveOfThatSlot) {
  start();
  frames(1, kStep);
  listener_calls().clear();
  bridge().setGameArchive("1", "1111");
  // A slot whose name begins like the one queried, to show that slots are matched by their whole
  // name.
  bridge().setGameArchive("12", "other slot");
  bridge().setGameArchive("1", "你真棒!");
  bridge().getGameArchive("1");
  bridge().getGameArchive("3");
  play(0.5 + 2 * kStep, kStep);
  // Must stop the test on failure, because both entries are indexed below.
  ASSERT_EQ(calls().size(), 2u);

  const std::string prefix = "archive(11,";
  // Cuts the 11 characters of the prefix and the closing parenthesis, which leaves the bare JSON.
  const std::string text = calls()[0].substr(prefix.size(), calls()[0].size() - prefix.size() - 1);
  EXPECT_NE(text.find("\"gameArchive\":\"你真棒!\""), std::string::npos) << text;
  expect_archive_record(text, 2);

  const auto missing = nlohmann::json::parse(
      calls()[1].substr(prefix.size(), calls()[1].size() - prefix.size() - 1));
  // A slot never saved still gets an answer: an empty archive with serial number 0.
  EXPECT_EQ(missing["gameArchive"], "");
  EXPECT_EQ(missing["serialNumber"], 0);
}

TEST_F(SimulatedAndroidTest, OtherRequestsGetNoAnswer) {
  start();
  frames(1, kStep);
  listener_calls().clear();
  log.clear();
  ZibReceive& b = bridge();
  b.ShowInters();
  b.ShowBanner("top");
  b.setPropDeliveredComplete("order-1");
  b.Exit();
  b.ShowSplash();
  b.Openforum();
  b.HideBanner();
  b.hideBigNative();
  b.checkBigNative();
  b.OpenMoreGame();
  b.showBigNative();
  b.UmCustomEvent("e");
  b.onLogout();
  b.UmRegisterEvent("e");
  // Well past the longest delay in these tests, the 1.125 s of a rewarded video.
  play(3.0, kStep);
  EXPECT_THAT(calls(), IsEmpty());
  EXPECT_THAT(debug_lines(), ElementsAre("Tandril调用登出"));
  EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(SimulatedAndroidTest, LogHoldsEveryRequestAndFlagQueryInOrder) {
  start();
  // With the flag at false, ShowInters stops after its query, so the expected log has no request
  // between the two flag lines.
  sim.set_flag("getIntersFlag", false);
  bridge().Login();
  bridge().Pay(1, "banana", "banana", "这是一根香蕉");
  bridge().ShowInters();
  bridge().getBigNativeFlag();
  bridge().isSupportExit();
  // A line break inside a text is followed by two spaces in the log, so a continued line cannot
  // pass for a new entry.
  bridge().ShowBanner("two\nlines");
  EXPECT_EQ(
      out.str(),
      "request 1\n"
      R"(request 2 {"Price":1,"ProductId":"banana","ProductName":"banana","ProductDesc":"这是一根香蕉"})"
      "\n"
      "flag getIntersFlag false\n"
      "flag getBigNativeFlag true\n"
      "flag isSupportExit true\n"
      "request 4 two\n  lines\n");
}

TEST_F(SimulatedAndroidTest, AutomaticAnswersCanBeTurnedOff) {
  // Set before start(), so the start-up message is held back too.
  sim.set_auto(false);
  start();
  bridge().Login();
  bridge().ShowReward(&no_reward);
  play(3.0, kStep);
  EXPECT_THAT(calls(), IsEmpty());
  // Flag queries are still answered, since they return a value at once and do not wait for a
  // message.
  EXPECT_EQ(out.str(), "request 1\nflag getVideoFlag true\nrequest 5\n");

  sim.set_auto(true);
  bridge().Login();
  // One LoginSuccess only: requests made while answers were off are not answered later.
  play(1.0, kStep);
  EXPECT_THAT(calls(), ElementsAre("LoginSuccess"));
}

TEST_F(SimulatedAndroidTest, FlagsAreSettableAndOnlyTheFourExist) {
  for (const char* name : {"getVideoFlag", "getIntersFlag", "getBigNativeFlag", "isSupportExit"}) {
    EXPECT_TRUE(SimulatedAndroid::is_flag(name));
    // Each flag is true until a test sets it.
    EXPECT_TRUE(sim.flag(name));
  }
  EXPECT_FALSE(SimulatedAndroid::is_flag("getSplashFlag"));
  EXPECT_THROW(sim.set_flag("getSplashFlag", true), std::invalid_argument);

  start();
  sim.set_flag("getVideoFlag", false);
  EXPECT_FALSE(bridge().getVideoFlag());
  sim.set_flag("getVideoFlag", true);
  EXPECT_TRUE(bridge().getVideoFlag());

  // Methods the SDK does not have fail as a Java call does, and leave nothing in the log.
  auto& activity = engine::android::current_activity();
  EXPECT_THROW(activity.call("SendToJava", 1, ""), engine::android::JavaException);
  EXPECT_THROW(activity.call_bool("getSplashFlag"), engine::android::JavaException);
  EXPECT_EQ(out.str(), "flag getVideoFlag false\nflag getVideoFlag true\n");
}

TEST_F(SimulatedAndroidTest, SettingsAndLogSurviveARestartButPendingAnswersDoNot) {
  start();
  bridge().Login();
  sim.set_flag("getVideoFlag", false);
  // No frame has run since Login, so its answer, due after 0.5 s, is still pending when the engine
  // goes.
  restart();
  EXPECT_FALSE(bridge().getVideoFlag());
  play(2.0, kStep);
  EXPECT_THAT(calls(), ElementsAre("InitSDKSuccessful"));
  // The first line was written before the restart, the second after it: both applications write to
  // one log.
  EXPECT_EQ(out.str(), "request 1\nflag getVideoFlag false\n");

  sim.set_auto(false);
  restart();
  play(1.0, kStep);
  // The missing start-up message shows that the switch for automatic answers survives a restart as
  // well.
  EXPECT_THAT(calls(), IsEmpty());
}

TEST_F(SimulatedAndroidTest, ScriptedMessagesAndCallsReachTheBridgeNextFrame) {
  start();
  frames(1, kStep);
  listener_calls().clear();
  auto* ad = engine->find("Listeners")->get_component<RecordingAd>();
  // Registers the handler directly, without ShowReward, so no automatic answer can run it.
  bridge().adResult.add(AdResultHandler::bind<&RecordingAd::Rewarded>(ad));

  SimulatedAndroid::call("result");
  SimulatedAndroid::send(R"({"type":7,"msg":"1"})");
  EXPECT_THAT(calls(), IsEmpty());
  frames(1, kStep);
  EXPECT_THAT(calls(), ElementsAre("Rewarded", "RewardVideo(1)"));

  // Three bad inputs: an operation the bridge lacks, the message operation without a text, and a
  // text that is not JSON. They end as three logged errors, and the frame still completes.
  SimulatedAndroid::call("NoSuchOperation");
  SimulatedAndroid::call("recieveMessageFromAndroid");
  SimulatedAndroid::send("not json");
  frames(1, kStep);
  EXPECT_EQ(errors().size(), 3u);
}

}  // namespace
}  // namespace bridge_test
