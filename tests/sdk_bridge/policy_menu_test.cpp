// The policy pages: the one address each button opens, and the host settings that open nothing;
// the example-scene menu: which scene each button loads, and that the bridge's listeners that
// survive the load keep working.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/device/device.h"
#include "engine/ui/button.h"
#include "sdk_bridge/privacy_policy.h"
#include "sdk_bridge/scene_manager.h"
#include "tests/sdk_bridge/bridge_fixture.h"
#include "tests/sdk_bridge/listener_messages.h"

namespace bridge_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PolicyTest : public BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    // Opened addresses are recorded instead of reaching a browser. The lambda captures the
    // fixture, so TearDown has to remove it before the fixture is destroyed.
    engine::Device::set_opener([this](const std::string& url) { opened.push_back(url); });
    load_scene([] {
      auto* policy = engine::Object::create("Policy")->add_component<PrivacyPolicy>();
      policy->host = "files.example.org";
      // The handler is named by a string, which the compiler does not check. Renaming the method
      // on PrivacyPolicy means changing the string here as well.
      engine::Object::create("Privacy")->add_component<engine::Button>()->on_click.add_listener(
          *policy, "privacy");
      engine::Object::create("Agreement")
          ->add_component<engine::Button>()
          ->on_click.add_listener(*policy, "useragreement");
    });
    frames(1);
  }
  void TearDown() override { engine::Device::set_opener({}); }

  PrivacyPolicy& policy() { return *engine->find("Policy")->get_component<PrivacyPolicy>(); }
  // Returns what the button reports for the click. The tests assert it, so an empty list of opened
  // pages cannot come from a click that was not accepted.
  bool click(const char* name) {
    return engine->find(name)->get_component<engine::Button>()->click();
  }

  std::vector<std::string> opened;
};

// The list is cleared between the clicks, and ElementsAre allows exactly one entry, so a button
// that opened both pages would fail.
TEST_F(PolicyTest, EachButtonOpensItsOwnPageOnly) {
  ASSERT_TRUE(click("Privacy"));
  EXPECT_THAT(opened, ElementsAre("https://files.example.org/game-qpvt/zibrelyszc.html"));
  opened.clear();
  ASSERT_TRUE(click("Agreement"));
  EXPECT_THAT(opened, ElementsAre("https://files.example.org/game-qpvt/zibrelagreement.html"));
  EXPECT_THAT(activity->calls(), IsEmpty()) << "the pages do not go through the bridge";
}

TEST_F(PolicyTest, AHostThatIsNotAPlainHostNameOpensNothing) {
  const char* const hosts[] = {
      "",
      "evil.example/phish?",
      "user@files.example.org",
      "files.example.org:8443",
      "files example.org",
      "files.example.org\n--new-window",
      "-rf",
      "files..example.org",
      "files.example.org.",
      "https://files.example.org",
      "files.exa\xc3\xa4mple.org",
  };
  for (const char* host : hosts) {
    SCOPED_TRACE(host);
    log.clear();
    // The host is changed on the live component, so it has to be checked when a button is clicked
    // and not just at start.
    policy().host = host;
    ASSERT_TRUE(click("Privacy"));
    ASSERT_TRUE(click("Agreement"));
    // The list is not cleared inside the loop, so a page opened for an earlier host would still
    // show up here.
    EXPECT_THAT(opened, IsEmpty());
    // One error per click, two in all. The assertion also guards the index used next.
    ASSERT_EQ(errors().size(), 2u);
    EXPECT_THAT(errors()[0],
                ::testing::StartsWith("PrivacyPolicy on Policy: the policy page host"));
  }
  // Digits and hyphens inside a label are accepted, and the earlier refusals leave nothing behind
  // that blocks a good host.
  policy().host = "a-1.b2.example";
  policy().privacy();
  EXPECT_THAT(opened, ElementsAre("https://a-1.b2.example/game-qpvt/zibrelyszc.html"));
}

// A stand-in for the example scenes: whatever is loaded, its name is seen.
std::string& loaded() {
  // Lives for the whole process, so a name left by an earlier load stays until it is cleared.
  static std::string name;
  return name;
}

// The menu test loads this scene again for every button, and each run creates an Ad object that
// outlives the next load. The test still expects one recorded call per result.
void menu_scene() {
  build_bridge_only();
  // The advertising listener survives scene loads, as the game's does.
  engine::Object* ad = engine::Object::create("Ad");
  ad->add_component<RecordingAd>();
  engine::dont_destroy_on_load(ad);
  auto* menu = engine::Object::create("Menu")->add_component<sceneManager>();
  menu->Giftbtn = engine::Object::create("Gift")->add_component<engine::Button>();
  menu->Paybtn = engine::Object::create("Pay")->add_component<engine::Button>();
  menu->ADbtn = engine::Object::create("AD")->add_component<engine::Button>();
}

class MenuTest : public BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    for (const char* name : {"ExampleGift", "ExamplePay", "ExampleAD"}) {
      // The builder runs later, when the scene is loaded, so it keeps its own copy of the name. It
      // creates one object and no menu, which lets the test tell that the menu scene is gone.
      engine::SceneRegistry::add(name, [name = std::string(name)] {
        loaded() = name;
        engine::Object::create(name);
      });
    }
    load_scene(menu_scene);
    // Resets the recorded name, which is static and shared between tests.
    loaded().clear();
    frames(1);
  }
};

TEST_F(MenuTest, EachButtonLoadsItsSceneAtTheEndOfTheFrameAndTheListenersSurvive) {
  const std::pair<const char*, const char*> buttons[] = {
      {"Gift", "ExampleGift"}, {"Pay", "ExamplePay"}, {"AD", "ExampleAD"}};
  for (const auto& [button, scene] : buttons) {
    SCOPED_TRACE(scene);
    // The previous round replaced the menu with an example scene, so the buttons have to be built
    // again before the next click.
    load_scene(menu_scene);
    frames(1);
    loaded().clear();
    ASSERT_TRUE(engine->find(button)->get_component<engine::Button>()->click());
    EXPECT_EQ(loaded(), "") << "the load waits for the end of the frame";
    frames(1);
    EXPECT_EQ(loaded(), scene);
    // The menu has to be gone, which shows that the new scene replaced it and was not added beside
    // it.
    EXPECT_EQ(engine->find("Menu"), nullptr);

    // Earlier calls are dropped first. The delivered result then has to reach the Ad object, which
    // was created by the menu scene that has just been unloaded.
    listener_calls().clear();
    deliver(result(7, "1"));
    EXPECT_THAT(calls(), ElementsAre("RewardVideo(1)"));
  }
}

}  // namespace
}  // namespace bridge_test
