// The SDK's objects in the game scene and the example scenes, reached as a player reaches them:
// scene "main" as the runner registers and builds it, its menu buttons, and Back. Clicks and
// typing go by object name, with the simulated Android side answering in game time.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "engine/device/device.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/progress/set_doller.h"
#include "scenes/scenes.h"
#include "sdk_bridge/example_ad.h"
#include "sdk_bridge/simulated_android.h"
#include "sdk_bridge/zib_receive.h"
#include "tests/support/game_fixture.h"

namespace {

using ::testing::EndsWith;
using ::testing::IsEmpty;

class ExampleScenes : public test_support::GameTest {
 protected:
  void SetUp() override {
    scenes::register_all();
    engine::Device::set_opener([this](const std::string& url) { opened.push_back(url); });
    sim.install(*engine);
    engine->load_scene("main");
    // Start-up, then the start-up login's answer.
    play(1.0);
    at_start = requests();
  }
  void TearDown() override {
    engine::Device::set_opener({});
    GameTest::TearDown();
  }

  void click(const std::string& name) {
    engine->service<engine::UiSystem>().click(name);
    frames(1);
  }
  void type(const std::string& name, const std::string& text) {
    engine->service<engine::UiSystem>().type(name, text);
  }
  const std::string& label(const char* name) {
    return engine->find(name)->get_component<engine::Text>()->text;
  }
  // The Android-side log from here on.
  std::string requests() {
    const std::string all = out.str();
    const std::string fresh = all.substr(seen_);
    seen_ = all.size();
    return fresh;
  }
  bool logged(const std::string& line) const {
    const auto lines = debug_lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  std::ostringstream out;
  SimulatedAndroid sim{&out};
  std::vector<std::string> opened;
  std::string at_start;  // what the Android side was asked before the tests' own steps

 private:
  std::size_t seen_ = 0;
};

TEST_F(ExampleScenes, TheGameSceneLogsInAtStartAndFollowsTheSdk) {
  EXPECT_EQ(at_start, "request 1\n");
  EXPECT_TRUE(logged("初始化成功"));
  EXPECT_TRUE(logged("登录成功"));
  EXPECT_TRUE(ZibReceive::GetInstance()->isLogin);

  click("Logout");
  EXPECT_FALSE(ZibReceive::GetInstance()->isLogin);
  click("SwitchAccount");
  play(1.0);
  EXPECT_TRUE(ZibReceive::GetInstance()->isLogin);
  click("Quit");
  EXPECT_EQ(requests(), "request 23\nrequest 22\nrequest 8\n");
  EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(ExampleScenes, ArchiveAndDownloadButtonsMakeTheirRoundTrips) {
  click("ArchiveSet");
  click("ArchiveGet");
  click("DownloadUrl");
  play(1.0);
  EXPECT_EQ(requests(), "request 25 1_1111\nrequest 26 1\nrequest 12 0.1.0\n");
  EXPECT_TRUE(logged("存档数据1111"));
  EXPECT_TRUE(logged("url为这个https://downloads.invalid/scrapyard-0.1.0.apk"));
  EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(ExampleScenes, PolicyButtonsOpenThePublisherPages) {
  click("Privacy");
  click("UserAgreement");
  EXPECT_EQ(opened, (std::vector<std::string>{
                        "https://files.scrapyard.invalid/game-qpvt/zibrelyszc.html",
                        "https://files.scrapyard.invalid/game-qpvt/zibrelagreement.html"}));
  EXPECT_EQ(requests(), "") << "the pages do not go through the bridge";
}

TEST_F(ExampleScenes, ThePaymentExamplePaysOnceLoggedInAndGoesBack) {
  click("PayExample");
  ASSERT_NE(engine->find("PayCanvas"), nullptr);
  ASSERT_NE(engine->find("ZibReceive"), nullptr);
  play(1.0);  // the example's own login is answered

  click("Pay");
  play(1.0);
  EXPECT_EQ(label("PayResult"), "1");
  EXPECT_TRUE(logged("支付成功"));
  EXPECT_EQ(
      requests(),
      "request 1\n"
      R"(request 2 {"Price":1,"ProductId":"banana","ProductName":"banana","ProductDesc":"这是一根香蕉"})"
      "\nrequest 7 order-1\n");

  click("Logout");
  click("Pay");
  EXPECT_EQ(requests(), "request 23\nrequest 1\n");

  click("Back");
  EXPECT_EQ(engine->scene_name(), "main");
  EXPECT_NE(engine->find("SdkPanel"), nullptr);
  EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(ExampleScenes, TheGiftExampleShowsTheOutcomeOfTheTypedCode) {
  click("GiftExample");
  type("GiftCode", "WELCOME");
  click("Redeem");
  play(1.0);
  EXPECT_EQ(label("GiftResult"), "道具下放成功");
  type("GiftCode", "");
  click("Redeem");
  play(1.0);
  EXPECT_EQ(label("GiftResult"), "道具下放失败");
  EXPECT_EQ(requests(), "request 6 WELCOME\nrequest 6\n");
}

TEST_F(ExampleScenes, TheAdvertisingExampleSendsTheBannerAndNativeRequests) {
  click("ADExample");
  for (const char* button :
       {"ShowBanner", "HideBanner", "ShowBigNative", "CheckBigNative", "HideBigNative"}) {
    click(button);
  }
  EXPECT_EQ(requests(), "request 4\nrequest 14\nrequest 19\nrequest 17\nrequest 16\n");
  EXPECT_THAT(errors(), IsEmpty());
}

// Each menu button of scene "main" loads its example, the bridge and the advertising listener
// come along, and Back brings the game back with its coins.
TEST_F(ExampleScenes, EveryMenuButtonReachesItsExampleAndBackReturnsToTheGame) {
  const struct {
    const char* button;
    const char* scene;
    const char* canvas;
  } cases[] = {
      {"GiftExample", "ExampleGift", "GiftCanvas"},
      {"PayExample", "ExamplePay", "PayCanvas"},
      {"ADExample", "ExampleAD", "AdCanvas"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    click(c.button);
    EXPECT_EQ(engine->scene_name(), c.scene);
    EXPECT_NE(engine->find(c.canvas), nullptr);
    EXPECT_EQ(engine->find("SdkPanel"), nullptr) << "the game scene is replaced";
    EXPECT_TRUE(ZibReceive::GetInstance()->isLogin) << "the bridge survives the load";
    ASSERT_TRUE(ExampleAd::examplead) << "the advertising listener survives the load";
    play(1.0);

    click("Back");
    EXPECT_EQ(engine->scene_name(), "main");
    EXPECT_NE(engine->find("SdkPanel"), nullptr);
    ASSERT_TRUE(Set_Doller::set_Doller);
    play(1.0);
  }
  EXPECT_THAT(errors(), IsEmpty());
}

// From the example scene the interstitial goes through the game's advertising listener.
TEST_F(ExampleScenes, TheAdvertisingExamplesInterstitialReachesTheSdk) {
  click("ADExample");
  click("Interstitial");
  EXPECT_THAT(requests(), EndsWith("flag getIntersFlag true\nrequest 3\n"));
  EXPECT_THAT(errors(), IsEmpty());
}

}  // namespace
