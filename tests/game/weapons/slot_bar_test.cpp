/*
 * Checks the weapon slot bar through what it shows, what it saves and what ends up equipped. Tests
 * put a level and slot weapons in the save, load the scene so that the restore reads them, then
 * click buttons or call the level-up directly and compare sprite names with the saved names. Saves
 * meant for the restore must come before load(); show() changes pictures only, so level-up tests
 * pair it with save_slots() to keep picture and save in step. The last part covers locking slots
 * two to five and freeing them again.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "engine/core/log.h"
#include "game/save/save_mark.h"
#include "game/scene/tag.h"
#include "game/weapons/ui_manager.h"
#include "sdk_bridge/example_ad.h"
#include "tests/game/weapons/slot_bar_scene.h"

namespace slot_bar_test {
namespace {

using engine::Object;

// A picture no slot default and no saved test value uses: a slot that shows it was not restored.
const std::string kUntouched = TAG::REVOLVER;
const Names kAllUntouched = {kUntouched, kUntouched, kUntouched, kUntouched, kUntouched};
// Five different names, none equal to the default of its own slot, so a slot that fell back to its
// default or read another slot's key fails the comparison.
const Names kSavedSlots = {TAG::TV, TAG::LAPTOP, TAG::LIQUOR, TAG::MELON, TAG::POISON};

// Passed to load() as the tweak, so the pictures are in place before the restore runs and each
// slot it fills overwrites its mark.
void mark_untouched(PublicObjectHolder& h) {
  for (const auto* b : {&h.main_bt, &h.slot_bt2, &h.slot_bt3, &h.slot_bt4, &h.slot_bt5}) {
    (*b)->object().get_component<engine::Image>()->set_sprite(engine::Sprite::add(kUntouched));
  }
}

// ---- restore before the first frame ----

struct RestoreCase {
  std::optional<int> level;  // none: nothing saved
  bool slots_saved;
  Names expected;
};

// GoogleTest finds this overload by argument lookup and prints the case with it when a check
// fails.
void PrintTo(const RestoreCase& c, std::ostream* os) {
  *os << "level " << (c.level ? std::to_string(*c.level) : "unsaved")
      << (c.slots_saved ? ", slots saved" : ", no slots saved");
}

class Restore : public SlotBarTest, public ::testing::WithParamInterface<RestoreCase> {};

// The saves come first because load() already runs a frame, by which time the restore has read
// them.
TEST_P(Restore, TheSavedLevelDecidesWhichSlotsComeBack) {
  const RestoreCase& c = GetParam();
  if (c.level) save_level(*c.level);
  if (c.slots_saved) save_slots(kSavedSlots);
  load(mark_untouched);
  EXPECT_EQ(shown(), c.expected);
  EXPECT_EQ(errors_of("SlotPress"), 0u);
}

const std::string& U = kUntouched;
// With saved slots, level 0 brings back main, 4 and 5; level 2 adds slot 2; level 20 brings back
// all five; and 1, 21 and -1 bring back none. Without saved slots the default of slot 5 also
// depends on the level: M1A1 at 0 and 2, GATLING at 3 and 20.
INSTANTIATE_TEST_SUITE_P(
    ByLevel, Restore,
    ::testing::Values(
        // A fresh save reads as level 0 and gives the readers' defaults.
        RestoreCase{std::nullopt, false, {TAG::HAMMER, U, U, TAG::ALPHA, TAG::M1A1}},
        RestoreCase{0, true, {TAG::TV, U, U, TAG::MELON, TAG::POISON}},
        RestoreCase{1, true, kAllUntouched},
        RestoreCase{2, false, {TAG::HAMMER, TAG::CROWBAR, U, TAG::ALPHA, TAG::M1A1}},
        RestoreCase{2, true, {TAG::TV, TAG::LAPTOP, U, TAG::MELON, TAG::POISON}},
        RestoreCase{3, false, {TAG::HAMMER, TAG::CROWBAR, TAG::VASE, TAG::ALPHA, TAG::GATLING}},
        RestoreCase{20, false, {TAG::HAMMER, TAG::CROWBAR, TAG::VASE, TAG::ALPHA, TAG::GATLING}},
        RestoreCase{20, true, kSavedSlots}, RestoreCase{21, true, kAllUntouched},
        RestoreCase{-1, true, kAllUntouched}));

// ---- play start ----

TEST_F(SlotBarTest, TheRestoreEquipsNothingAndPlayStartEquipsTheMainWeapon) {
  save_level(3);
  save_slots({TAG::M1A1, TAG::LAPTOP, TAG::VASE, TAG::ALPHA, TAG::GATLING});
  load();
  // The main slot already holds the M1A1 here, but its gun object stays inactive until play
  // starts.
  EXPECT_FALSE(holder().gunshoot_m1a1->active_self());
  click("PlayBt");
  EXPECT_TRUE(holder().gunshoot_m1a1->active_self());
  EXPECT_FALSE(holder().PlayBt->active_self()) << "play begins once";
  EXPECT_EQ(errors_of("SlotPress"), 0u);
}

TEST_F(SlotBarTest, PlayStartWithAPropMakesItTheThrownTemplate) {
  save_level(12);
  save_slots({TAG::LIQUOR, TAG::CROWBAR, TAG::VASE, TAG::ALPHA, TAG::GATLING});
  load();
  // The saved main weapon is the liquor, yet the thrower keeps the hammer until the click on
  // PlayBt.
  EXPECT_EQ(thrower().props, thrower().hammer);
  click("PlayBt");
  EXPECT_EQ(thrower().props, thrower().liquor);
}

// ---- presses ----

TEST_F(SlotBarTest, SlotsTwoAndThreeSwapTheirPropWithTheMainWeapon) {
  // Level 3 with no saved slots restores hammer, crowbar, vase, alpha and gatling, so both slots
  // have a prop to swap.
  save_level(3);
  load();
  click("slot_bt2");
  EXPECT_EQ(shown(), (Names{TAG::CROWBAR, TAG::HAMMER, TAG::VASE, TAG::ALPHA, TAG::GATLING}));
  EXPECT_EQ(thrower().props, thrower().crowbar);
  // The second press trades with what the main slot holds now: the crowbar moves to slot 3, the
  // vase becomes main, and the hammer stays in slot 2.
  click("slot_bt3");
  EXPECT_EQ(shown(), (Names{TAG::VASE, TAG::HAMMER, TAG::CROWBAR, TAG::ALPHA, TAG::GATLING}));
  EXPECT_EQ(thrower().props, thrower().vase);
  // Each press saves the two slots it changed, and only those.
  EXPECT_EQ(saved_slots(), (Names{TAG::VASE, TAG::HAMMER, TAG::CROWBAR, "(absent)", "(absent)"}));

  // The save outlives the restart: the first three slots come back as swapped, while 4 and 5,
  // never saved, show their defaults again.
  restart();
  load();
  EXPECT_EQ(shown(), (Names{TAG::VASE, TAG::HAMMER, TAG::CROWBAR, TAG::ALPHA, TAG::GATLING}));
}

TEST_F(SlotBarTest, ASwapOverAGunEquipsThePropAndLeavesTheGunShown) {
  save_level(5);
  save_slots({TAG::GATLING, TAG::CROWBAR, TAG::VASE, TAG::ALPHA, TAG::M79});
  // Ammunition left: with none the first frame of play would hand the main slot back.
  engine::SaveGame::save(SaveMark::bullet, 100);
  load();
  click("PlayBt");
  click("slot_bt2");
  EXPECT_EQ(image(0).sprite()->name(), TAG::CROWBAR);
  // The gun's picture moves to slot 2 and is saved there like a prop's would be, although its
  // object stays active below.
  EXPECT_EQ(image(1).sprite()->name(), TAG::GATLING);
  EXPECT_EQ(saved(1), TAG::GATLING);
  EXPECT_EQ(thrower().props, thrower().crowbar);
  EXPECT_TRUE(holder().gunshoot_gatling->active_self());
}

TEST_F(SlotBarTest, PressesThatChangeNothing) {
  // At a fresh start slots 2 and 3 show the scene's empty pictures.
  load();
  const Names fresh = shown();
  // ALPHA is the picture of an empty slot. The presses below prove something only if slot 2 really
  // starts empty.
  ASSERT_EQ(fresh[1], TAG::ALPHA);
  click("slot_bt2");
  click("slot_bt3");
  click("main_bt");
  EXPECT_EQ(shown(), fresh);
  EXPECT_EQ(saved(0), "(absent)");
  EXPECT_EQ(thrower().props, thrower().hammer);

  // Now the slots hold weapons, so an unchanged bar after pressing slot 4 means that slot does not
  // swap. Since show() saves nothing, the main key must still be absent at the end.
  show({TAG::HAMMER, TAG::CROWBAR, TAG::VASE, TAG::MELON, TAG::M1A1});
  click("slot_bt4");
  EXPECT_EQ(shown(), (Names{TAG::HAMMER, TAG::CROWBAR, TAG::VASE, TAG::MELON, TAG::M1A1}));

  // A hidden or unusable slot takes no press.
  holder().slot_bt2->interactable = false;
  click("slot_bt2");
  holder().slot_bt2->interactable = true;
  // Deactivating the parent hides the button without touching its own interactable flag, which
  // tests the second way a press is refused.
  holder().slot_bt3->object().parent()->set_active(false);
  click("slot_bt3");
  EXPECT_EQ(shown(), (Names{TAG::HAMMER, TAG::CROWBAR, TAG::VASE, TAG::MELON, TAG::M1A1}));
  EXPECT_EQ(saved(0), "(absent)");
}

// Rewarded-video requests (code 5) that reached the Android side.
std::size_t video_requests_of(const test_support::RecordingActivity& activity) {
  std::size_t n = 0;
  for (const auto& call : activity.calls()) {
    if (!call.flag && call.value == 5) ++n;
  }
  return n;
}

TEST_F(SlotBarTest, SlotFiveAsksForAVideoOnlyWithAnOfferAndNoRewardInUse) {
  auto video_requests = [this] { return video_requests_of(*activity); };
  load();
  struct Case {
    std::string offer;
    bool reward_in_use;
    bool asks;
  };
  // An active ammunition bar stands for a reward in use. ALPHA, the empty picture, is no offer, so
  // it asks for nothing even with the bar hidden.
  const Case cases[] = {
      {TAG::M1A1, false, true},
      {TAG::ALPHA, false, false},
      {TAG::GATLING_RED, true, false},
      {TAG::POISON, false, true},
  };
  for (const Case& c : cases) {
    image(4).set_sprite(engine::Sprite::add(c.offer));
    holder().bulletamount->set_active(c.reward_in_use);
    // The recorded calls pile up over the loop, so each case compares the count before and after
    // its own click.
    const std::size_t before = video_requests();
    click("slot_bt5");
    EXPECT_EQ(video_requests() - before, c.asks ? 1u : 0u) << c.offer;
  }

  holder().bulletamount->set_active(false);
  const Names before = shown();
  // Slot 5 still shows the POISON of the last case and the bar is hidden, so this click asks for a
  // video again, yet neither picture nor save may change.
  click("slot_bt5");
  // The streamed front() is evaluated only when the check fails, and then the list has an entry.
  EXPECT_TRUE(errors().empty()) << errors().front();
  EXPECT_EQ(shown(), before) << "the hand-over waits for the video";
  EXPECT_EQ(saved(4), "(absent)");
}

// ---- level-ups ----

TEST_F(SlotBarTest, FiveLevelUpsUpgradeTheHeldWeaponsButNotTheOffer) {
  load();
  struct Case {
    int level;
    std::string from, to;
  };
  const Case cases[] = {{7, TAG::HAMMER, TAG::MELON},
                        {10, TAG::CROWBAR, TAG::LAPTOP},
                        {12, TAG::VASE, TAG::LIQUOR},
                        {15, TAG::MELON, TAG::WOODENBARREL},
                        {17, TAG::LAPTOP, TAG::TV}};
  // The old weapon sits in main, 3, 4 and 5 at once. At level 7 the hammers in main, 3 and 4 turn
  // into melons, in picture and save, while the one in slot 5, the offer, stays.
  for (const Case& c : cases) {
    // Slot 2 holds a weapon the level-up does not touch.
    const Names before = {c.from, TAG::M79, c.from, c.from, c.from};
    show(before);
    save_slots(before);
    save_level(c.level);
    SlotPress::slotPressmain->levelup_update_newweapons();
    EXPECT_EQ(shown(), (Names{c.to, TAG::M79, c.to, c.to, c.from})) << c.level;
    EXPECT_EQ(saved_slots(), (Names{c.to, TAG::M79, c.to, c.to, c.from})) << c.level;
    // An assertion rather than an expectation, because the next line dereferences the template.
    ASSERT_TRUE(thrower().props) << c.level;
    EXPECT_EQ(thrower().props->tag(), c.to) << c.level;
  }
  EXPECT_EQ(errors_of("SlotPress"), 0u);
}

// The level counter passes the level saved before the level-up: the upgrade levels strictly
// between it and the new level run first, in ascending order, then the new level's own step.
TEST_F(SlotBarTest, ALevelUpRunsTheUpgradesOfTheLevelsItJumpedOver) {
  load();
  struct Case {
    int earlier, level;
    Names before, after;
  };
  const Names starting = {TAG::HAMMER, TAG::CROWBAR, TAG::VASE, TAG::HAMMER, TAG::HAMMER};
  // From 2 to 20 the steps of 7, 10, 12, 15 and 17 all run: hammer to melon to barrel, crowbar to
  // laptop to TV, vase to liquor. Ascending order matters, since 15 needs the melon that 7 made.
  // From 14 to 16 the step of 15 runs, but from 15 to 16 it does not, as the earlier level is
  // excluded.
  const Case cases[] = {
      // Without a jump, only the new level's step: 7 saved again upgrades again.
      {6, 7, starting, {TAG::MELON, TAG::CROWBAR, TAG::VASE, TAG::MELON, TAG::HAMMER}},
      {7, 7, starting, {TAG::MELON, TAG::CROWBAR, TAG::VASE, TAG::MELON, TAG::HAMMER}},
      {7, 8, starting, starting},
      {20,
       20,
       {TAG::MELON, TAG::LAPTOP, TAG::VASE, TAG::ALPHA, TAG::M1A1},
       {TAG::MELON, TAG::LAPTOP, TAG::VASE, TAG::ALPHA, TAG::M1A1}},
      // Jumps: slot 4 grows as the held slots do, the offer in slot 5 never.
      {6, 8, starting, {TAG::MELON, TAG::CROWBAR, TAG::VASE, TAG::MELON, TAG::HAMMER}},
      {0, 11, starting, {TAG::MELON, TAG::LAPTOP, TAG::VASE, TAG::MELON, TAG::HAMMER}},
      {14,
       16,
       {TAG::MELON, TAG::LAPTOP, TAG::LIQUOR, TAG::ALPHA, TAG::MELON},
       {TAG::WOODENBARREL, TAG::LAPTOP, TAG::LIQUOR, TAG::ALPHA, TAG::MELON}},
      {15,
       16,
       {TAG::MELON, TAG::LAPTOP, TAG::LIQUOR, TAG::ALPHA, TAG::MELON},
       {TAG::MELON, TAG::LAPTOP, TAG::LIQUOR, TAG::ALPHA, TAG::MELON}},
      {2, 20, starting, {TAG::WOODENBARREL, TAG::TV, TAG::LIQUOR, TAG::WOODENBARREL, TAG::HAMMER}},
  };
  for (const Case& c : cases) {
    const std::string trace = std::to_string(c.earlier) + " to " + std::to_string(c.level);
    show(c.before);
    save_slots(c.before);
    save_level(c.level);
    SlotPress::slotPressmain->levelup_update_newweapons(c.earlier);
    EXPECT_EQ(shown(), c.after) << trace;
    EXPECT_EQ(saved_slots(), c.after) << trace;
  }
  EXPECT_EQ(thrower().props->tag(), TAG::WOODENBARREL) << "each upgrade of the main slot equips";
  EXPECT_EQ(errors_of("SlotPress"), 0u);
}

TEST_F(SlotBarTest, AnUpgradeReequipsOnlyWhenTheMainSlotHeldTheOldWeapon) {
  load();
  // The thrower gets a weapon other than the main slot's crowbar, so equipping from the main slot
  // by mistake would show. Level 7 upgrades only the hammer in slot 2, and the vase must stay
  // equipped.
  thrower().setweapons(TAG::VASE);
  const Names before = {TAG::CROWBAR, TAG::HAMMER, TAG::VASE, TAG::ALPHA, TAG::M1A1};
  show(before);
  save_slots(before);
  save_level(7);
  SlotPress::slotPressmain->levelup_update_newweapons();
  EXPECT_EQ(shown(), (Names{TAG::CROWBAR, TAG::MELON, TAG::VASE, TAG::ALPHA, TAG::M1A1}));
  EXPECT_EQ(thrower().props, thrower().vase);

  // A level between the five upgrades nothing.
  const Names hammers = {TAG::HAMMER, TAG::HAMMER, TAG::HAMMER, TAG::HAMMER, TAG::HAMMER};
  show(hammers);
  save_slots(hammers);
  save_level(8);
  SlotPress::slotPressmain->levelup_update_newweapons();
  EXPECT_EQ(shown(), hammers);
}

TEST_F(SlotBarTest, ALevelUpReloadsTheSlotsItsLevelOpens) {
  save_level(-1);  // restores nothing, so every slot starts untouched
  load(mark_untouched);
  struct Case {
    int level;
    bool main, two, three;
  };
  // The opened slots do not simply grow with the level: 3 reloads only main, 4 all three, 5 main
  // and slot 2, and 6 all three again. This differs from the restore at scene start, which at
  // level 3 fills slots 2 and 3 too.
  const Case cases[] = {{0, true, false, false},   {1, false, false, false}, {2, true, true, false},
                        {3, true, false, false},   {4, true, true, true},    {5, true, true, false},
                        {6, true, true, true},     {9, true, true, true},    {20, true, true, true},
                        {21, false, false, false}, {-3, false, false, false}};
  for (const Case& c : cases) {
    show(kAllUntouched);
    save_slots(kSavedSlots);
    save_level(c.level);
    SlotPress::slotPressmain->levelup_update_newweapons();
    // Slots 4 and 5 are expected untouched at each of these levels, although both have a saved
    // weapon.
    const Names expected = {c.main ? kSavedSlots[0] : U, c.two ? kSavedSlots[1] : U,
                            c.three ? kSavedSlots[2] : U, U, U};
    EXPECT_EQ(shown(), expected) << c.level;
  }
}

TEST_F(SlotBarTest, FromAFreshSaveTheCrowbarOpensAtTwoAndTheVaseAtFour) {
  load();
  ASSERT_EQ(shown(), (Names{TAG::HAMMER, TAG::ALPHA, TAG::ALPHA, TAG::ALPHA, TAG::M1A1}));
  save_level(2);
  SlotPress::slotPressmain->levelup_update_newweapons();
  EXPECT_EQ(shown(), (Names{TAG::HAMMER, TAG::CROWBAR, TAG::ALPHA, TAG::ALPHA, TAG::M1A1}));
  save_level(3);
  SlotPress::slotPressmain->levelup_update_newweapons();
  EXPECT_EQ(image(2).sprite()->name(), TAG::ALPHA);
  save_level(4);
  SlotPress::slotPressmain->levelup_update_newweapons();
  EXPECT_EQ(image(2).sprite()->name(), TAG::VASE);
  // The crowbar and vase shown above are therefore defaults, not saved values.
  EXPECT_EQ(saved_slots(), (Names{"(absent)", "(absent)", "(absent)", "(absent)", "(absent)"}))
      << "a reload only reads";
}

// ---- locks ----

struct LockCase {
  // Used only as the label in failure output; `gun` selects the object.
  const char* shown;
  engine::Ref<Object> PublicObjectHolder::*gun;  // shown when the scene starts; null for none
  bool locked;
};

void PrintTo(const LockCase& c, std::ostream* os) {
  *os << c.shown << (c.locked ? " shown: locks" : " shown: no lock");
}

class StartLock : public SlotBarTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(StartLock, AGatlingOrM1a1ShownAtTheStartLocksSlotsTwoToFive) {
  const auto gun = GetParam().gun;
  save_level(3);
  // The gun is switched on inside the scene build, so it is already active when the start hooks
  // look for it.
  load([gun](PublicObjectHolder& h) {
    if (gun) (h.*gun)->set_active(true);
  });
  const bool locked = GetParam().locked;
  EXPECT_EQ(log.contains(engine::LogLevel::Debug, "set lock"), locked);
  for (const auto* b :
       {&holder().slot_bt2, &holder().slot_bt3, &holder().slot_bt4, &holder().slot_bt5}) {
    EXPECT_EQ((*b)->interactable, !locked);
  }
  EXPECT_TRUE(holder().main_bt->interactable);
  click("slot_bt2");
  // At level 3 slot 2 starts with the crowbar. A locked slot ignores the click and keeps it; a
  // free one swaps and shows the hammer.
  EXPECT_EQ(image(1).sprite()->name(), locked ? TAG::CROWBAR : TAG::HAMMER);
}

INSTANTIATE_TEST_SUITE_P(
    ByGun, StartLock,
    ::testing::Values(LockCase{"gatling", &PublicObjectHolder::gunshoot_gatling, true},
                      LockCase{"m1a1", &PublicObjectHolder::gunshoot_m1a1, true},
                      LockCase{"m79", &PublicObjectHolder::gunshoot_m79, false},
                      LockCase{"nothing", nullptr, false}));

TEST_F(SlotBarTest, SlotsAreFreedAfterARewardUnlessTheMainWeaponIsALockingGun) {
  load();
  struct Case {
    std::string main;
    bool freed;
  };
  // M79 differs from the start check: there an active M79 does not lock, but here an M79 in the
  // main slot keeps the slots locked. GATLING_RED frees them although GATLING does not.
  const Case cases[] = {{TAG::M1A1, false},    {TAG::GATLING, false}, {TAG::M79, false},
                        {TAG::REVOLVER, true}, {TAG::HAMMER, true},   {TAG::GATLING_RED, true}};
  for (const Case& c : cases) {
    // Locking again for each case keeps a slot freed by an earlier case from passing as freed by
    // this one.
    UImanager::uImanager->set_slot_lock();
    image(0).set_sprite(engine::Sprite::add(c.main));
    UImanager::uImanager->set_slot_interactable();
    for (const auto* b :
         {&holder().slot_bt2, &holder().slot_bt3, &holder().slot_bt4, &holder().slot_bt5}) {
      EXPECT_EQ((*b)->interactable, c.freed) << c.main;
    }
  }
}

}  // namespace
}  // namespace slot_bar_test
