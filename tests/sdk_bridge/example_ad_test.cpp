// The advertising listener on scene "main": its requests and the flags it asks, the payment of
// coin and weapon videos as the result messages arrive, and its registration across scene loads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>

#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/advertising_port.h"
#include "game/progress/enemy_health.h"
#include "game/progress/health_bar.h"
#include "game/save/save_mark.h"
#include "game/scene/public_object_holder.h"
#include "game/scene/tag.h"
#include "game/weapons/slot_press.h"
#include "sdk_bridge/example_ad.h"
#include "sdk_bridge/simulated_android.h"
#include "sdk_bridge/zib_receive.h"
#include "tests/support/main_scene.h"

namespace {

using ::testing::Contains;
using Call = test_support::RecordingActivity::Call;

// Logged once for a video result whose text is not exactly "1"; the failure test counts it to rule
// out a second report.
const std::string kFailedVideo = "激励视频播放失败";

class ExampleAdTest : public test_support::MainSceneTest {
 public:
  // Kept apart from start() so that ExampleAdRoundTrip can install its simulated Android side
  // before the scene starts.
  void SetUp() override { start(); }
  // Scene "main" after its first frame, with the log and the recorded calls emptied.
  void start() {
    // The scene has to start first: its own start-up calls and log lines are then dropped, so the
    // exact comparisons in the tests see only what the test itself caused.
    MainSceneTest::start();
    activity->clear();
    log.clear();
  }

  static ExampleAd& ad() { return *ExampleAd::examplead; }
  static ZibReceive& bridge() { return *ZibReceive::GetInstance(); }
  static engine::Text& label() { return *PublicObjectHolder::publicObject->doller; }
  // The default of -1 tells a total that was never saved from a saved 0.
  std::int32_t saved_coins() { return store().load_int(SaveMark::totalldoller, -1); }
  void save_level(int level) { store().save_int(SaveMark::player_level, level); }

  // A rewarded video's result message, delivered as the Android side's arrive.
  void video_result(const std::string& msg) {
    // The text goes into the JSON unescaped, so msg must hold no quotes or backslashes. Delivery
    // is by object and method name; the tests run a frame before they look at the effect.
    engine->send_message("ZibReceive", "recieveMessageFromAndroid",
                         R"({"type":7,"msg":")" + msg + "\"}");
  }
  // Slots are told apart by the name of their sprite, so setting the image is enough to make an
  // offer. It is written through slotPress5 and read back by slot5() through slotPressmain; the
  // tests rely on both leading to the same image.
  static void offer(const std::string& weapon) {
    SlotPress::slotPress5->slots_weapons_image5->set_sprite(engine::Sprite::find(weapon));
  }
  static std::string slot(const engine::Ref<engine::Image>& image) {
    return image->sprite()->name();
  }
  static std::string main_slot() {
    return slot(SlotPress::slotPressmain->mains_slots_weapons_image);
  }
  static std::string slot4() { return slot(SlotPress::slotPressmain->slots_weapons_image4); }
  static std::string slot5() { return slot(SlotPress::slotPressmain->slots_weapons_image5); }
};

// The second field is true for a flag query and false for a request; a query carries neither code
// nor text.
Call flag(const char* name) {
  return {name, true, 0, ""};
}
Call request(std::int32_t code) {
  return {"ReciveMessageFromTandril", false, code, ""};
}

TEST_F(ExampleAdTest, ACoinVideoPaysTheBonusOfTheSavedLevelsBand) {
  struct Case {
    int level;
    int bonus;
  };
  // Levels on both sides of each change: 5 pays 2000 and 6 pays 3000, 10 pays 3000 and 11 pays
  // 4000, 13 pays 4000 and 14 pays 6000. Level -1 lies below the bands and pays nothing.
  const Case cases[] = {{0, 2000},  {5, 2000},  {6, 3000},  {10, 3000}, {11, 4000},
                        {13, 4000}, {14, 6000}, {19, 6000}, {-1, 0}};
  for (const Case& c : cases) {
    save_level(c.level);
    // The saved total differs from the label on purpose. The payment adds to the label, so level 0
    // must save 1000 + 2000 = 3000, not 777 + 2000 = 2777.
    store().save_int(SaveMark::totalldoller, 777);
    label().text = "1000";
    // Set by hand in place of the coin video's callback, so that this test covers the payment
    // alone.
    ad().isfor_coin = true;
    video_result("1");
    frames(1);
    EXPECT_EQ(label().text, std::to_string(1000 + c.bonus)) << "level " << c.level;
    // A bonus of 0 also skips the save, so the 777 stays although the label reads 1000. The flag
    // is cleared even then.
    EXPECT_EQ(saved_coins(), c.bonus ? 1000 + c.bonus : 777) << "level " << c.level;
    EXPECT_FALSE(ad().isfor_coin) << "level " << c.level;
  }
  // gtest evaluates the streamed text only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(errors().empty()) << errors().front();
}

// The whole road through the simulated Android side: the request, then 1 s later the bridge's
// result (which marks the coin video) and the message that pays it.
class ExampleAdRoundTrip : public ExampleAdTest {
 public:
  void SetUp() override {
    // Installed before the scene starts, so that requests made during start-up already find the
    // simulated side.
    sim.install(*engine);
    start();
  }
  std::ostringstream android_log;
  // Declared after android_log because it keeps a pointer to it: members are built in this order
  // and destroyed in reverse, so the stream outlives its user.
  SimulatedAndroid sim{&android_log};
};

TEST_F(ExampleAdRoundTrip, ACoinVideoFromRequestToPaymentAndTheNextAutosaveKeepsIt) {
  save_level(3);
  label().text = "1500";
  // start() empties the recorded calls and the log but not this stream, which may still hold what
  // start-up wrote.
  android_log.str("");

  ad().ShowReward_ForCoin();
  // A ready flag is asked twice before the request goes out. The request alone does not mark the
  // coin video; that waits for the callback.
  EXPECT_EQ(android_log.str(), "flag getVideoFlag true\nflag getVideoFlag true\nrequest 5\n");
  EXPECT_FALSE(ad().isfor_coin);
  // At 0.9 s the answer, due after 1 s, is still out. The next 0.2 s carry the clock past it, and
  // level 3 pays 1500 + 2000 = 3500.
  play(0.9);
  EXPECT_EQ(label().text, "1500");
  play(0.2);
  EXPECT_EQ(label().text, "3500");
  EXPECT_EQ(saved_coins(), 3500);
  EXPECT_FALSE(ad().isfor_coin);
  EXPECT_THAT(debug_lines(), Contains("清除成功")) << "the bridge's result ran the callback";
  // Time for the autosave to write its own total. It must still be 3500: neither the old amount
  // put back nor the bonus paid again.
  play(5.0);
  EXPECT_EQ(saved_coins(), 3500);
  EXPECT_EQ(label().text, "3500");
  EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_F(ExampleAdTest, AFailedVideoPaysNothingAndKeepsTheFlagAndTheCallback) {
  // With a real weapon on offer, a wrong hand-over would show in the main slot, which holds the
  // hammer.
  offer(TAG::M1A1);
  // Success is an exact match with "1": texts that merely contain it, such as "11" or " 1", count
  // as failures too.
  for (const char* msg : {"", "0", "true", "11", " 1"}) {
    for (bool coin : {false, true}) {
      // Registers a callback, so there is one to lose. The mark is set by hand afterwards, to try
      // the failure as both kinds of video.
      ad().ShowReward_ForCoin();
      ad().isfor_coin = coin;
      label().text = "1000";
      log.clear();
      video_result(msg);
      // Longer than the 0.1 s a weapon hand-over takes, so a delayed one would be caught as well.
      play(0.2);
      const std::vector<std::string> lines = debug_lines();
      EXPECT_EQ(std::count(lines.begin(), lines.end(), kFailedVideo), 1) << "msg " << msg;
      EXPECT_EQ(label().text, "1000") << "msg " << msg;
      EXPECT_EQ(ad().isfor_coin, coin) << "msg " << msg;
      // Only a success uses up the callback; after a failure it stays registered.
      EXPECT_FALSE(bridge().adResult.empty()) << "msg " << msg;
      EXPECT_EQ(main_slot(), TAG::HAMMER) << "msg " << msg;
    }
  }
}

TEST_F(ExampleAdTest, AWeaponVideoHandsTheRewardOverATenthOfASecondLater) {
  offer(TAG::M1A1);
  label().text = "1000";
  ad().ShowReward();
  EXPECT_EQ(activity->calls(),
            (std::vector<Call>{flag("getVideoFlag"), flag("getVideoFlag"), request(5)}));
  log.clear();
  // Only the message is sent, not the bridge's result by name, so the listener has to run the
  // registered callback itself.
  video_result("1");
  frames(1, 0.02);
  EXPECT_THAT(debug_lines(), Contains("清除成功")) << "the listener ran the bridge's result";
  EXPECT_TRUE(bridge().adResult.empty());
  EXPECT_EQ(main_slot(), TAG::HAMMER) << "not at once";
  // The wait begins in the frame that handles the message. Four frames of 0.02 s make 0.08 s,
  // still too early; the fifth completes 0.10 s and the weapon moves.
  frames(4, 0.02);
  EXPECT_EQ(main_slot(), TAG::HAMMER);
  frames(1, 0.02);
  EXPECT_EQ(main_slot(), TAG::M1A1);
  // The weapon that was in the main slot moves to slot 4, and ALPHA is the sprite of the emptied
  // slot 5.
  EXPECT_EQ(slot4(), TAG::HAMMER);
  EXPECT_EQ(slot5(), TAG::ALPHA);
  EXPECT_EQ(label().text, "1000");
  EXPECT_FALSE(ad().isfor_coin);
  EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_F(ExampleAdTest, TwoMessagesHandOverTwiceAndTheSecondFindsSlotFiveEmpty) {
  offer(TAG::GATLING);
  video_result("1");
  video_result("1");
  // Each message starts its own 0.1 s wait, so both have run out by now. The first empties slot 5,
  // and the second must then leave the slots as they are.
  play(0.15);
  EXPECT_EQ(main_slot(), TAG::GATLING);
  EXPECT_EQ(slot4(), TAG::HAMMER) << "a second full hand-over would have moved the gatling here";
  EXPECT_EQ(slot5(), TAG::ALPHA);
  EXPECT_EQ(store().load_int(SaveMark::bullet, -1), 350);
  EXPECT_TRUE(errors().empty()) << errors().front();
}

// A video as the Android side reports a success: the bridge's result by name first, or, when
// `result_first` is false, only the message. Each video pays its own kind either way, and so does
// the next video of the other kind.
struct VideoOrder {
  // Becomes part of the test's name, so it has to be unique and made of letters, digits or
  // underscores.
  const char* name;
  bool coin_first;
  bool result_first;
};

class ExampleAdOrderTest : public ExampleAdTest, public ::testing::WithParamInterface<VideoOrder> {
 public:
  void watch(bool coin) {
    // Each request registers its own callback with the bridge, and that callback decides which
    // kind the following success pays.
    coin ? ad().ShowReward_ForCoin() : ad().ShowReward();
    // Runs the callback ahead of the message. Without this step the listener must run it before it
    // chooses between coins and weapon, or a coin video would pay as a weapon.
    if (GetParam().result_first) engine->send_message("ZibReceive", "result");
    video_result("1");
    play(0.15);
  }
  // What the video of that kind has paid on top of the other one.
  void expect_paid(bool coin, bool other_paid) {
    // The checks are cumulative: after the second video both rewards must be there, whichever came
    // first.
    const bool coins_paid = coin || other_paid;
    const bool weapon_paid = !coin || other_paid;
    EXPECT_EQ(label().text, coins_paid ? "3000" : "1000");
    // Level 3 adds 2000 to the label's 1000. The saved total remains 777 until a coin video writes
    // it; a weapon video does not touch it.
    EXPECT_EQ(saved_coins(), coins_paid ? 3000 : 777);
    EXPECT_EQ(main_slot(), weapon_paid ? TAG::M1A1 : TAG::HAMMER);
    EXPECT_EQ(slot5(), weapon_paid ? TAG::ALPHA : TAG::M1A1);
    EXPECT_FALSE(ad().isfor_coin);
    EXPECT_TRUE(bridge().adResult.empty());
  }
};

TEST_P(ExampleAdOrderTest, EachVideoPaysItsOwnKindAndTheNextOfTheOtherKindToo) {
  const bool coin = GetParam().coin_first;
  save_level(3);
  store().save_int(SaveMark::totalldoller, 777);
  label().text = "1000";
  offer(TAG::M1A1);
  watch(coin);
  {
    SCOPED_TRACE("the first video");
    expect_paid(coin, false);
  }
  // A coin mark left over from the first video would make a weapon video pay coins here.
  watch(!coin);
  {
    SCOPED_TRACE("the next video, of the other kind");
    expect_paid(!coin, true);
  }
  EXPECT_TRUE(errors().empty()) << errors().front();
}

INSTANTIATE_TEST_SUITE_P(Orders, ExampleAdOrderTest,
                         ::testing::Values(VideoOrder{"CoinWithResultFirst", true, true},
                                           VideoOrder{"CoinMessageOnly", true, false},
                                           VideoOrder{"WeaponWithResultFirst", false, true},
                                           VideoOrder{"WeaponMessageOnly", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExampleAdTest, EachRequestAsksItsFlagAnewAndSendsOnlyWhenReady) {
  using Op = void (ExampleAd::*)();
  struct Case {
    const char* name;
    Op op;
    const char* flag_name;
    bool ready;
    bool coin_before;
    std::vector<Call> calls;
    const char* line;  // "" for none
    // Only a refused ShowReward_ForCoin clears the mark. ShowReward leaves it alone whether or not
    // the video is ready.
    bool coin_after;
  };
  const Case cases[] = {
      {"Showinter",
       &ExampleAd::Showinter,
       "getIntersFlag",
       true,
       false,
       {flag("getIntersFlag"), flag("getIntersFlag"), request(3)},
       "",
       false},
      {"Showinter",
       &ExampleAd::Showinter,
       "getIntersFlag",
       false,
       false,
       {flag("getIntersFlag")},
       "获取插屏失败",
       false},
      {"ShowReward",
       &ExampleAd::ShowReward,
       "getVideoFlag",
       true,
       true,
       {flag("getVideoFlag"), flag("getVideoFlag"), request(5)},
       "",
       true},
      {"ShowReward",
       &ExampleAd::ShowReward,
       "getVideoFlag",
       false,
       true,
       {flag("getVideoFlag")},
       "获取激励失败",
       true},
      {"ShowReward_ForCoin",
       &ExampleAd::ShowReward_ForCoin,
       "getVideoFlag",
       true,
       true,
       {flag("getVideoFlag"), flag("getVideoFlag"), request(5)},
       "",
       true},
      {"ShowReward_ForCoin",
       &ExampleAd::ShowReward_ForCoin,
       "getVideoFlag",
       false,
       true,
       {flag("getVideoFlag")},
       "获取激励失败",
       false},
  };
  for (const Case& c : cases) {
    // Readiness changes between passes on the same listener, so an answer remembered from an
    // earlier request would fail here.
    activity->set_flag(c.flag_name, c.ready);
    activity->clear();
    log.clear();
    ad().isfor_coin = c.coin_before;
    (ad().*c.op)();
    EXPECT_EQ(activity->calls(), c.calls) << c.name << " ready " << c.ready;
    // A request that goes out logs nothing and a refused one logs a single line; *c.line is the
    // terminating zero for "", which selects the empty list.
    EXPECT_EQ(debug_lines(),
              *c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{})
        << c.name << " ready " << c.ready;
    EXPECT_EQ(ad().isfor_coin, c.coin_after) << c.name << " ready " << c.ready;
  }
}

// The weapon video's callback does nothing and the coin video's marks the listener; the bridge
// runs whichever the last request registered.
TEST_F(ExampleAdTest, OnlyTheCoinVideosCallbackMarksACoinVideo) {
  ad().ShowReward_ForCoin();
  ad().ShowReward();
  // Called directly, with no result message after it, so nothing is paid and the mark can still be
  // read.
  bridge().result();
  EXPECT_FALSE(ad().isfor_coin);
  ad().ShowReward_ForCoin();
  bridge().result();
  EXPECT_TRUE(ad().isfor_coin);
}

TEST_F(ExampleAdTest, ACoinLabelThatDoesNotParseEndsThePaymentBeforeAnythingIsWritten) {
  store().save_int(SaveMark::totalldoller, 777);
  // Starts with digits, yet the label has to parse as a whole; 12 must not be taken as the amount.
  label().text = "12a";
  ad().isfor_coin = true;
  video_result("1");
  frames(1);
  EXPECT_EQ(label().text, "12a");
  EXPECT_EQ(saved_coins(), 777);
  // The error ends the payment before the step that clears the mark.
  EXPECT_TRUE(ad().isfor_coin);
  EXPECT_EQ(errors().size(), 1u);
}

// The game asks through its own port, which the listener serves from its creation; with the
// listener gone each request ends its operation with the missing-reference error, as an empty
// reference would, and nothing reaches the Android side.
TEST_F(ExampleAdTest, TheGamesThreeRequestsGoThroughThePortAndEndWithoutAListener) {
  struct Case {
    const char* name;
    std::function<void()> ask;  // the game's own way to the request
    std::int32_t code;
  };
  // A failed ASSERT inside a lambda leaves only the lambda, so the case goes on to its own checks.
  const auto click = [this](const char* name) {
    ASSERT_TRUE(engine->find(name)->get_component<engine::Button>()->click());
    frames(1);
  };
  // The steps are stored and run twice, first with the listener and then without it, so each one
  // sets up its own conditions again.
  const Case cases[] = {
      {"slot 5's offer",
       [&] {
         offer(TAG::M1A1);
         click("slot_bt5");
       },
       5},
      {"the coin offer without its hint",
       [&] {
         store().save_bool(SaveMark::iscanclehint, true);
         click("OpenCoinDialog");
       },
       5},
      {"the level-up to level 2",
       [&] {
         // The saved experience and the full bar together bring on the level-up in the next frame,
         // and the level-up asks for the interstitial.
         store().save_int(SaveMark::totallexp, 250);
         // A full bar, whatever level it shows.
         EnemyHealth::enemyhealth->Health =
             static_cast<std::int32_t>(HealthBar::healthbar->defaultHealth);
         frames(1);
       },
       3},
  };
  EXPECT_EQ(&AdvertisingPort::listener(), static_cast<AdvertisingPort*>(&ad()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    activity->clear();
    log.clear();
    c.ask();
    // Contains, not an exact list, because the flag queries are recorded ahead of the request.
    EXPECT_THAT(activity->calls(), Contains(request(c.code)));
    EXPECT_TRUE(errors().empty()) << errors().front();
  }

  engine->destroy(&ad().object());
  // The frame lets the destruction take effect before the port is asked for its listener.
  frames(1);
  EXPECT_THROW(AdvertisingPort::listener(), engine::MissingReference);
  // The first round has already raised the level; going back to 0 makes the level-up happen again.
  store().save_int(SaveMark::player_level, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    activity->clear();
    log.clear();
    c.ask();
    EXPECT_TRUE(activity->calls().empty());
    // ASSERT rather than EXPECT, because the next line calls front() and needs at least one error.
    ASSERT_FALSE(errors().empty());
    EXPECT_THAT(errors().front(), ::testing::HasSubstr("missing reference"));
  }
  EXPECT_EQ(store().load_int(SaveMark::player_level, -1), 0)
      << "the level-up ends before it saves, as it did without a listener";
}

TEST_F(ExampleAdTest, TheListenerRegistersSurvivesSceneLoadsAndANewerOneTakesOver) {
  // A copy of the reference, not an alias: the static moves on to the new scene's listener while
  // this one still follows the old.
  const engine::Ref<ExampleAd> first = ExampleAd::examplead;
  EXPECT_EQ(bridge().adListener.get(), first.get());
  engine->load_scene_async("main");
  frames(1);
  ASSERT_TRUE(first) << "the first one survived the load";
  const engine::Ref<ExampleAd> second = ExampleAd::examplead;
  ASSERT_NE(second.get(), first.get()) << "the new scene's listener published itself at creation";
  // The port and the bridge switch at different moments: the port at the new listener's creation,
  // the bridge only in that listener's first frame.
  EXPECT_EQ(&AdvertisingPort::listener(), static_cast<AdvertisingPort*>(second.get()));
  EXPECT_EQ(bridge().adListener.get(), first.get()) << "and registers before its first frame";
  frames(1);
  EXPECT_EQ(bridge().adListener.get(), second.get());
  EXPECT_TRUE(first);

  // The message reaches the newer one only.
  first->isfor_coin = true;
  // Both are marked, so the mark that gets cleared shows which listener took the message.
  second->isfor_coin = true;
  label().text = "0";
  video_result("1");
  frames(1);
  // One payment on a label of 0; had both listeners paid, it would read 4000.
  EXPECT_EQ(label().text, "2000");
  EXPECT_FALSE(second->isfor_coin);
  EXPECT_TRUE(first->isfor_coin);
}

}  // namespace
