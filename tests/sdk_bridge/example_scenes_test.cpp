// The SDK's objects in the game scene and the example scenes, driven as the runner drives them:
// clicks and typing by object name, with the simulated Android side answering in game time.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "engine/device/device.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/scene/public_object_holder.h"
#include "scenes/examples/example_ad.h"
#include "scenes/examples/example_gift.h"
#include "scenes/examples/example_pay.h"
#include "scenes/widgets.h"
#include "scenes/main/sdk_objects.h"
#include "sdk_bridge/simulated_android.h"
#include "sdk_bridge/zib_receive.h"
#include "tests/support/engine_fixture.h"

namespace {

using ::testing::Contains;
using ::testing::IsEmpty;

// The game scene's bridge, holder and interface canvas, and the SDK's objects beside them.
void sdk_main_scene() {
  engine::Object::create("ZibReceive")->add_component<ZibReceive>();
  auto* holder = engine::Object::create("GameManager")->add_component<PublicObjectHolder>();
  scenes::widgets::canvas("Canvas");
  scenes::build_sdk_objects(*holder);
}

class ExampleScenes : public test_support::EngineTest {
 protected:
  void SetUp() override {
    engine::SceneRegistry::add("main", sdk_main_scene);
    engine::SceneRegistry::add("ExampleGift", scenes::build_example_gift_scene);
    engine::SceneRegistry::add("ExamplePay", scenes::build_example_pay_scene);
    engine::SceneRegistry::add("ExampleAD", scenes::build_example_ad_scene);
    engine::Device::set_opener([this](const std::string& url) { opened.push_back(url); });
    sim.install(*engine);
    engine->load_scene("main");
    // Start-up, then the start-up login's answer.
    play(1.0);
    at_start = requests();
  }
  void TearDown() override { engine::Device::set_opener({}); }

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

}  // namespace
