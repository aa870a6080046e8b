// The timed abilities on scene "main": the cover's cycle, ability 1's second gun, presses during
// the cooldown, and buying the abilities with coins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/save/save_mark.h"
#include "game/scene/public_object_holder.h"
#include "game/scene/tag.h"
#include "game/weapons/ability.h"
#include "game/weapons/ablity_manager.h"
#include "game/weapons/slot_press.h"
#include "scenes/scenes.h"
#include "tests/support/game_fixture.h"

namespace {

// Counts its object's activations and deactivations, to see a gun shown and hidden in one step.
class ShownCounter : public engine::Component {
  ENGINE_COMPONENT(ShownCounter)
  void on_enable() override { ++shown; }
  void on_disable() override { ++hidden; }
  int shown = 0;
  int hidden = 0;
};

// The function-local static builds the type info on the first call and hands back the same object
// on later calls.
const engine::TypeInfo& ShownCounter::static_type() {
  static const engine::TypeInfo info = engine::TypeBuilder<ShownCounter>("ShownCounter").build();
  return info;
}

// Each test starts from a freshly loaded scene "main" that has run one frame. The static helpers
// read the scene's singletons anew on each call, so they hold no pointer across a load and are
// usable once SetUp has run.
class AbilityTest : public test_support::GameTest {
 public:
  void SetUp() override {
    scenes::register_all();
    engine->load_scene("main");
    frames(1);
  }
  static Ability& ability() { return *Ability::ability; }
  static PublicObjectHolder& holder() { return *PublicObjectHolder::publicObject; }
  // Changes the picture in the main slot and nothing else: no gun is shown and no ammunition is
  // set up. That is enough here, because ability 1 picks its second gun by the weapon this sprite
  // names.
  static void equip_main(const std::string& weapon) {
    SlotPress::slotPressmain->mains_slots_weapons_image->set_sprite(engine::Sprite::find(weapon));
  }
  static float cover1() { return ability().ablity_cover1->fill_amount(); }
  static float cover2() { return ability().ablity_cover2->fill_amount(); }
  // The names of the second guns that are shown.
  static std::vector<std::string> second_guns_shown() {
    // The order of this list is the order of the result, and tests compare whole vectors.
    // active_self reads the gun's own flag, so a hidden parent would not remove a gun from the
    // list.
    PublicObjectHolder& h = holder();
    std::vector<std::string> out;
    for (auto* gun : {&h.gunshoot_m1a12, &h.gunshoot_gatling2, &h.gunshoot_m792,
                      &h.gunshoot_revolver2, &h.gatling_red2}) {
      if ((*gun)->active_self()) out.push_back((*gun)->name());
    }
    return out;
  }
  // The frame after the click gives the components a step in which to act on it.
  void click(const std::string& name) {
    engine->service<engine::UiSystem>().click(name);
    frames(1);
  }
  // The buy buttons are in the ability dialog, which the manager's button opens from level 6.
  void open_ability_dialog() {
    // The unlock has to come first: until it runs, the manager's button is not interactable and
    // the click would not open the dialog.
    Ablity_Manager::ablity_Manager->set_ablity_opetion_on();
    click("AblityManager");
  }
  // The balance is the text of the label itself, so a test sets a balance by writing a string, and
  // can also write one that is no number.
  std::string coins() { return holder().doller->text; }
  void set_coins(const std::string& text) { holder().doller->text = text; }
};

using Names = std::vector<std::string>;

// Follows one full 30 s cycle. The press is only a request until the next frame; the effect then
// lasts until the cover falls to one half at 15 s, and the cooldown until it reaches 0 at 30 s.
// Each check sits a little before or after one of these moments, so frame rounding cannot tip it.
TEST_F(AbilityTest, AbilityOneWithTheM79ShowsItsSecondGunForHalfTheCycle) {
  equip_main(TAG::M79);
  EXPECT_FLOAT_EQ(cover1(), 0.0f);
  ability().click_ablity(1);
  EXPECT_FALSE(ability().isab1_on) << "the press waits for the next frame's step";
  frames(1);
  EXPECT_TRUE(ability().iscooldown);
  EXPECT_TRUE(ability().isab1_on);
  EXPECT_NEAR(cover1(), 1.0f - static_cast<float>(test_support::kFrame) / 30.0f, 1e-6f)
      << "the cover runs in the frame that starts it";
  EXPECT_EQ(second_guns_shown(), Names{"gunshoot_m792"});

  // A new main weapon leaves the second gun chosen at the start.
  equip_main(TAG::M1A1);
  // About 14.9 s in, the cover is near 1 - 14.9/30 = 0.503, just above one half. The 0.2 s played
  // next bring it to about 0.497, which ends the effect while the cooldown runs on.
  play(14.9);
  EXPECT_TRUE(ability().isab1_on);
  EXPECT_EQ(second_guns_shown(), Names{"gunshoot_m792"});
  play(0.2);
  EXPECT_FALSE(ability().isab1_on);
  EXPECT_TRUE(second_guns_shown().empty());
  EXPECT_TRUE(ability().iscooldown);

  play(14.7);  // about 29.8 s after the start
  ability().click_ablity(1);
  EXPECT_FALSE(ability().ability1Requested) << "a press during the cooldown is dropped";
  play(0.4);
  EXPECT_FALSE(ability().iscooldown);
  EXPECT_FLOAT_EQ(cover1(), 0.0f);
  // Two seconds are ample for a request that had been kept to show itself, since a request begins
  // on the next frame.
  play(2.0);
  EXPECT_FALSE(ability().iscooldown) << "the dropped press does not start it later";
  EXPECT_FALSE(ability().isab1_on);

  ability().click_ablity(1);
  frames(1);
  EXPECT_TRUE(ability().isab1_on) << "ready again after 30 s";
  // The main slot has held the M1A1 since early in the first cycle, so the new cycle chooses that
  // gun's partner: the choice is made at each start.
  EXPECT_EQ(second_guns_shown(), Names{"gunshoot_m1a12"});
  EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_F(AbilityTest, EachMainWeaponGetsItsOwnSecondGunAndPropsNone) {
  struct Case {
    const std::string& weapon;
    Names shown;
  };
  const Case cases[] = {{TAG::M1A1, {"gunshoot_m1a12"}},
                        {TAG::GATLING, {"gunshoot_gatling2"}},
                        {TAG::M79, {"gunshoot_m792"}},
                        {TAG::REVOLVER, {"gunshoot_revolver2"}},
                        {TAG::GATLING_RED, {"gatling_red2"}},
                        {TAG::HAMMER, {}},
                        {TAG::BARREL, {}},
                        {TAG::ALPHA, {}}};
  // One scene serves all cases, so each round must finish its cycle. A cooldown still running
  // would drop the next press, which is why the last check is an ASSERT.
  for (const Case& c : cases) {
    equip_main(c.weapon);
    ability().click_ablity(1);
    frames(1);
    // The effect runs for props as well; they just have no second gun to show.
    EXPECT_TRUE(ability().isab1_on) << c.weapon;
    EXPECT_EQ(second_guns_shown(), c.shown) << c.weapon;
    frames(1, 30.0);  // the rest of the cycle in one step
    EXPECT_TRUE(second_guns_shown().empty()) << c.weapon;
    ASSERT_FALSE(ability().iscooldown) << c.weapon;
  }
}

TEST_F(AbilityTest, AFrameOfHalfACycleEndsTheEffectInTheStepThatBeginsIt) {
  // The end state alone cannot tell a gun shown and hidden within one step from a gun that was not
  // shown at all. The counter records both changes.
  auto* m79 = holder().gunshoot_m792->add_component<ShownCounter>();
  equip_main(TAG::M79);
  ability().click_ablity(1);
  // The step both starts the cycle and takes 16 s off it: 1 - 16/30 is about 0.467, already below
  // one half.
  frames(1, 16.0);
  EXPECT_EQ(m79->shown, 1);
  EXPECT_EQ(m79->hidden, 1) << "shown and hidden again at once";
  EXPECT_FALSE(ability().isab1_on);
  EXPECT_TRUE(ability().iscooldown);
  EXPECT_NEAR(cover1(), 1.0f - 16.0f / 30.0f, 1e-6f);
  // 16 s and 14 s make up the whole 30 s cycle, so the cover is at 0 and the next press is
  // accepted.
  frames(1, 14.0);
  ASSERT_FALSE(ability().iscooldown);

  // A whole cycle in one frame also ends the cycle there: ready at once.
  ability().click_ablity(1);
  frames(1, 30.0);
  // The counts add up over the test: one show and one hide from each of the two cycles.
  EXPECT_EQ(m79->shown, 2);
  EXPECT_EQ(m79->hidden, 2);
  EXPECT_FALSE(ability().iscooldown);
  EXPECT_FLOAT_EQ(cover1(), 0.0f);
  ability().click_ablity(1);
  EXPECT_TRUE(ability().ability1Requested);
}

TEST_F(AbilityTest, BothAbilitiesRunAtOnceOnTheirOwnCycles) {
  // Different lengths tell the cycles apart: ability 2 now loses its effect after 5 s and is ready
  // after 10 s, while ability 1 keeps its 15 s and 30 s.
  ability().cooldowntime2 = 10.0f;
  // Numbers other than 1 and 2 leave no request behind.
  ability().click_ablity(0);
  ability().click_ablity(3);
  EXPECT_FALSE(ability().ability1Requested || ability().ability2Requested);

  ability().click_ablity(1);
  ability().click_ablity(2);
  frames(1);
  EXPECT_TRUE(ability().isab1_on);
  EXPECT_TRUE(ability().isab2_on);
  // At about 5.1 s cover 2 is near 0.49 and cover 1 near 0.83, so only ability 2's effect has
  // ended.
  play(5.1);
  EXPECT_TRUE(ability().isab1_on);
  EXPECT_FALSE(ability().isab2_on);
  play(5.0);
  EXPECT_FALSE(ability().iscooldown2);
  EXPECT_FLOAT_EQ(cover2(), 0.0f);
  EXPECT_TRUE(ability().iscooldown);
  // The tolerance of 0.002 is 0.06 s of a 30 s cycle, room for the extra frames the test has run.
  EXPECT_NEAR(cover1(), 1.0f - 10.1f / 30.0f, 0.002f);

  ability().click_ablity(2);
  frames(1);
  EXPECT_TRUE(ability().isab2_on) << "ability 2 starts again while ability 1 runs on";
  EXPECT_TRUE(ability().isab1_on);
  EXPECT_NEAR(cover1(), 1.0f - 10.12f / 30.0f, 0.002f);
}

TEST_F(AbilityTest, BuyingTakesThePriceSavesAndSwapsTheButtons) {
  PublicObjectHolder& h = holder();
  open_ability_dialog();
  auto bought = [this](const std::string& key) { return store().load_bool(key, false); };

  // One coin short: nothing changes.
  const std::int32_t saved_before = store().load_int(SaveMark::totalldoller, -1);
  set_coins("11999");
  click("buy_ablitybt2");
  EXPECT_EQ(coins(), "11999");
  EXPECT_EQ(store().load_int(SaveMark::totalldoller, -1), saved_before);
  // Tests for the key and not its value, so that even a saved "false" would count as a change.
  EXPECT_FALSE(store().has_key(SaveMark::ablity_2_unlocked));
  EXPECT_TRUE(h.buy_ablitybt2->object().active_self());
  EXPECT_FALSE(h.ablity_2->active_self());

  // Exactly the price is enough: 12000 - 12000 leaves 0, and the label, the saved total and the
  // buttons all follow.
  set_coins("12000");
  click("buy_ablitybt2");
  EXPECT_EQ(coins(), "0");
  EXPECT_EQ(store().load_int(SaveMark::totalldoller, -1), 0);
  EXPECT_TRUE(bought(SaveMark::ablity_2_unlocked));
  EXPECT_FALSE(bought(SaveMark::ablity_1_unlocked));
  EXPECT_FALSE(h.buy_ablitybt2->object().active_self());
  EXPECT_TRUE(h.ablity_2->active_self());

  set_coins("5999");
  click("buy_ablitybt1");
  EXPECT_EQ(coins(), "5999");
  EXPECT_FALSE(store().has_key(SaveMark::ablity_1_unlocked));

  // Ability 1 costs 6000: 5999 was refused, and 6250 leaves 250.
  set_coins("6250");
  click("buy_ablitybt1");
  EXPECT_EQ(coins(), "250");
  EXPECT_EQ(store().load_int(SaveMark::totalldoller, -1), 250);
  EXPECT_TRUE(bought(SaveMark::ablity_1_unlocked));
  EXPECT_FALSE(h.buy_ablitybt1->object().active_self());
  EXPECT_TRUE(h.ablity_l->active_self());

  // Only 1 and 2 are abilities.
  set_coins("99999");
  // Called directly, so the number reaches the manager without any button in between. The balance
  // would cover either price, so it is the number that is refused.
  Ablity_Manager::ablity_Manager->buy_ablity(3);
  EXPECT_EQ(coins(), "99999");

  // The bought ability's button triggers it.
  click("ablity_l");
  frames(1);
  EXPECT_TRUE(ability().isab1_on);
  EXPECT_TRUE(errors().empty()) << errors().front();
}

// The label is parsed before the purchase touches anything. The failure ends up as one logged
// error, while the label, the save and the button stay as they were.
TEST_F(AbilityTest, ALabelThatDoesNotParseEndsThePurchaseBeforeAnythingChanges) {
  open_ability_dialog();
  set_coins("lots");
  click("buy_ablitybt1");
  EXPECT_EQ(coins(), "lots");
  EXPECT_FALSE(store().has_key(SaveMark::ablity_1_unlocked));
  EXPECT_TRUE(holder().buy_ablitybt1->object().active_self());
  ASSERT_EQ(errors().size(), 1u);
  // rfind with position 0 matches only at the start, so this is a prefix test. The ASSERT before
  // it makes sure there is an entry to read.
  EXPECT_EQ(errors()[0].rfind("Ablity_Manager on ", 0), 0u) << errors()[0];
}

TEST_F(AbilityTest, TheManagersButtonIsUnlockedOnce) {
  Ablity_Manager& manager = *Ablity_Manager::ablity_Manager;
  auto* button = manager.object().get_component<engine::Button>();
  EXPECT_FALSE(button->interactable);
  EXPECT_TRUE(manager.mylock->active_self());
  EXPECT_FALSE(manager.tool->active_self());
  // The second round repeats the unlock on a manager that is already unlocked and expects the same
  // state, so the call must not toggle anything.
  for (int i = 0; i < 2; ++i) {
    manager.set_ablity_opetion_on();
    EXPECT_TRUE(button->interactable);
    EXPECT_FALSE(manager.mylock->active_self());
    EXPECT_TRUE(manager.tool->active_self());
  }
}

}  // namespace
