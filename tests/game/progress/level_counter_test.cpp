// The level counter in scene "main": the rebuild of the experience bar from the saved total, the
// level-up when the bar is full (the saved level, the interstitials before or after saving, the
// relabel, the slot bar's level-up step, the ability unlock) and what a restart shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/android/android.h"
#include "engine/render/sprite.h"
#include "engine/save/save_game.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/progress/enemy_health.h"
#include "game/progress/health_bar.h"
#include "game/save/save_mark.h"
#include "game/save/saveinfo.h"
#include "game/scene/public_object_holder.h"
#include "game/scene/tag.h"
#include "game/weapons/ablity_manager.h"
#include "game/weapons/generate_weapons.h"
#include "game/weapons/slot_press.h"
#include "scenes/main/main_scene.h"
#include "scenes/scenes.h"
#include "tests/support/game_fixture.h"
#include "tests/support/recording_activity.h"

namespace level_counter_test {
namespace {

using Labels = std::array<std::string, 2>;

// The level table's defaults: M(2) to M(20), then the spans of levels 1 to 20.
constexpr std::array<std::int32_t, 19> kMinimum = {
    200,   500,   1000,  1800,  3000,  4500,   6500,   8900,   11900, 16400,
    22400, 30900, 44400, 62400, 85400, 112400, 145400, 181400, 221400};
constexpr std::array<std::int32_t, 20> kSpan = {200,   300,   500,   800,   1200,  1500,  2000,
                                                2400,  3000,  4500,  6000,  8500,  13500, 18000,
                                                23000, 27000, 33000, 36000, 40000, 45000};
std::int32_t minimum(int level) {
  return kMinimum[static_cast<std::size_t>(level - 2)];
}
float span(int level) {
  return static_cast<float>(kSpan[static_cast<std::size_t>(level - 1)]);
}
Labels labels_of(int level) {
  return {"LVL " + std::to_string(level), "LVL " + std::to_string(level + 1)};
}

// An Android side that also notes the level saved at the moment of each interstitial request,
// which tells a request made before the save from one made after it.
class AdSide : public test_support::RecordingActivity {
 public:
  void call(std::string_view method, std::int32_t value, const std::string& text) override {
    if (method == "ReciveMessageFromTandril" && value == 3) {
      levels_at_interstitial.push_back(engine::SaveGame::load(SaveMark::player_level, 0));
    }
    RecordingActivity::call(method, value, text);
  }
  std::vector<std::int32_t> levels_at_interstitial;
};

// What the first update sees, after every start and the bar's own update but before the level
// counter's check: the rebuild's result, before a full bar levels up.
struct FirstLookSeen {
  std::int32_t health = -1;
  float maximum = -1;
  Labels labels;
  bool ability_usable = false;
};

bool ability_usable() {
  return Ablity_Manager::ablity_Manager->object().get_component<engine::Button>()->interactable;
}

class FirstLook : public engine::Component {
  ENGINE_COMPONENT(FirstLook)
  static constexpr int execution_order = -50;
  static FirstLookSeen seen;
  void update() override {
    if (done_) return;
    done_ = true;
    const HealthBar& bar = *HealthBar::healthbar;
    seen = {EnemyHealth::enemyhealth->Health,
            bar.defaultHealth,
            {bar.levelLeftText->text, bar.levelRightText->text},
            ability_usable()};
  }

 private:
  bool done_ = false;
};
FirstLookSeen FirstLook::seen;

const engine::TypeInfo& FirstLook::static_type() {
  static const engine::TypeInfo info = engine::TypeBuilder<FirstLook>("FirstLook").build();
  return info;
}

class LevelCounter : public test_support::GameTest {
 public:
  void SetUp() override { scenes::register_all(); }

  // Starts scene "main" on what the save holds and plays its first frame. `tweak` changes the
  // scene data before any hook runs.
  void start(std::function<void(PublicObjectHolder&)> tweak = {}) {
    ads = std::make_shared<AdSide>();
    for (const char* flag :
         {"getVideoFlag", "getIntersFlag", "getBigNativeFlag", "isSupportExit"}) {
      ads->set_flag(flag, true);
    }
    activity = ads;
    engine::android::set_current_activity(ads);
    log.clear();
    if (tweak) {
      load_scene([tweak] {
        scenes::build_main_scene();
        tweak(*engine::find("GameManager")->get_component<PublicObjectHolder>());
      });
    } else {
      engine->load_scene("main");
    }
    frames(1);
  }
  void start_with_first_look() {
    FirstLook::seen = {};
    start([](PublicObjectHolder&) {
      engine::Object::create("FirstLook")->add_component<FirstLook>();
    });
  }
  void save_total(std::int32_t total) { store().save_int(SaveMark::totallexp, total); }
  void save_level(std::int32_t level) { store().save_int(SaveMark::player_level, level); }

  // A scoring hit as hit scoring makes it: the counter and the pending experience, then a frame.
  void hit(std::int32_t amount) {
    EnemyHealth::enemyhealth->GetDamage(amount);
    Saveinfo::saveinfo->save_temp_exp(amount);
    frames(1);
  }

  static EnemyHealth& counter() { return *EnemyHealth::enemyhealth; }
  static HealthBar& bar() { return *HealthBar::healthbar; }
  static Labels labels() { return {bar().levelLeftText->text, bar().levelRightText->text}; }
  std::optional<std::int32_t> saved_level() {
    if (!store().has_key(SaveMark::player_level)) return std::nullopt;
    return store().load_int(SaveMark::player_level, 0);
  }
  std::int32_t saved_total() { return store().load_int(SaveMark::totallexp, 0); }
  static std::string slot_shown(const engine::Ref<engine::Image>& image) {
    return image->sprite()->name();
  }
  // Whether the debug log holds these lines one after the other.
  bool logged_in_a_row(const std::vector<std::string>& lines) const {
    const auto all = debug_lines();
    return std::search(all.begin(), all.end(), lines.begin(), lines.end()) != all.end();
  }
  std::size_t times_logged_in_a_row(const std::vector<std::string>& lines) const {
    const auto all = debug_lines();
    std::size_t n = 0;
    for (auto it = all.begin();
         (it = std::search(it, all.end(), lines.begin(), lines.end())) != all.end(); ++it) {
      ++n;
    }
    return n;
  }

  std::shared_ptr<AdSide> ads;
};

// ---- the rebuild before the first frame ----

struct RebuildCase {
  const char* name;
  std::optional<std::int32_t> total;  // none: a new game
  std::optional<std::int32_t> level;  // the saved level, which the rebuild does not consult
  std::int32_t health;
  float maximum;
  int shown_level;
  bool ability_usable;
  bool full;  // the first frame then levels up
};

void PrintTo(const RebuildCase& c, std::ostream* os) {
  *os << c.name;
}

class Rebuild : public LevelCounter, public ::testing::WithParamInterface<RebuildCase> {};

TEST_P(Rebuild, TheSavedTotalPicksTheBandAndTheBarsValue) {
  const RebuildCase& c = GetParam();
  if (c.total) save_total(*c.total);
  if (c.level) save_level(*c.level);
  start_with_first_look();

  const FirstLookSeen& seen = FirstLook::seen;
  EXPECT_EQ(seen.health, c.health);
  EXPECT_EQ(seen.maximum, c.maximum);
  EXPECT_EQ(seen.labels, labels_of(c.shown_level));
  EXPECT_EQ(seen.ability_usable, c.ability_usable);
  EXPECT_TRUE(logged_in_a_row({"total exp:" + std::to_string(c.total.value_or(0))}));
  if (!c.full) {
    EXPECT_EQ(saved_level(), c.level) << "the rebuild saves nothing";
    EXPECT_TRUE(ads->levels_at_interstitial.empty());
  }
  EXPECT_TRUE(errors().empty()) << errors().front();
}

INSTANTIATE_TEST_SUITE_P(
    ByTotal, Rebuild,
    ::testing::Values(RebuildCase{"new game", std::nullopt, std::nullopt, 0, 200, 1, false, false},
                      RebuildCase{"inside level 1", 150, std::nullopt, 150, 200, 1, false, false},
                      // A total exactly at a minimum shows the band below it, full.
                      RebuildCase{"at M(2)", 200, std::nullopt, 200, 200, 1, false, true},
                      RebuildCase{"just past M(2)", 201, 2, 1, 300, 2, false, false},
                      RebuildCase{"at M(5)", 1800, 5, 800, 800, 4, false, true},
                      RebuildCase{"at M(6)", 3000, 6, 1200, 1200, 5, false, true},
                      RebuildCase{"just past M(6)", 3001, 6, 1, 1500, 6, true, false},
                      RebuildCase{"level 20", 221401, 20, 1, 45000, 20, true, false},
                      // More than a span above M(20): the bar raises its maximum to the value.
                      RebuildCase{"far past level 20", 300000, 20, 78600, 78600, 20, true, true},
                      // An older save: the bar and the unlock follow the total.
                      RebuildCase{"level and total disagree", 250, 10, 50, 300, 2, false, false}));

// ---- a full bar at start: the level-up of every band ----

class FullBarAtStart : public LevelCounter, public ::testing::WithParamInterface<int> {};

TEST_P(FullBarAtStart, SavesTheLevelAgainWithItsInterstitialAndRelabels) {
  const int n = GetParam();
  const std::int32_t total = minimum(n);
  save_total(total);
  if (n > 2) save_level(n - 1);
  start();

  EXPECT_EQ(saved_level(), n);
  EXPECT_EQ(saved_total(), total);
  std::vector<std::int32_t> expected_requests;
  if (n == 2 || n == 5 || n == 9 || n == 13 || n == 17) expected_requests = {n == 2 ? 0 : n - 1};
  if (n == 19) expected_requests = {19};
  EXPECT_EQ(ads->levels_at_interstitial, expected_requests)
      << "the level saved when the interstitial was asked for";
  EXPECT_EQ(counter().Health, 0);
  EXPECT_EQ(bar().defaultHealth, span(n));
  EXPECT_EQ(labels(), labels_of(n));
  // From band 6 on the rebuild unlocks; at 6 the level-up does.
  EXPECT_EQ(ability_usable(), n >= 6);
  const std::string t = std::to_string(total);
  EXPECT_TRUE(logged_in_a_row({t, t, std::to_string(n)}));
  EXPECT_TRUE(errors().empty()) << errors().front();
}

INSTANTIATE_TEST_SUITE_P(Levels, FullBarAtStart, ::testing::Range(2, 21));

// ---- level-ups in play ----

TEST_F(LevelCounter, TheFirstFullBarAsksForTheInterstitialAndSavesLevelTwo) {
  start();
  hit(199);
  EXPECT_EQ(counter().Health, 199);
  EXPECT_FALSE(saved_level());
  EXPECT_FALSE(store().has_key(SaveMark::totallexp)) << "nothing is committed before the bar fills";
  ASSERT_EQ(slot_shown(SlotPress::slotPressmain->slots_weapons_image2), TAG::ALPHA);
  ads->clear();

  hit(1);
  const std::vector<test_support::RecordingActivity::Call> expected = {
      {"getIntersFlag", true, 0, {}},
      {"getIntersFlag", true, 0, {}},
      {"ReciveMessageFromTandril", false, 3, ""}};
  EXPECT_EQ(ads->calls(), expected);
  EXPECT_EQ(ads->levels_at_interstitial, std::vector<std::int32_t>{0});
  EXPECT_EQ(saved_level(), 2);
  EXPECT_EQ(saved_total(), 200);
  EXPECT_EQ(counter().Health, 0);
  EXPECT_EQ(bar().defaultHealth, 300.0f);
  EXPECT_EQ(labels(), labels_of(2));
  EXPECT_TRUE(logged_in_a_row({"200", "200", "2"}));
  // The slot bar's level-up step for level 2 reloads slot 2, which then shows the crowbar.
  EXPECT_EQ(slot_shown(SlotPress::slotPressmain->slots_weapons_image2), TAG::CROWBAR);
  EXPECT_FALSE(ability_usable());
  EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_F(LevelCounter, SurplusIsDroppedFromTheNewBarAndComesBackAfterARestart) {
  start();
  hit(200);
  hit(330);  // 330 of 300
  EXPECT_EQ(saved_total(), 530);
  EXPECT_EQ(saved_level(), 3);
  EXPECT_EQ(counter().Health, 0);
  EXPECT_EQ(bar().defaultHealth, 500.0f);
  EXPECT_EQ(labels(), labels_of(3));
  EXPECT_EQ(ads->levels_at_interstitial.size(), 1u) << "level 3 has no interstitial";

  restart();
  start();
  EXPECT_EQ(counter().Health, 30);
  EXPECT_EQ(bar().defaultHealth, 500.0f);
  EXPECT_EQ(labels(), labels_of(3));
  EXPECT_EQ(saved_level(), 3);
  EXPECT_TRUE(ads->levels_at_interstitial.empty());
  EXPECT_TRUE(errors().empty()) << errors().front();
}

// The main slot, slot 2 and slot 3, by weapon name.
using HeldSlots = std::array<std::string, 3>;
const HeldSlots kStarting = {TAG::HAMMER, TAG::CROWBAR, TAG::VASE};

struct JumpCase {
  const char* name;
  std::int32_t total;
  std::int32_t level;
  std::int32_t hit;
  std::int32_t saved;
  std::size_t interstitials;
  bool ability_usable;
  HeldSlots held;  // from the starting hammer, crowbar and vase
};

void PrintTo(const JumpCase& c, std::ostream* os) {
  *os << c.name;
}

class Jump : public LevelCounter, public ::testing::WithParamInterface<JumpCase> {
 public:
  static HeldSlots held() {
    const SlotPress& bar = *SlotPress::slotPressmain;
    return {slot_shown(bar.mains_slots_weapons_image), slot_shown(bar.slots_weapons_image2),
            slot_shown(bar.slots_weapons_image3)};
  }
  HeldSlots saved_held() {
    HeldSlots out;
    const std::string* keys[] = {&SaveMark::main_slots, &SaveMark::slots2, &SaveMark::slots3};
    for (std::size_t i = 0; i < out.size(); ++i) {
      out[i] = store().has_key(*keys[i]) ? store().load_sprite(*keys[i], nullptr)->name() : "";
    }
    return out;
  }
};

// One frame across several bands saves only the highest and asks only for its interstitial; the
// levels jumped over still unlock the ability and upgrade the held props, in ascending order.
TEST_P(Jump, OnlyTheBandReachedIsSavedButNoUpgradeIsSkipped) {
  const JumpCase& c = GetParam();
  save_total(c.total);
  save_level(c.level);
  start();
  ASSERT_EQ(ability_usable(), c.total > minimum(6)) << "the rebuild unlocks from band 6 on";
  ASSERT_EQ(held(), kStarting);
  hit(c.hit);
  EXPECT_EQ(saved_level(), c.saved);
  EXPECT_EQ(labels(), labels_of(c.saved));
  EXPECT_EQ(counter().Health, 0);
  EXPECT_EQ(ads->levels_at_interstitial.size(), c.interstitials);
  EXPECT_EQ(ability_usable(), c.ability_usable);
  EXPECT_EQ(held(), c.held);
  // An upgrade saves the slots it changes; the others keep their keys unsaved.
  HeldSlots saved;
  for (std::size_t i = 0; i < saved.size(); ++i) {
    saved[i] = c.held[i] != kStarting[i] ? c.held[i] : "";
  }
  EXPECT_EQ(saved_held(), saved);
  EXPECT_TRUE(errors().empty()) << errors().front();
}

const HeldSlots kMelon = {TAG::MELON, TAG::CROWBAR, TAG::VASE};
INSTANTIATE_TEST_SUITE_P(
    Bands, Jump,
    ::testing::Values(
        JumpCase{"5 to 6 unlocks", 1900, 5, 1200, 6, 0, true, kStarting},
        JumpCase{"5 to 7 unlocks too", 1900, 5, 2700, 7, 0, true, kMelon},
        JumpCase{"4 to 6 skips level 5's interstitial", 1100, 4, 2000, 6, 0, true, kStarting},
        JumpCase{"4 to 5 asks for it", 1100, 4, 700, 5, 1, false, kStarting},
        JumpCase{"6 to 8 upgrades at 7 on the way", 4400, 6, 2100, 8, 0, true, kMelon},
        // The hammer becomes a melon at 7 and that melon a wooden barrel at 15.
        JumpCase{"6 to 18 passes every upgrade",
                 4400,
                 6,
                 141000,
                 18,
                 0,
                 true,
                 {TAG::WOODENBARREL, TAG::TV, TAG::LIQUOR}},
        // An older save whose level lags its total: 8 is reached from the saved 6.
        JumpCase{"a save lagging at 6 reaches 8", 6490, 6, 10, 8, 0, true, kMelon}));

// What a player sees: the hammer thrown at the car from an older save that lags at level 6.
TEST_F(LevelCounter, OneHammerHitFromASaveLaggingAtSixSavesEightAndShowsTheMelon) {
  save_level(6);
  save_total(6490);
  store().save_sprite(SaveMark::main_slots, engine::Sprite::add(TAG::HAMMER));
  start();
  ASSERT_EQ(bar().levelLeftText->text, "LVL 7");
  tap_centre();
  play(1.5);

  EXPECT_EQ(saved_level(), 8);
  EXPECT_EQ(saved_total(), 6520) << "one hammer hit of 30";
  EXPECT_EQ(labels(), labels_of(8));
  const SlotPress& slots = *SlotPress::slotPressmain;
  EXPECT_EQ(slot_shown(slots.mains_slots_weapons_image), TAG::MELON);
  EXPECT_EQ(store().load_sprite(SaveMark::main_slots, nullptr)->name(), TAG::MELON);
  EXPECT_EQ(GenerateWeapons::generateWeapons->props->tag(), TAG::MELON);
  EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_F(LevelCounter, LevelTwentyHasNoInterstitialAndEveryLaterFullBarSavesItAgain) {
  save_total(minimum(20) - 100);
  save_level(19);
  start();
  ASSERT_EQ(counter().Health, 39900);
  hit(100);
  EXPECT_EQ(saved_level(), 20);
  EXPECT_TRUE(ads->levels_at_interstitial.empty());
  EXPECT_EQ(counter().Health, 0);
  EXPECT_EQ(bar().defaultHealth, 45000.0f);
  EXPECT_EQ(labels(), labels_of(20));

  // The slot bar's level-up step runs again too: it reloads slot 3.
  SlotPress::slotPressmain->slots_weapons_image3->set_sprite(
      PublicObjectHolder::publicObject->sprite_aplha.get());
  hit(45000);
  EXPECT_TRUE(logged_in_a_row({"266400", "266400", "20"}));
  EXPECT_EQ(saved_level(), 20);
  EXPECT_EQ(counter().Health, 0);
  EXPECT_EQ(labels(), labels_of(20));
  EXPECT_EQ(slot_shown(SlotPress::slotPressmain->slots_weapons_image3), TAG::VASE);
  EXPECT_TRUE(ads->levels_at_interstitial.empty());
  EXPECT_TRUE(errors().empty()) << errors().front();
}

// A scene whose first span is shorter than M(2): the bar fills before any band holds the total.
TEST_F(LevelCounter, AFullBarBelowTheFirstBandSavesNothingAndChecksAgainEveryFrame) {
  start([](PublicObjectHolder& h) { h.level1exp = 100; });
  ASSERT_EQ(bar().defaultHealth, 100.0f);
  hit(100);
  frames(1);
  EXPECT_FALSE(saved_level());
  EXPECT_EQ(saved_total(), 100);
  EXPECT_EQ(counter().Health, 100) << "the bar is neither emptied";
  EXPECT_EQ(labels(), labels_of(1)) << "nor relabelled";
  EXPECT_EQ(times_logged_in_a_row({"100", "100", "0"}), 2u);

  hit(100);
  EXPECT_EQ(saved_level(), 2);
  EXPECT_EQ(counter().Health, 0);
  EXPECT_EQ(labels(), labels_of(2));
  EXPECT_TRUE(errors().empty()) << errors().front();
}

}  // namespace
}  // namespace level_counter_test
