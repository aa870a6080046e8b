/*
 * Taps on scene "main" and checks which copies of props the thrower leaves in the world. The
 * fixture loads the scene and plays one frame before a test uses the components' static instances;
 * tests then equip a prop through setweapons, tap a point and collect the live objects with that
 * prop's tag. Ammunition is watched through a counter that the test creates itself, and doubling
 * is switched on through the ability component. Timing matters throughout, because checks on
 * position, speed and rotation hold only for a set number of frames after the throw.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/progress/enemy_health.h"
#include "game/scene/public_object_holder.h"
#include "game/scene/tag.h"
#include "game/weapons/ability.h"
#include "game/weapons/generate_weapons.h"
#include "game/weapons/gun_aim.h"
#include "scenes/scenes.h"
#include "tests/support/game_fixture.h"

namespace {

using engine::Object;

class Thrower : public test_support::GameTest {
 public:
  void SetUp() override {
    scenes::register_all();
    engine->load_scene("main");
    frames(1);
  }
  engine::InputSystem& input() { return engine->service<engine::InputSystem>(); }
  // Plays one frame with the pointer down and none after the release, so a copy can be measured
  // before later frames move it. Taps made back to back, with no frame between them, must still
  // count as separate presses.
  void tap(float x, float y) {
    input().set_pointer(true, {x, y});
    frames(1);
    input().set_pointer(false, {x, y});
  }
  // Live copies of the templates, by tag.
  std::vector<Object*> thrown(const std::string& tag) const {
    // Copies come out in the order of engine->objects(), and the rotation test takes the last one
    // as the newest. The pointers are borrowed from the engine, so collect them again after
    // playing frames that may destroy objects.
    std::vector<Object*> out;
    for (const auto& o : engine->objects()) {
      if (!o->is_template() && o->alive() && o->compare_tag(tag)) out.push_back(o.get());
    }
    return out;
  }
  GenerateWeapons& thrower() { return *GenerateWeapons::generateWeapons; }
  PublicObjectHolder& holder() { return *PublicObjectHolder::publicObject; }
  EnemyHealth* ammunition_counter(int count) {
    // Fields first, then the awake that publishes it, as scene data places a counter.
    Object* o = Object::create("ammo");
    o->set_active(false);
    auto* c = o->add_component<EnemyHealth>();
    c->isbullet = true;
    c->Health = count;
    o->set_active(true);
    return c;
  }
};

TEST_F(Thrower, ACopyStartsAtTheShiftedTouchPointTwoUnitsInFrontOfTheCamera) {
  tap(700, 1300);
  const auto copies = thrown(TAG::HAMMER);
  ASSERT_EQ(copies.size(), 1u);
  const GunAim& aim = *GunAim::gunAim;
  // Pins the offset before it is used to compute the expected point, which would otherwise follow
  // a wrong value unnoticed. Here the touch at x 700 becomes 700 - 216 = 484.
  EXPECT_FLOAT_EQ(aim.aim_to_left, 216.0f);
  const engine::Vec3 expected = engine::Camera::main()->screen_to_world_point(
      {700 - aim.aim_to_left, 1300 - aim.aim_to_bottom, 2.0f});
  EXPECT_NEAR(glm::distance(copies[0]->position(), expected), 0.0f, 1e-4f);
  EXPECT_EQ(copies[0]->parent(), nullptr);
}

TEST_F(Thrower, TheForceIsOnePushAlongTheThrowDirection) {
  tap(540, 960);
  frames(1);  // one physics step has pushed it
  const auto copies = thrown(TAG::HAMMER);
  ASSERT_EQ(copies.size(), 1u);
  const auto* body = copies[0]->get_component<engine::Rigidbody>();
  // A force of 2650 acting for one step of 0.02 s adds a momentum of 53, so a body of mass 2 would
  // gain a speed of 26.5. Gravity's share, about 0.196, exceeds the tolerance of 0.05 and has to
  // be part of the sum.
  const engine::Vec3 push = thrower().generate_point->forward() * (2650.0f * 0.02f / body->mass());
  // Gravity adds its share of the one step.
  EXPECT_NEAR(glm::distance(body->velocity(), push + engine::Vec3(0, -9.81f * 0.02f, 0)), 0.0f,
              0.05f);
}

TEST_F(Thrower, TapsOverTheInterfaceOrWithAGunShownThrowNothing) {
  Object* canvas = engine->find("Canvas");
  Object* button = Object::create("Button", canvas);
  // The object is a button in name only: it has an image but no Button component, and it must
  // block the throw all the same.
  button->add_component<engine::RectTransform>()->set_anchored_position({100, 100});
  button->add_component<engine::Image>();
  tap(100, 100);
  EXPECT_TRUE(thrown(TAG::HAMMER).empty());
  holder().gunshoot_m79->set_active(true);
  tap(540, 960);
  EXPECT_TRUE(thrown(TAG::HAMMER).empty());
  // The second guns do not block.
  holder().gunshoot_m79->set_active(false);
  // The first gun has to be hidden by now, or its own block would hide the effect of this one.
  holder().gunshoot_m792->set_active(true);
  tap(540, 960);
  // The count covers all the taps so far, so it also confirms that the blocked ones threw nothing
  // later.
  EXPECT_EQ(thrown(TAG::HAMMER).size(), 1u);
}

TEST_F(Thrower, HoldingTheFingerThrowsOnce) {
  input().set_pointer(true, {540, 960});
  frames(20);
  input().set_pointer(false, {540, 960});
  frames(1);
  EXPECT_EQ(thrown(TAG::HAMMER).size(), 1u);
  tap(540, 960);
  EXPECT_EQ(thrown(TAG::HAMMER).size(), 2u);
}

TEST_F(Thrower, AbilityOneThrowsTwoBarrelsAtOnePlaceForOneUnit) {
  EnemyHealth* ammo = ammunition_counter(15);
  thrower().setweapons(TAG::BARREL);
  Ability::ability->click_ablity(1);  // begins in the tap's frame, before the throw step
  tap(540, 960);
  ASSERT_TRUE(Ability::ability->isab1_on);
  const auto barrels = thrown(TAG::BARREL);
  ASSERT_EQ(barrels.size(), 2u);
  EXPECT_NEAR(glm::distance(barrels[0]->position(), barrels[1]->position()), 0.0f, 1e-5f);
  // Two copies cost one unit: 15 becomes 14.
  EXPECT_EQ(ammo->Health, 14);
  // Another prop is equipped so that its copy is counted apart from the two barrels.
  thrower().setweapons(TAG::POISON);
  play(15.0);  // the doubling lasts half the ability's cycle
  ASSERT_FALSE(Ability::ability->isab1_on);
  tap(540, 960);
  EXPECT_EQ(thrown(TAG::POISON).size(), 1u);
  EXPECT_EQ(ammo->Health, 13);
  thrower().setweapons(TAG::VASE);
  tap(540, 960);
  EXPECT_EQ(ammo->Health, 13) << "props without ammunition spend none";
}

TEST_F(Thrower, SetweaponsEquipsByNameAndNeverHidesOrClears) {
  const engine::Ref<Object> before = thrower().props;
  // Neither of these two names may change the equipped prop or show a gun.
  thrower().setweapons(TAG::ALPHA);
  thrower().setweapons("hammer");
  EXPECT_EQ(thrower().props, before);
  for (auto* gun : {&holder().gunshoot_m1a1, &holder().gunshoot_gatling, &holder().gunshoot_m79,
                    &holder().gunshoot_revolver, &holder().gatling_red}) {
    EXPECT_FALSE((*gun)->active_self());
  }
  const std::pair<const std::string*, engine::Ref<Object> GenerateWeapons::*> props[] = {
      {&TAG::CROWBAR, &GenerateWeapons::crowbar},
      {&TAG::TV, &GenerateWeapons::TV},
      {&TAG::LIQUOR, &GenerateWeapons::liquor},
      {&TAG::WOODENBARREL, &GenerateWeapons::woodenbarrel},
      {&TAG::MELON, &GenerateWeapons::melon},
      {&TAG::LAPTOP, &GenerateWeapons::laptop}};
  for (const auto& [name, field] : props) {
    thrower().setweapons(*name);
    EXPECT_EQ(thrower().props, thrower().*field) << *name;
  }
  thrower().setweapons(TAG::VASE);
  // Equipping a gun shows its object but leaves props on the vase. The tap below throws no vase
  // because the shown gun blocks it.
  thrower().setweapons(TAG::GATLING);
  EXPECT_TRUE(holder().gunshoot_gatling->active_self());
  EXPECT_EQ(thrower().props, thrower().vase);
  tap(540, 960);
  EXPECT_TRUE(thrown(TAG::VASE).empty());
  thrower().setweapons(TAG::HAMMER);
  EXPECT_TRUE(holder().gunshoot_gatling->active_self()) << "equipping a prop hides no gun";
  // Equipping the hammer did not hide the gun, so the test hides it, and only then does the hammer
  // fly.
  holder().gunshoot_gatling->set_active(false);
  tap(540, 960);
  EXPECT_EQ(thrown(TAG::HAMMER).size(), 1u);
}

TEST_F(Thrower, RotationsAreWholeDegreesAboutZ) {
  std::set<int> seen;
  // The launch rotation, read from a copy right after its launch, before physics turns it.
  for (int i = 0; i < 12; ++i) {
    tap(540, 960);
    Object* latest = thrown(TAG::HAMMER).back();
    const engine::Vec3 e = latest->euler_angles();
    EXPECT_NEAR(e.x, 0.0f, 1e-3f);
    EXPECT_NEAR(e.y, 0.0f, 1e-3f);
    EXPECT_NEAR(e.z, std::round(e.z), 2e-3f);
    // An angle such as 359.999 rounds to 360, and the remainder folds it onto 0 so that one
    // rotation is not counted twice.
    seen.insert(static_cast<int>(std::lround(e.z)) % 360);
  }
  // Twelve draws may repeat, so seven different angles are enough.
  EXPECT_GT(seen.size(), 6u) << "drawn, not fixed";
}

TEST_F(Thrower, GeneratebulletLaunchesOneCopyAndSpendsNothing) {
  EnemyHealth* ammo = ammunition_counter(10);
  thrower().setweapons(TAG::BARREL);
  // Ability 1 truly on: its own timer keeps the flag, where one set from outside is cleared.
  Ability::ability->click_ablity(1);
  frames(1);
  ASSERT_TRUE(Ability::ability->isab1_on);
  // The prop to launch comes from the argument, not from props, and no tap is needed. Barrels do
  // cost ammunition when thrown by a tap, so a counter still at 10 means something here.
  thrower().generatebullet(thrower().melon);
  EXPECT_EQ(thrown(TAG::MELON).size(), 1u) << "never doubled under ability 1";
  EXPECT_TRUE(thrown(TAG::BARREL).empty()) << "the equipped prop is not thrown";
  EXPECT_EQ(ammo->Health, 10);
}

}  // namespace
