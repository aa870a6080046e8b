// The reward weapon in scene "main": the hand-over from slot 5 into the main slot with its
// ammunition, the repeating save of what is left, and the restore when play begins after a
// restart, with the ability buttons that were bought.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "game/progress/enemy_health.h"
#include "game/progress/health_bar.h"
#include "game/save/save_mark.h"
#include "game/scene/public_object_holder.h"
#include "game/scene/tag.h"
#include "game/weapons/ability.h"
#include "game/weapons/generate_weapons.h"
#include "game/weapons/slot_press.h"
#include "scenes/main/main_scene.h"
#include "scenes/scenes.h"
#include "sdk_bridge/simulated_android.h"
#include "tests/support/game_fixture.h"

namespace reward_weapon_test {
namespace {

using engine::Object;
using GunField = engine::Ref<Object> PublicObjectHolder::*;

// Pointers to members, not to guns: each load of the scene brings a new holder, and these are
// applied to whichever one is current.
constexpr std::array<GunField, 5> kSecondGuns = {
    &PublicObjectHolder::gunshoot_m1a12, &PublicObjectHolder::gunshoot_gatling2,
    &PublicObjectHolder::gunshoot_m792, &PublicObjectHolder::gunshoot_revolver2,
    &PublicObjectHolder::gatling_red2};

// Tests work on scene "main" over a save that outlives a restart. The references from holder(),
// counter() and main_slot() belong to the scene loaded at that moment, so they are fetched again
// after each start. counter() may be called only once the ammunition bar has been shown, since
// before that there is no counter.
class RewardWeapon : public test_support::GameTest {
 public:
  void SetUp() override {
    scenes::register_all();
    start();
  }
  // Scene "main" on what the save holds, and its first frame.
  void start() {
    // Drops what an earlier start logged, so errors() and logged() speak of this one alone.
    log.clear();
    engine->load_scene("main");
    frames(1);
  }
  void restart_and_start() {
    restart();
    start();
  }

  static PublicObjectHolder& holder() { return *PublicObjectHolder::publicObject; }
  static EnemyHealth& counter() { return *EnemyHealth::bulletamount; }
  static SlotPress& main_slot() { return *SlotPress::slotPressmain; }
  static std::string shown(const engine::Ref<engine::Image>& image) {
    return image->sprite()->name();
  }
  static std::string shown_main() { return shown(main_slot().mains_slots_weapons_image); }
  std::string saved_sprite(const std::string& key) {
    // The key is tested first, so the null fallback is not dereferenced for a missing entry, and a
    // missing entry reads differently from a saved empty slot.
    return store().has_key(key) ? store().load_sprite(key, nullptr)->name() : "(absent)";
  }
  // Keeps "no count saved" apart from a saved 0, which is what a weapon that ran out leaves
  // behind.
  std::optional<std::int32_t> saved_bullet() {
    if (!store().has_key(SaveMark::bullet)) return std::nullopt;
    return store().load_int(SaveMark::bullet, 0);
  }

  // What the advertising listener does 0.1 seconds after a weapon video has paid.
  void hand_over(const std::string& offer) {
    main_slot().slots_weapons_image5->set_sprite(engine::Sprite::add(offer));
    // The offer is read from the slot 5 image set just above, so the sprite must be in place
    // before this call.
    SlotPress::slotPress5->set_reward_weapons();
    frames(1);
  }
  void click(const std::string& name) {
    engine->service<engine::UiSystem>().click(name);
    frames(1);
  }
  static std::vector<std::string> second_guns_shown() {
    // Lists the guns in the order of kSecondGuns; tests compare the whole vector.
    std::vector<std::string> out;
    for (GunField g : kSecondGuns) {
      if ((holder().*g)->active_self()) out.push_back((holder().*g)->name());
    }
    return out;
  }
  bool logged(const std::string& line) const {
    const auto lines = debug_lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

// ---- the hand-over ----

struct HandOverCase {
  std::string weapon;
  std::optional<std::int32_t> count;  // none: a weapon outside the ammunition table
  // Whether ability 1 is already running when the weapon is handed over.
  bool ability1;
  std::vector<std::string> second_guns;
  GunField gun;  // the gun object that equipping shows, or null for a prop
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// HandOverCase. It names the case in failure messages.
void PrintTo(const HandOverCase& c, std::ostream* os) {
  *os << c.weapon << (c.ability1 ? " with ability 1" : "");
}

class HandOver : public RewardWeapon, public ::testing::WithParamInterface<HandOverCase> {};

// The weapons shift by one place: the offer goes to the main slot, the hammer from there to slot
// 4, and slot 5 is left with ALPHA, the empty mark. The pictures and the saved slots must agree. A
// weapon with a count also gets its bar, counter and saved count.
TEST_P(HandOver, TheOfferMovesIntoTheMainSlotWithItsAmmunition) {
  const HandOverCase& c = GetParam();
  // The effect starts while the hammer is in hand, which has no second gun. Any second gun seen
  // later was therefore shown by the hand-over itself.
  if (c.ability1) {
    Ability::ability->click_ablity(1);
    frames(1);
    ASSERT_TRUE(Ability::ability->isab1_on);
  }
  ASSERT_EQ(shown_main(), TAG::HAMMER);
  hand_over(c.weapon);

  if (c.count) {
    EXPECT_TRUE(holder().bulletamount->active_self());
    EXPECT_FALSE(counter().isbullet0);
    EXPECT_EQ(counter().Health, *c.count);
    // The bar's full size must equal the count as well, or a full magazine would not be drawn as a
    // full bar.
    EXPECT_EQ(HealthBar::healthbar_bullet->defaultHealth, static_cast<float>(*c.count));
  } else {
    EXPECT_FALSE(holder().bulletamount->active_self());
  }
  // Compares two optionals: for a weapon without a count, nothing may have been saved.
  EXPECT_EQ(saved_bullet(), c.count);
  EXPECT_EQ(second_guns_shown(), c.second_guns);

  EXPECT_EQ(shown_main(), c.weapon);
  EXPECT_EQ(shown(main_slot().slots_weapons_image4), TAG::HAMMER);
  EXPECT_EQ(shown(main_slot().slots_weapons_image5), TAG::ALPHA);
  EXPECT_EQ(saved_sprite(SaveMark::main_slots), c.weapon);
  EXPECT_EQ(saved_sprite(SaveMark::slots4), TAG::HAMMER);
  EXPECT_EQ(saved_sprite(SaveMark::slots5), TAG::ALPHA);
  if (c.gun) {
    EXPECT_TRUE((holder().*c.gun)->active_self());
  } else {
    // A prop has no gun object; the generated prop carries the weapon's name as its tag.
    EXPECT_EQ(GenerateWeapons::generateWeapons->props->tag(), c.weapon);
  }
  EXPECT_TRUE(errors().empty()) << errors().front();
}

using H = PublicObjectHolder;
INSTANTIATE_TEST_SUITE_P(
    Table, HandOver,
    ::testing::Values(
        HandOverCase{TAG::M1A1, 200, false, {}, &H::gunshoot_m1a1},
        HandOverCase{TAG::M1A1, 200, true, {"gunshoot_m1a12"}, &H::gunshoot_m1a1},
        HandOverCase{TAG::GATLING, 350, true, {"gunshoot_gatling2"}, &H::gunshoot_gatling},
        HandOverCase{TAG::M79, 10, false, {}, &H::gunshoot_m79},
        HandOverCase{TAG::M79, 10, true, {"gunshoot_m792"}, &H::gunshoot_m79},
        HandOverCase{TAG::REVOLVER, 50, true, {"gunshoot_revolver2"}, &H::gunshoot_revolver},
        // Only the four guns of the table have a second gun to show.
        HandOverCase{TAG::BARREL, 15, true, {}, nullptr},
        HandOverCase{TAG::POISON, 77, true, {}, nullptr},
        HandOverCase{TAG::GATLING_RED, 288, true, {}, &H::gatling_red},
        // No ammunition set-up, but it still moves into the main slot.
        HandOverCase{TAG::TV, std::nullopt, false, {}, nullptr}));

// After the first hand-over slot 5 holds ALPHA, so the second call has nothing to move. The
// counter stays at 10 - 3 = 7 rather than being refilled, and the hammer stays in slot 4. The
// saved count is still 10 because no repeating save has come due.
TEST_F(RewardWeapon, ASecondHandOverForTheSameVideoFindsSlotFiveEmpty) {
  hand_over(TAG::M79);
  counter().use_bullet(3);
  SlotPress::slotPress5->set_reward_weapons();
  frames(1);
  EXPECT_EQ(counter().Health, 7);
  EXPECT_EQ(saved_bullet(), 10);
  EXPECT_EQ(shown_main(), TAG::M79);
  EXPECT_EQ(shown(main_slot().slots_weapons_image4), TAG::HAMMER);
  EXPECT_EQ(saved_sprite(SaveMark::slots4), TAG::HAMMER);
  EXPECT_TRUE(errors().empty()) << errors().front();
}

// Spending all 10 sets isbullet0 on the next frame and brings the hammer back from slot 4; about 3
// s later the bar is hidden. A new hand-over must undo all of this: show the bar, clear the flag
// and set the new count and size.
TEST_F(RewardWeapon, AHandOverAfterARunOutArmsTheCounterAgain) {
  hand_over(TAG::M79);
  counter().use_bullet(10);
  frames(1);
  ASSERT_TRUE(counter().isbullet0);
  ASSERT_EQ(shown_main(), TAG::HAMMER);
  play(3.1);
  ASSERT_FALSE(holder().bulletamount->active_self());

  hand_over(TAG::REVOLVER);
  EXPECT_TRUE(holder().bulletamount->active_self());
  EXPECT_FALSE(counter().isbullet0);
  EXPECT_EQ(counter().Health, 50);
  EXPECT_EQ(HealthBar::healthbar_bullet->defaultHealth, 50.0f);
  // Runs the second weapon out too. This works only if the flag was really cleared, since the
  // run-out has to be noticed a second time.
  counter().use_bullet(50);
  frames(1);
  EXPECT_EQ(shown_main(), TAG::HAMMER);
  EXPECT_EQ(saved_bullet(), 0);
  EXPECT_FALSE(holder().gunshoot_revolver->active_self());
  EXPECT_TRUE(errors().empty()) << errors().front();
}

// ---- the repeating save ----

struct AutosaveCase {
  std::string weapon;
  std::int32_t count;
};

void PrintTo(const AutosaveCase& c, std::ostream* os) {
  *os << c.weapon;
}

class Autosave : public RewardWeapon, public ::testing::WithParamInterface<AutosaveCase> {};

// With the M79 the saved count goes 10 - 3 = 7, then 5, then 4 at the pause. The step of 3 s
// matches the interval, so each play holds one save.
TEST_P(Autosave, TheCountIsSavedEveryThreeSecondsAndWhenTheApplicationPauses) {
  const AutosaveCase& c = GetParam();
  hand_over(c.weapon);
  counter().use_bullet(3);
  play(3.0);  // the first save is due 3 seconds after the first frame
  EXPECT_EQ(saved_bullet(), c.count - 3);
  counter().use_bullet(2);
  play(3.0);
  EXPECT_EQ(saved_bullet(), c.count - 5);

  counter().use_bullet(1);
  engine->pause(true);
  EXPECT_EQ(saved_bullet(), c.count - 6) << "a pause saves at once";
  // Spent during the pause, so the live count and the saved one differ. A save on coming back
  // would write one less and be seen.
  counter().use_bullet(1);
  engine->pause(false);
  EXPECT_EQ(saved_bullet(), c.count - 6) << "coming back saves nothing";
  EXPECT_TRUE(errors().empty()) << errors().front();
}

// The test spends 7 units in all, so even the M79 with its 10 stays above 0 and no run-out
// disturbs the saves.
INSTANTIATE_TEST_SUITE_P(
    Weapons, Autosave,
    ::testing::Values(AutosaveCase{TAG::M1A1, 200}, AutosaveCase{TAG::GATLING, 350},
                      AutosaveCase{TAG::M79, 10}, AutosaveCase{TAG::REVOLVER, 50},
                      AutosaveCase{TAG::BARREL, 15}, AutosaveCase{TAG::POISON, 77},
                      AutosaveCase{TAG::GATLING_RED, 288}));

// A gun that waited in slot 4 comes back when the reward runs out; its shots take the spent
// counter below 0, and that is no count to keep.
TEST_F(RewardWeapon, AfterARunOutTheRepeatingSaveKeepsTheZeroItWrote) {
  // Put in hand before the hand-over, which moves it to slot 4; the run-out then brings back a gun
  // instead of the hammer.
  main_slot().mains_slots_weapons_image->set_sprite(holder().sprite_gatling.get());
  hand_over(TAG::M79);
  counter().use_bullet(10);
  frames(1);
  ASSERT_EQ(shown_main(), TAG::GATLING);
  ASSERT_EQ(saved_bullet(), 0);
  play(3.5);  // the bar is hidden, and with it stops writing a spent count back as 0
  ASSERT_FALSE(holder().bulletamount->active_self());
  // Takes the spent counter from 0 to -1 while the bar is hidden. Neither the repeating save in
  // the next 3 s nor the pause may write that over the saved 0.
  counter().use_bullet(1);
  play(3.0);
  EXPECT_EQ(saved_bullet(), 0);
  engine->pause(true);
  EXPECT_EQ(saved_bullet(), 0);
}

// A gun is in the main slot, but the bar has not been shown, so there is no counter to read. The
// save due within the 3.5 s must pass without an error and without creating the key.
TEST_F(RewardWeapon, BeforeTheCounterExistsTheRepeatingSaveSavesNothing) {
  main_slot().mains_slots_weapons_image->set_sprite(holder().sprite_m1a1.get());
  play(3.5);
  ASSERT_FALSE(EnemyHealth::bulletamount);
  EXPECT_FALSE(saved_bullet());
  EXPECT_TRUE(errors().empty()) << errors().front();
}

// ---- the restore when play begins ----

class Restart : public RewardWeapon, public ::testing::WithParamInterface<AutosaveCase> {};

// For the M1A1: 200 - 2 = 198 is written by the repeating save, and the end of the application
// writes 195. After the restart the bar stays hidden until play begins, which then restores 195 on
// a bar whose full size is still 200.
TEST_P(Restart, PlayStartRestoresTheBarAndTheCountAtExit) {
  const AutosaveCase& c = GetParam();
  hand_over(c.weapon);
  counter().use_bullet(2);
  play(3.0);
  counter().use_bullet(3);  // after the last repeating save: the end of the application saves it
  // The old scene is gone after this, so holder() and counter() below reach new objects.
  restart_and_start();
  ASSERT_FALSE(holder().bulletamount->active_self());
  EXPECT_EQ(saved_bullet(), c.count - 5);

  click("PlayBt");
  EXPECT_TRUE(holder().bulletamount->active_self());
  EXPECT_EQ(counter().Health, c.count - 5);
  EXPECT_FALSE(counter().isbullet0);
  // The full size comes from the weapon and not from the saved count; otherwise a partly used
  // weapon would show a full bar.
  EXPECT_EQ(HealthBar::healthbar_bullet->defaultHealth, static_cast<float>(c.count));
  EXPECT_TRUE(logged(c.weapon));
  // The counter takes its first step in this frame, where a count of 0 would give the weapon up.
  frames(1);
  EXPECT_EQ(shown_main(), c.weapon) << "a count above 0 keeps the weapon in hand";
  EXPECT_TRUE(errors().empty()) << errors().front();
}

INSTANTIATE_TEST_SUITE_P(Weapons, Restart,
                         ::testing::Values(AutosaveCase{TAG::M1A1, 200},
                                           AutosaveCase{TAG::GATLING_RED, 288},
                                           AutosaveCase{TAG::REVOLVER, 50},
                                           AutosaveCase{TAG::POISON, 77}));

// Writes the slots straight into the save without a count, a state the hand-over does not produce.
// The restore takes the missing count as 0, and the counter's first step treats that as a run-out:
// the hammer returns from slot 4, the gun is hidden and a 0 is saved.
TEST_F(RewardWeapon, AGunWithNoSavedCountHandsTheSlotBackOnTheCountersFirstFrame) {
  store().save_sprite(SaveMark::main_slots, holder().sprite_gatling.get());
  store().save_sprite(SaveMark::slots4, holder().sprite_hammer.get());
  restart_and_start();
  ASSERT_EQ(shown_main(), TAG::GATLING);
  ASSERT_FALSE(saved_bullet());

  click("PlayBt");
  EXPECT_TRUE(holder().gunshoot_gatling->active_self());
  EXPECT_EQ(counter().Health, 0);
  // The size is already that of a full gatling although the count is 0, so the two are set
  // separately.
  EXPECT_EQ(HealthBar::healthbar_bullet->defaultHealth, 350.0f);
  EXPECT_EQ(shown_main(), TAG::GATLING) << "the counter has not run yet";

  frames(1);
  EXPECT_EQ(shown_main(), TAG::HAMMER);
  // The hammer moved out of slot 4, which leaves the empty mark there.
  EXPECT_EQ(shown(main_slot().slots_weapons_image4), TAG::ALPHA);
  EXPECT_EQ(saved_sprite(SaveMark::main_slots), TAG::HAMMER);
  EXPECT_EQ(saved_bullet(), 0);
  EXPECT_FALSE(holder().gunshoot_gatling->active_self());
  EXPECT_EQ(GenerateWeapons::generateWeapons->props->tag(), TAG::HAMMER);
  EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_F(RewardWeapon, APropLeavesTheAmmunitionAloneAndTheBoughtAbilitiesShow) {
  // Both flags are written in each round because the save is carried from one round to the next;
  // otherwise ability 1 would still count as bought in the second.
  for (int bought : {1, 2}) {
    SCOPED_TRACE("ability " + std::to_string(bought) + " bought");
    store().save_bool(bought == 1 ? SaveMark::ablity_1_unlocked : SaveMark::ablity_2_unlocked,
                      true);
    store().save_bool(bought == 1 ? SaveMark::ablity_2_unlocked : SaveMark::ablity_1_unlocked,
                      false);
    // A leftover count that a prop must not pick up: the bar stays hidden and no counter comes
    // into being.
    store().save_int(SaveMark::bullet, 42);
    restart_and_start();
    ASSERT_EQ(shown_main(), TAG::HAMMER);

    click("PlayBt");
    EXPECT_FALSE(holder().bulletamount->active_self());
    EXPECT_FALSE(EnemyHealth::bulletamount);
    EXPECT_TRUE(logged(TAG::HAMMER));
    // For each ability exactly one of its two buttons is shown: the one that triggers it if
    // bought, the one that buys it if not.
    EXPECT_EQ(holder().ablity_l->active_self(), bought == 1);
    EXPECT_EQ(holder().buy_ablitybt1->object().active_self(), bought != 1);
    EXPECT_EQ(holder().ablity_2->active_self(), bought == 2);
    EXPECT_EQ(holder().buy_ablitybt2->object().active_self(), bought != 2);
    EXPECT_TRUE(errors().empty()) << errors().front();
  }
}

// The weapon's name is logged after the first six weapons are tested and before the red gatling
// is: a restore that fails for one of the six leaves no log line, one for the red gatling does.
TEST_F(RewardWeapon, TheWeaponIsLoggedBetweenTheSixthTestAndTheRedGatling) {
  holder().bulletamount = nullptr;  // every restore of a bar now fails
  const std::pair<std::string, bool> cases[] = {
      {TAG::M1A1, false},     {TAG::GATLING, false}, {TAG::M79, false},        {TAG::BARREL, false},
      {TAG::REVOLVER, false}, {TAG::POISON, false},  {TAG::GATLING_RED, true}, {TAG::VASE, true}};
  // The log line marks how far the restore got. The vase needs no ammunition, so it reaches the
  // line and finishes without an error; the other seven each fail once.
  for (const auto& [weapon, logged_before_failing] : cases) {
    SCOPED_TRACE(weapon);
    // Cleared in each round, since both checks below count only what this one message caused.
    log.clear();
    main_slot().mains_slots_weapons_image->set_sprite(engine::Sprite::add(weapon));
    // Sends the message directly, so the restore runs by itself, without the other effects of the
    // play button.
    engine::send_message("GameManager", "start_game_show_bullet");
    frames(1);
    EXPECT_EQ(logged(weapon), logged_before_failing);
    EXPECT_EQ(errors().size(), weapon == TAG::VASE ? 0u : 1u);
  }
}

// ---- end to end, with the simulated Android side answering the video ----

class RewardVideo : public RewardWeapon {
 public:
  // Replaces the base SetUp because the simulated Android side has to be installed before the
  // scene is loaded.
  void SetUp() override {
    scenes::register_all();
    android.install(*engine);
    start();
  }
  void take_the_m1a1_and_fire_ten_shots() {
    click("PlayBt");
    ASSERT_EQ(shown(main_slot().slots_weapons_image5), TAG::M1A1);
    click("slot_bt5");
    play(1.5);  // the video pays after 1 second, the hand-over follows 0.1 seconds later
    ASSERT_EQ(shown_main(), TAG::M1A1);
    ASSERT_EQ(counter().Health, 200);
    // The waits of 0.5 s are longer than the M1A1's interval of 0.25 s, so no tap is dropped: ten
    // taps cost ten units, 200 - 10 = 190.
    for (int shot = 0; shot < 10; ++shot) {
      tap_centre();
      play(0.5);
    }
    ASSERT_EQ(counter().Health, 190);
  }
  SimulatedAndroid android;
};

TEST_F(RewardVideo, TenM1a1ShotsAndARestartLeaveOneHundredAndNinety) {
  take_the_m1a1_and_fire_ten_shots();
  // Done step by step instead of with restart_and_start, because the Android side must be
  // installed again between the restart and the load.
  restart();
  android.install(*engine);
  start();
  EXPECT_EQ(saved_bullet(), 190);
  click("PlayBt");
  EXPECT_EQ(counter().Health, 190);
  EXPECT_TRUE(errors().empty()) << errors().front();
}

// Leaving scene "main" through the menu right after the shots, before the repeating save.
TEST_F(RewardVideo, TenM1a1ShotsAndASceneLoadLeaveOneHundredAndNinety) {
  take_the_m1a1_and_fire_ten_shots();
  // A precondition: if the repeating save had already caught the last shot, the check for 190
  // below would pass without the scene change saving anything.
  ASSERT_EQ(saved_bullet(), 191) << "the repeating save has not seen the last shot";
  click("PayExample");
  frames(1);
  EXPECT_EQ(engine->scene_name(), "ExamplePay");
  // One less than before the click, so leaving the scene wrote the live count.
  EXPECT_EQ(saved_bullet(), 190);
  EXPECT_TRUE(errors().empty()) << errors().front();
}

}  // namespace
}  // namespace reward_weapon_test
