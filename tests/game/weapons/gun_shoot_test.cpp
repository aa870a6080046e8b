// Gun firing on scene "main": the fire interval and hold-to-fire, what a shot spends, and what
// the ray decides (a bullet, hit effects on the car). Guns are equipped by the reward hand-over,
// as in play, so the ammunition counter is the scene's own.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/lifetime.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/progress/enemy_health.h"
#include "game/scene/public_object_holder.h"
#include "game/scene/tag.h"
#include "game/weapons/ability.h"
#include "game/weapons/gun_aim.h"
#include "game/weapons/gun_shoot.h"
#include "game/weapons/slot_press.h"
#include "scenes/main/main_scene.h"
#include "scenes/scenes.h"
#include "tests/support/game_fixture.h"

namespace {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

// Where the rays go: the middle of car 1's front, the ground short of the car.
const Vec3 kCar = scenes::layout::kCarPosition;
const Vec3 kGround{0.0f, 0.0f, 1.5f};
// A touch between the two labels of the top bar turns the rig above the car, into empty sky.
const Vec2 kSkyTouch{540.0f, 1850.0f};

class GunShootTest : public test_support::GameTest {
 public:
  void SetUp() override {
    scenes::register_all();
    engine->load_scene("main");
    // The scene's effects remove themselves after a moment; here they stay, so counts add up.
    for (const auto& o : engine->objects()) {
      if (auto* life = o->is_template() ? o->get_component<engine::Lifetime>() : nullptr) {
        if (o->name() == "GunHitEffect" || o->name() == "FireHitEffect") life->seconds = 1e6;
      }
    }
    frames(1);
  }

  static PublicObjectHolder& holder() { return *PublicObjectHolder::publicObject; }
  // The weapon goes from slot 5 to the main slot, with its gun and its ammunition.
  void equip(const std::string& weapon) {
    SlotPress::slotPress5->slots_weapons_image5->set_sprite(engine::Sprite::find(weapon));
    SlotPress::slotPress5->set_reward_weapons();
    frames(1);
  }
  static void main_slot(const std::string& weapon) {
    SlotPress::slotPressmain->mains_slots_weapons_image->set_sprite(engine::Sprite::find(weapon));
  }
  static GunShoot& gun(const engine::Ref<Object>& o) { return *o->get_component<GunShoot>(); }
  static int shots(const engine::Ref<Object>& o) { return gun(o).audio->play_count(); }
  static int ammunition() { return EnemyHealth::bulletamount->Health; }

  // The touch point that turns the rig towards a world point: its screen point plus the offsets
  // every touch is shifted by.
  Vec2 touch_towards(const Vec3& world) {
    const Vec3 s = engine::Camera::main()->world_to_screen_point(world);
    const GunAim& aim = *GunAim::gunAim;
    const Vec2 touch{s.x + aim.aim_to_left, s.y + aim.aim_to_bottom};
    EXPECT_TRUE(touch.x > 0 && touch.x < 1080 && touch.y > 0 && touch.y < 1920)
        << touch.x << "," << touch.y;
    EXPECT_EQ(engine->service<engine::UiSystem>().element_at(touch), nullptr)
        << "the touch lies over the interface";
    return touch;
  }
  engine::InputSystem& input() { return engine->service<engine::InputSystem>(); }
  // The pointer goes down for one frame; then it is up for `after` frames.
  void tap(const Vec2& at, int after = 1) {
    input().set_pointer(true, at);
    frames(1);
    input().set_pointer(false, at);
    frames(after);
  }
  void hold(const Vec2& at, int n, double dt) {
    input().set_pointer(true, at);
    frames(n, dt);
    input().set_pointer(false, at);
  }
  // Live copies of a template, by name.
  int copies(const std::string& name) const {
    int n = 0;
    for (const auto& o : engine->objects()) {
      if (!o->is_template() && o->alive() && o->name() == name) ++n;
    }
    return n;
  }
  int bullets() const {
    int n = 0;
    for (const auto& o : engine->objects()) {
      if (!o->is_template() && o->alive() && o->tag().rfind("BULLET", 0) == 0) ++n;
    }
    return n;
  }
};

TEST_F(GunShootTest, AShotAtTheCarPlaysSpendsLaunchesAndPutsAHitEffectOnTheCar) {
  equip(TAG::M1A1);
  ASSERT_TRUE(holder().gunshoot_m1a1->active_self());
  GunShoot& m1a1 = gun(holder().gunshoot_m1a1);
  ASSERT_EQ(ammunition(), 200);
  const Vec2 at = touch_towards(kCar);

  input().set_pointer(true, at);
  frames(1);
  EXPECT_EQ(m1a1.audio->play_count(), 1);
  EXPECT_EQ(m1a1.muzzleFlash->play_count(), 1);
  EXPECT_EQ(m1a1.cartridgeEjection->play_count(), 1);
  EXPECT_EQ(m1a1.ownAnimator->trigger_count("Fire"), 1);
  EXPECT_EQ(ammunition(), 199);
  EXPECT_FLOAT_EQ(m1a1.nextFire, static_cast<float>(engine->time()) + 0.25f);
  EXPECT_EQ(bullets(), 1);

  // The effect sits where the ray met the car's front, facing back along the ray, on the car.
  Object* effect = nullptr;
  for (const auto& o : engine->objects()) {
    if (!o->is_template() && o->name() == "GunHitEffect") effect = o.get();
  }
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->parent(), holder().car1.get());
  const float front = kCar.z - scenes::layout::kCarSize.z / 2;
  EXPECT_NEAR(effect->position().z, front, 1e-3f);
  EXPECT_NEAR(glm::distance(effect->forward(), Vec3(0, 0, -1)), 0.0f, 1e-4f);
  EXPECT_EQ(copies("FireHitEffect"), 0) << "no fire without ability 2";
  input().set_pointer(false, at);
  frames(1);
  EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_F(GunShootTest, TheRayDecidesTheBulletAndTheEffectsButEveryShotCostsItsUnit) {
  equip(TAG::M79);  // one shot a second
  ASSERT_EQ(engine->service<engine::UiSystem>().element_at(kSkyTouch), nullptr);
  struct Case {
    const char* target;
    Vec2 at;
    int bullets;
    int effects;
  };
  const Case cases[] = {{"car", touch_towards(kCar), 1, 1},
                        {"ground", touch_towards(kGround), 1, 0},
                        {"sky", kSkyTouch, 0, 0}};
  for (const Case& c : cases) {
    const int ammo = ammunition();
    const int launched = bullets();
    const int effects = copies("GunHitEffect");
    const int played = shots(holder().gunshoot_m79);
    tap(c.at, 70);
    EXPECT_EQ(shots(holder().gunshoot_m79), played + 1) << c.target;
    EXPECT_EQ(gun(holder().gunshoot_m79).muzzleFlash->play_count(), played + 1) << c.target;
    EXPECT_EQ(ammunition(), ammo - 1) << c.target;
    EXPECT_EQ(bullets(), launched + c.bullets) << c.target;
    EXPECT_EQ(copies("GunHitEffect"), effects + c.effects) << c.target;
  }
}

TEST_F(GunShootTest, WithAbilityTwoAHitOnTheCarPlacesAFireEffectToo) {
  equip(TAG::REVOLVER);
  Ability::ability->click_ablity(2);
  frames(1);
  ASSERT_TRUE(Ability::ability->isab2_on);
  const std::size_t on_car = holder().car1->children().size();
  input().set_pointer(true, touch_towards(kCar));
  frames(1);
  EXPECT_EQ(copies("GunHitEffect"), 1);
  EXPECT_EQ(copies("FireHitEffect"), 1);
  EXPECT_EQ(holder().car1->children().size(), on_car + 2);
}

// Hold-to-fire keeps firing once per interval, rounded up to whole frames: 0.1 s at 0.04 s a
// frame is every third frame. Without it a held finger fires once.
TEST_F(GunShootTest, AHeldFingerFiresOncePerIntervalOnlyForHoldToFireGuns) {
  struct Case {
    const std::string& weapon;
    engine::Ref<Object> PublicObjectHolder::*gun;
    int shots;
  };
  const Case cases[] = {{TAG::GATLING, &PublicObjectHolder::gunshoot_gatling, 9},
                        {TAG::M1A1, &PublicObjectHolder::gunshoot_m1a1, 1}};
  for (const Case& c : cases) {
    equip(c.weapon);
    const engine::Ref<Object>& o = holder().*c.gun;
    ASSERT_TRUE(o->active_in_hierarchy()) << c.weapon;
    const int ammo = ammunition();
    hold(touch_towards(kCar), 25, 0.04);
    EXPECT_EQ(shots(o), c.shots) << c.weapon;
    EXPECT_EQ(ammunition(), ammo - c.shots) << c.weapon;
    o->set_active(false);
    frames(1);
  }
}

// A miss spends the interval as a hit does.
TEST_F(GunShootTest, ATapInsideTheIntervalIsDroppedNotQueued) {
  equip(TAG::M1A1);
  int fired = 0;
  for (const Vec2 at : {touch_towards(kCar), kSkyTouch}) {
    tap(at, 5);  // the next tap comes 0.1 s after this one
    tap(at, 30);
    EXPECT_EQ(shots(holder().gunshoot_m1a1), fired + 1) << at.y;
    tap(at, 30);
    EXPECT_EQ(shots(holder().gunshoot_m1a1), fired + 2) << at.y;
    fired += 2;
  }
  EXPECT_EQ(ammunition(), 196);
}

TEST_F(GunShootTest, OnlyAGunInTheMainSlotSpendsAmmunition) {
  equip(TAG::GATLING_RED);
  const Vec2 at = kSkyTouch;
  struct Case {
    const std::string& main;
    int spent;
  };
  const Case cases[] = {{TAG::M1A1, 1},     {TAG::GATLING, 1},     {TAG::M79, 1},
                        {TAG::REVOLVER, 1}, {TAG::GATLING_RED, 1}, {TAG::HAMMER, 0},
                        {TAG::BARREL, 0},   {TAG::POISON, 0},      {TAG::ALPHA, 0}};
  for (const Case& c : cases) {
    main_slot(c.main);
    const int ammo = ammunition();
    const int played = shots(holder().gatling_red);
    tap(at, 10);
    EXPECT_EQ(shots(holder().gatling_red), played + 1) << c.main;
    EXPECT_EQ(ammunition(), ammo - c.spent) << c.main;
  }
}

TEST_F(GunShootTest, NoShotOutsideTheAimingAreaOrOverTheInterface) {
  equip(TAG::M1A1);
  // The left fifth and the bottom 500 pixels, clear of the interface.
  for (const Vec2 out : {Vec2{200, 1300}, Vec2{600, 460}}) {
    EXPECT_EQ(engine->service<engine::UiSystem>().element_at(out), nullptr);
    tap(out, 30);
  }
  EXPECT_EQ(shots(holder().gunshoot_m1a1), 0);

  const Vec2 at = touch_towards(kCar);
  Object* blocker = Object::create("Blocker", engine::find("Canvas"));
  auto* rect = blocker->add_component<engine::RectTransform>();
  rect->set_anchored_position(at);
  rect->set_size({100, 100});
  blocker->add_component<engine::Image>();
  tap(at, 30);
  EXPECT_EQ(shots(holder().gunshoot_m1a1), 0);
  EXPECT_EQ(ammunition(), 200);

  blocker->set_active(false);
  tap(at);
  EXPECT_EQ(shots(holder().gunshoot_m1a1), 1);
}

TEST_F(GunShootTest, WithAbilityOneOneTapFiresBothGuns) {
  equip(TAG::M1A1);
  Ability::ability->click_ablity(1);
  frames(1);
  ASSERT_TRUE(holder().gunshoot_m1a12->active_self());
  tap(touch_towards(kCar));
  EXPECT_EQ(shots(holder().gunshoot_m1a1), 1);
  EXPECT_EQ(shots(holder().gunshoot_m1a12), 1);
  EXPECT_EQ(ammunition(), 198);
  EXPECT_EQ(bullets(), 2);
}

}  // namespace
