// The ammunition counter in scene "main": when a reward weapon's count is used up it hands slot 4's
// weapon back to the main slot, saves, re-equips, frees the slot buttons and hides its bar, once.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/progress/enemy_health.h"
#include "game/progress/health_bar.h"
#include "game/save/save_mark.h"
#include "game/scene/public_object_holder.h"
#include "game/scene/tag.h"
#include "game/weapons/ability.h"
#include "game/weapons/generate_weapons.h"
#include "game/weapons/slot_press.h"
#include "game/weapons/ui_manager.h"
#include "scenes/main/main_scene.h"
#include "scenes/scenes.h"
#include "tests/support/game_fixture.h"

namespace ammunition_counter_test {
namespace {

using engine::Object;
using GunField = engine::Ref<Object> PublicObjectHolder::*;

// Pointers to members, not to objects: the holder exists only once the scene is loaded, so
// guns_shown applies them to the live holder at call time. Table order sets the order of the names
// it returns.
constexpr std::array<GunField, 5> kGuns = {
    &PublicObjectHolder::gunshoot_m1a1, &PublicObjectHolder::gunshoot_gatling,
    &PublicObjectHolder::gunshoot_m79, &PublicObjectHolder::gunshoot_revolver,
    &PublicObjectHolder::gatling_red};
constexpr std::array<GunField, 5> kSecondGuns = {
    &PublicObjectHolder::gunshoot_m1a12, &PublicObjectHolder::gunshoot_gatling2,
    &PublicObjectHolder::gunshoot_m792, &PublicObjectHolder::gunshoot_revolver2,
    &PublicObjectHolder::gatling_red2};

// The helpers reach the scene through static references, so they work only after SetUp. A typical
// test arms the counter with reward_in_use, lowers it with use_bullet, then steps a frame before
// it looks at the result.
class AmmunitionCounter : public test_support::GameTest {
 public:
  void SetUp() override {
    // The scene is loaded by name below, so it has to be registered first.
    scenes::register_all();
    engine->load_scene("main");
    frames(1);
  }

  static PublicObjectHolder& holder() { return *PublicObjectHolder::publicObject; }
  // Empty until a hand-over arms the counter, as the last test checks, so reward_in_use has to
  // come first.
  static EnemyHealth& counter() { return *EnemyHealth::bulletamount; }
  static SlotPress& main_slot() { return *SlotPress::slotPressmain; }
  static std::string shown_main() {
    return main_slot().mains_slots_weapons_image->sprite()->name();
  }
  static std::string shown_slot4() { return main_slot().slots_weapons_image4->sprite()->name(); }
  // An absent key gets its own text, so a save that did not happen reads differently from a wrong
  // picture.
  std::string saved_sprite(const std::string& key) {
    return store().has_key(key) ? store().load_sprite(key, nullptr)->name() : "(absent)";
  }

  // The weapon `waiting` in hand, then a paid video for `reward`: the hand-over moves `waiting`
  // to slot 4 and arms the counter, which starts in the next frame.
  void reward_in_use(const std::string& reward, const std::string& waiting = TAG::HAMMER) {
    // The picture and the equipped weapon are set separately; both must name `waiting` before the
    // hand-over.
    main_slot().mains_slots_weapons_image->set_sprite(engine::Sprite::add(waiting));
    GenerateWeapons::generateWeapons->setweapons(waiting);
    // set_reward_weapons takes no argument: the picture in slot 5 names the reward, so it has to
    // be there first.
    main_slot().slots_weapons_image5->set_sprite(engine::Sprite::add(reward));
    SlotPress::slotPress5->set_reward_weapons();
    frames(1);
    // ASSERT_EQ leaves by a plain return, so this helper has to return void.
    ASSERT_EQ(shown_main(), reward);
    ASSERT_EQ(shown_slot4(), waiting);
  }

  static std::array<bool, 4> buttons_usable() {
    const PublicObjectHolder& h = holder();
    return {h.slot_bt2->interactable, h.slot_bt3->interactable, h.slot_bt4->interactable,
            h.slot_bt5->interactable};
  }
  // An empty result means that no gun of the given table is switched on.
  static std::vector<std::string> guns_shown(const std::array<GunField, 5>& guns) {
    std::vector<std::string> out;
    for (GunField g : guns) {
      if ((holder().*g)->active_self()) out.push_back((holder().*g)->name());
    }
    return out;
  }
  static std::string thrown_weapon() { return GenerateWeapons::generateWeapons->props->tag(); }
};

// ---- the hand-back ----

struct RunOutCase {
  const char* name;
  std::string reward;
  std::string waiting;
  std::vector<std::string> guns_after;  // gun objects shown once the main weapon is re-equipped
  std::string thrown_after;             // the prop a tap then throws
  bool buttons_freed;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RunOutCase. Reports then show the case's name instead of the raw bytes of the struct.
void PrintTo(const RunOutCase& c, std::ostream* os) {
  *os << c.name;
}

class RunOut : public AmmunitionCounter, public ::testing::WithParamInterface<RunOutCase> {};

TEST_P(RunOut, HandsSlotFourBackSavesAndReEquips) {
  const RunOutCase& c = GetParam();
  reward_in_use(c.reward, c.waiting);
  // As a start with a gun in hand leaves them.
  UImanager::uImanager->set_slot_lock();
  // Passing the current count lands on exactly 0 whatever the reward started with, 200 for the
  // M1A1 for instance. The call only lowers the count; the hand-back comes with the next frame.
  counter().use_bullet(counter().Health);
  frames(1);

  EXPECT_TRUE(counter().isbullet0);
  EXPECT_EQ(shown_main(), c.waiting);
  EXPECT_EQ(shown_slot4(), TAG::ALPHA);
  EXPECT_EQ(saved_sprite(SaveMark::main_slots), c.waiting);
  EXPECT_EQ(saved_sprite(SaveMark::slots4), TAG::ALPHA);
  // The default of -1 keeps a missing key apart from a saved 0.
  EXPECT_EQ(store().load_int(SaveMark::bullet, -1), 0);
  EXPECT_EQ(guns_shown(kGuns), c.guns_after);
  EXPECT_TRUE(guns_shown(kSecondGuns).empty());
  // Guns leave the thrown prop alone, so the gatling case still expects the hammer although
  // neither of its weapons is one.
  EXPECT_EQ(thrown_weapon(), c.thrown_after);
  // The buttons were locked before the run-out, so four true values prove that the hand-back freed
  // them. The arrays are named because commas inside braces would split the macro's arguments.
  const std::array<bool, 4> freed = {true, true, true, true};
  const std::array<bool, 4> locked = {false, false, false, false};
  EXPECT_EQ(buttons_usable(), c.buttons_freed ? freed : locked);
  // The streamed part is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(errors().empty()) << errors().front();
}

INSTANTIATE_TEST_SUITE_P(
    Weapons, RunOut,
    ::testing::Values(
        RunOutCase{"M1A1 with the hammer waiting", TAG::M1A1, TAG::HAMMER, {}, TAG::HAMMER, true},
        // The guns are hidden before the waiting one is equipped, so it shows; the M79 keeps the
        // spare slots locked.
        RunOutCase{"gatling with the M79 waiting",
                   TAG::GATLING,
                   TAG::M79,
                   {"gunshoot_m79"},
                   TAG::HAMMER,
                   false},
        // An empty slot 4 leaves the main slot empty and equips nothing.
        RunOutCase{"poison with nothing waiting", TAG::POISON, TAG::ALPHA, {}, TAG::POISON, true}));

TEST_F(AmmunitionCounter, TheBarFadesOutAndIsHiddenThreeSecondsLater) {
  reward_in_use(TAG::M79);
  HealthBar& bar = *HealthBar::healthbar_bullet;
  // The later check for 0 proves a change only if the value starts above it.
  ASSERT_GT(bar.alphaSettings.nullAlpha, 0.0f) << "the scene keeps an empty bar readable";
  counter().use_bullet(10);
  frames(1);
  EXPECT_EQ(bar.alphaSettings.nullAlpha, 0.0f);
  EXPECT_TRUE(holder().bulletamount->active_self());
  // The two steps bracket the delay: 2.9 s falls short of three seconds, and 2.9 + 0.2 = 3.1 s is
  // past it.
  play(2.9);
  EXPECT_TRUE(holder().bulletamount->active_self());
  play(0.2);
  EXPECT_FALSE(holder().bulletamount->active_self());
  EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_F(AmmunitionCounter, ACountBelowZeroRunsOneHandBackAndTheCounterStaysSpent) {
  reward_in_use(TAG::M1A1);
  // 200 - 198 = 2, then 2 - 5 = -3. Both calls come before the frame, so the count passes zero
  // without ever being seen at exactly 0.
  counter().use_bullet(198);
  counter().use_bullet(5);
  ASSERT_EQ(counter().Health, -3);
  frames(1);
  EXPECT_EQ(shown_main(), TAG::HAMMER);
  EXPECT_EQ(counter().Health, 0) << "the shown bar writes a negative count back as 0";

  // Nothing that happens later hands back again until the next hand-over.
  main_slot().slots_weapons_image4->set_sprite(engine::Sprite::add(TAG::VASE));
  // Takes a bullet from a counter already spent. A second hand-back would move the vase from slot
  // 4 to the main slot.
  counter().use_bullet(1);
  frames(2);
  EXPECT_EQ(shown_main(), TAG::HAMMER);
  EXPECT_EQ(shown_slot4(), TAG::VASE);
  EXPECT_EQ(saved_sprite(SaveMark::main_slots), TAG::HAMMER);
  EXPECT_EQ(thrown_weapon(), TAG::HAMMER);
}

TEST_F(AmmunitionCounter, AbilityOneLosesItsSecondGunAtOnceButStaysOn) {
  // The ability goes on before the hand-over, so the reward arrives with its second gun.
  Ability::ability->click_ablity(1);
  frames(1);
  reward_in_use(TAG::M1A1);
  ASSERT_EQ(guns_shown(kSecondGuns), std::vector<std::string>{"gunshoot_m1a12"});
  counter().use_bullet(200);
  frames(1);
  EXPECT_TRUE(guns_shown(kSecondGuns).empty());
  EXPECT_TRUE(guns_shown(kGuns).empty());
  EXPECT_TRUE(Ability::ability->isab1_on);
}

TEST_F(AmmunitionCounter, TheLastBarrelThrownStillFliesAfterTheHandBack) {
  reward_in_use(TAG::BARREL);
  // The barrel starts with 15: 14 used here leave 1, and the tap's throw takes that one.
  counter().use_bullet(14);
  auto& input = engine->service<engine::InputSystem>();
  input.set_pointer(true, {540, 960});
  frames(1);
  input.set_pointer(false, {540, 960});
  frames(1);

  EXPECT_EQ(counter().Health, 0);
  EXPECT_EQ(shown_main(), TAG::HAMMER);
  EXPECT_EQ(thrown_weapon(), TAG::HAMMER);
  std::size_t barrels = 0;
  for (const auto& o : engine->objects()) {
    // A template with this tag, or a barrel already destroyed, must not pass for the one in
    // flight.
    if (!o->is_template() && o->alive() && o->compare_tag(TAG::BARREL)) ++barrels;
  }
  EXPECT_EQ(barrels, 1u);
  EXPECT_TRUE(errors().empty()) << errors().front();
}

// ---- the two roles of one counter ----

TEST_F(AmmunitionCounter, EachRoleCountsOnlyItsOwnOperation) {
  // The level counter goes up with damage, 0 + 50 = 50, and ignores bullets. The ammunition
  // counter ignores damage, staying at 10, and goes down with bullets, 10 - 4 = 6.
  EnemyHealth& level = *EnemyHealth::enemyhealth;
  level.GetDamage(50);
  level.use_bullet(5);
  EXPECT_EQ(level.Health, 50);

  reward_in_use(TAG::M79);
  counter().GetDamage(5);
  EXPECT_EQ(counter().Health, 10);
  counter().use_bullet(4);
  EXPECT_EQ(counter().Health, 6);
}

TEST_F(AmmunitionCounter, ACounterWithNeitherRoleOnlyCachesTheHolder) {
  Object* o = Object::create("Plain");
  auto* plain = o->add_component<EnemyHealth>();
  frames(1);
  EXPECT_EQ(plain->publicObject.get(), &holder());
  plain->GetDamage(5);
  plain->use_bullet(5);
  EXPECT_EQ(plain->Health, 0);
  frames(1);
  // At 0 it would hand back, were it the ammunition counter.
  EXPECT_FALSE(plain->isbullet0);
  EXPECT_FALSE(store().has_key(SaveMark::bullet));
  EXPECT_EQ(shown_main(), TAG::HAMMER);
  // Adding the component claims neither static reference: the level counter is still the scene's
  // own, and the ammunition one stays empty without a hand-over.
  EXPECT_NE(EnemyHealth::enemyhealth.get(), plain);
  EXPECT_FALSE(EnemyHealth::bulletamount);
}

}  // namespace
}  // namespace ammunition_counter_test
