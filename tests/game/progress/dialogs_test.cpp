// The popup dialogs as scene "main" builds them: the open and close animations on a screen of any
// height, what a finished close hides, the coin offer's text by saved level and language, and the
// saved shortcut straight to the coin video.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/android/android.h"
#include "engine/core/text.h"
#include "engine/device/device.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_system.h"
#include "game/progress/dialog_effect.h"
#include "game/save/load_info.h"
#include "game/save/save_mark.h"
#include "game/save/saveinfo.h"
#include "game/scene/public_object_holder.h"
#include "game/weapons/ablity_manager.h"
#include "scenes/main/abilities.h"
#include "scenes/main/dialogs.h"
#include "scenes/main/main_scene.h"
#include "sdk_bridge/example_ad.h"
#include "sdk_bridge/zib_receive.h"
#include "tests/support/game_fixture.h"
#include "tests/support/recording_activity.h"

namespace {

using engine::Object;
using test_support::RecordingActivity;

// Not the engine's default height, so a distance that is not read from the screen shows.
constexpr int kHeight = 1000;
constexpr float kH = 1000.0f;
// What the coin video's request to the Android side is.
const RecordingActivity::Call kCoinVideo{"ReciveMessageFromTandril", false, 5, ""};

struct DialogNames {
  std::string dialog;  // the background; the box is its child dialog + "Box"
  std::string opener;
  std::string closer;
};
const DialogNames kDialogs[] = {
    {"AbilityDialog", "AblityManager", "CloseAbilityDialog"},
    {"BuyCarDialog", "OpenBuyCarDialog", "CloseBuyCarDialog"},
    {"CoinDialog", "OpenCoinDialog", "CloseCoinDialog"},
};
const DialogNames& kCoin = kDialogs[2];

class Dialogs : public test_support::GameTest {
 public:
  void SetUp() override { language_ = engine::Device::system_language(); }
  void TearDown() override {
    engine::Device::set_system_language(language_);
    GameTest::TearDown();
  }

  // A new application on an empty save folder: the interface and the dialogs as scene "main"
  // builds them, with the advertising listener and its bridge on an Android side whose video is
  // ready. `before_start` runs once the save folder is empty, before the first frame.
  void fresh_install(const std::function<void()>& before_start = {}) {
    restart();
    std::filesystem::remove(folder.file());
    log.clear();
    activity = std::make_shared<RecordingActivity>();
    activity->set_flag("getVideoFlag", true);
    engine::android::set_current_activity(activity);
    engine->set_screen_size(600, kHeight);
    load_scene([] {
      Object::create("ZibReceive")->add_component<ZibReceive>();
      Object::create("Ad")->add_component<ExampleAd>();
      Object* manager = Object::create("GameManager");
      auto* holder = manager->add_component<PublicObjectHolder>();
      manager->add_component<Saveinfo>();
      manager->add_component<LoadInfo>();
      scenes::build_interface(*holder);
      scenes::build_abilities(*holder);
      scenes::build_dialogs(*holder);
    });
    if (before_start) before_start();
    frames(1);
    // The ability dialog's opener is the manager's button, usable from level 6.
    Ablity_Manager::ablity_Manager->set_ablity_opetion_on();
  }

  // Hidden objects too, which engine::find skips.
  Object& named(const std::string& name) const {
    for (const auto& o : engine->objects()) {
      if (o->name() == name) return *o;
    }
    throw std::logic_error("no object " + name);
  }
  engine::CanvasGroup& background(const DialogNames& d) const {
    return *named(d.dialog).get_component<engine::CanvasGroup>();
  }
  Object& box(const DialogNames& d) const { return named(d.dialog + "Box"); }
  bool shown(const DialogNames& d) const { return named(d.dialog).active_self(); }
  float alpha(const DialogNames& d) const { return background(d).alpha(); }
  float box_y(const DialogNames& d) const { return box(d).local_position().y; }
  std::string box_at(const DialogNames& d) const {
    const engine::Vec3 p = box(d).local_position();
    return engine::format_float(p.x) + " " + engine::format_float(p.y) + " " +
           engine::format_float(p.z);
  }
  Object& animator() const { return named("DialogEffect"); }
  engine::Text& offer() const { return *PublicObjectHolder::publicObject->reward_text; }

  // A player's click on the shown button of that name; false when it is not shown.
  bool click(const std::string& name) {
    Object* o = engine->find(name);
    return o && o->get_component<engine::Button>()->click();
  }
  long coin_videos() const {
    long n = 0;
    for (const auto& call : activity->requests()) n += call == kCoinVideo ? 1 : 0;
    return n;
  }

  std::shared_ptr<RecordingActivity> activity;

 private:
  std::string language_;
};

TEST_F(Dialogs, OpeningFadesTheBackgroundInAndSlidesTheBoxUpFromOneScreenBelow) {
  for (const DialogNames& d : kDialogs) {
    SCOPED_TRACE(d.dialog);
    fresh_install();
    ASSERT_FALSE(shown(d)) << "closed at start";
    // Left over from elsewhere: the open sets both afresh.
    background(d).set_alpha(1.0f);
    box(d).set_local_position({35.0f, 7.0f, 2.0f});

    ASSERT_TRUE(click(d.opener));
    EXPECT_TRUE(shown(d));
    EXPECT_EQ(alpha(d), 0.0f);
    EXPECT_EQ(box_at(d), "0 -1000 0");

    play(0.1);
    EXPECT_NEAR(alpha(d), 0.2f, 1e-4f) << "linear";
    EXPECT_EQ(box_y(d), -kH) << "the box waits 0.1 s";
    play(0.25);
    EXPECT_NEAR(alpha(d), 0.7f, 1e-4f);
    // Half-way through the slide, 1 - 2^-5 of the way is covered.
    EXPECT_NEAR(box_y(d), -kH / 32.0f, 0.01f);
    play(0.15);
    EXPECT_EQ(alpha(d), 1.0f);
    EXPECT_LT(box_y(d), -1.0f) << "still arriving after 0.5 s";
    play(0.1);
    EXPECT_EQ(box_at(d), "0 0 0") << "at rest 0.6 s after the open";
    EXPECT_TRUE(errors().empty()) << errors().front();
  }
}

TEST_F(Dialogs, ClosingSlidesTheBoxTwoScreensDownThenHidesThatDialogAndTheAnimatorOnly) {
  for (const DialogNames& d : kDialogs) {
    SCOPED_TRACE(d.dialog);
    fresh_install();
    for (const DialogNames& each : kDialogs) ASSERT_TRUE(click(each.opener));
    play(0.6);

    ASSERT_TRUE(click(d.closer));
    play(0.25);
    EXPECT_NEAR(alpha(d), 0.5f, 1e-4f) << "linear";
    // Half-way, 2^-5 of the way is covered.
    EXPECT_NEAR(box_y(d), -2.0f * kH / 32.0f, 0.01f);
    play(0.2);
    EXPECT_TRUE(shown(d)) << "shown until the box is gone";
    EXPECT_TRUE(animator().active_self());
    play(0.05);
    EXPECT_EQ(box_at(d), "0 -2000 0");
    EXPECT_EQ(alpha(d), 0.0f);
    EXPECT_FALSE(shown(d));
    EXPECT_FALSE(animator().active_self());
    EXPECT_TRUE(box(d).active_self()) << "it goes with its background";
    for (const DialogNames& other : kDialogs) {
      if (other.dialog == d.dialog) continue;
      EXPECT_TRUE(shown(other)) << other.dialog;
      EXPECT_EQ(alpha(other), 1.0f) << other.dialog;
      EXPECT_EQ(box_at(other), "0 0 0") << other.dialog;
    }

    // The hidden animator still serves the buttons.
    ASSERT_TRUE(click(d.opener));
    play(0.6);
    EXPECT_TRUE(shown(d));
    EXPECT_EQ(alpha(d), 1.0f);
    EXPECT_EQ(box_at(d), "0 0 0");
    EXPECT_TRUE(errors().empty()) << errors().front();
  }
}

TEST_F(Dialogs, TheCoinOfferNamesTheSavedLevelsBonusInTheDevicesLanguage) {
  struct Case {
    std::optional<int> level;  // none: nothing saved
    const char* language;
    const char* text;
  };
  const char* const kUnchanged = "(left as it was)";
  const Case cases[] = {
      {std::nullopt, "English", "Watch an ad for 2000 coin"},
      {0, "English", "Watch an ad for 2000 coin"},
      {5, "English", "Watch an ad for 2000 coin"},
      {6, "English", "Watch an ad for 3000 coin"},
      {10, "English", "Watch an ad for 3000 coin"},
      {11, "English", "Watch an ad for 4000 coin"},
      {13, "English", "Watch an ad for 4000 coin"},
      {14, "English", "Watch an ad for 6000 coin"},
      {20, "English", "Watch an ad for 6000 coin"},
      {5, "ChineseSimplified", "观看广告获得2000金币"},
      {6, "ChineseTraditional", "观看广告获得3000金币"},
      {13, "ChineseSimplified", "观看广告获得4000金币"},
      {14, "ChineseTraditional", "观看广告获得6000金币"},
      {3, "Japanese", "Watch an ad for 2000 coin"},
      {-1, "English", kUnchanged},
      {-1, "ChineseSimplified", kUnchanged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " at level " +
                 (c.level ? std::to_string(*c.level) : "unsaved"));
    engine::Device::set_system_language(c.language);
    fresh_install([&] {
      if (c.level) store().save_int(SaveMark::player_level, *c.level);
    });
    offer().text = kUnchanged;
    EXPECT_FALSE(offer().object().active_in_hierarchy()) << "hidden with its dialog";

    ASSERT_TRUE(click(kCoin.opener));
    EXPECT_EQ(offer().text, c.text);
    EXPECT_TRUE(shown(kCoin)) << "a negative level writes nothing but still opens";
    EXPECT_TRUE(offer().object().active_in_hierarchy());
    EXPECT_EQ(coin_videos(), 0);
    EXPECT_TRUE(errors().empty()) << errors().front();
  }
}

TEST_F(Dialogs, ASavedCancelHintSkipsTheOfferForTheCoinVideo) {
  struct Case {
    std::optional<bool> saved;  // none: nothing saved
    bool skips;
  };
  const Case cases[] = {{std::nullopt, false}, {false, false}, {true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved ? (*c.saved ? "saved true" : "saved false") : "nothing saved");
    fresh_install([&] {
      if (c.saved) store().save_bool(SaveMark::iscanclehint, *c.saved);
    });
    offer().text = "before";

    ASSERT_TRUE(click(kCoin.opener));
    EXPECT_EQ(coin_videos(), c.skips ? 1 : 0);
    play(0.6);
    EXPECT_EQ(shown(kCoin), !c.skips);
    EXPECT_EQ(offer().text == "before", c.skips) << "the offer is written only when shown";
    EXPECT_TRUE(errors().empty()) << errors().front();
  }
}

TEST_F(Dialogs, WatchingFromTheOfferAsksForTheCoinVideoAndClosesIt) {
  fresh_install();
  ASSERT_TRUE(click(kCoin.opener));
  play(0.6);
  ASSERT_TRUE(click("WatchCoinVideo"));
  EXPECT_EQ(coin_videos(), 1);
  play(0.5);
  EXPECT_FALSE(shown(kCoin));
  EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_F(Dialogs, TheRunnersClicksReachTheDialogsAndAnOpenOneTakesEveryTap) {
  fresh_install();
  engine::UiSystem& ui = engine->service<engine::UiSystem>();
  // Beside the box, where a tap would otherwise land on the game.
  const engine::Vec2 beside_box{300.0f, 100.0f};
  EXPECT_EQ(ui.element_at(beside_box), nullptr);
  for (const DialogNames& d : kDialogs) {
    SCOPED_TRACE(d.dialog);
    ui.click(d.opener);
    frames(1);
    EXPECT_TRUE(shown(d));
    play(0.6);
    EXPECT_EQ(ui.element_at(beside_box), &named(d.dialog));
    ui.click(d.closer);
    play(0.6);
    EXPECT_FALSE(shown(d));
  }
  EXPECT_EQ(ui.element_at(beside_box), nullptr);
  EXPECT_TRUE(errors().empty()) << errors().front();
}

}  // namespace
