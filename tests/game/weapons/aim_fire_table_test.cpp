// Aiming and firing on scene "main": each margin of the aiming area on its own, where a bullet
// starts, the second copy of a throw under ability 1, and a gun's interval across hiding.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/media/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/scene/public_object_holder.h"
#include "game/scene/tag.h"
#include "game/weapons/ability.h"
#include "game/weapons/gun_aim.h"
#include "game/weapons/gun_shoot.h"
#include "game/weapons/slot_press.h"
#include "scenes/main/main_scene.h"
#include "tests/support/main_scene.h"

namespace {

using engine::Object;
using engine::Vec2;

class AimAndFire : public test_support::MainSceneTest {
 public:
  static GunAim& aim() { return *GunAim::gunAim; }
  // The touch whose shifted point is (x, y): the aim and every launch subtract the offsets.
  static Vec2 touch_at_shifted(float x, float y) {
    return {x + aim().aim_to_left, y + aim().aim_to_bottom};
  }
  // The reward hand-over puts the gun in hand, as a rewarded video does.
  void equip(const std::string& weapon) {
    SlotPress::slotPress5->slots_weapons_image5->set_sprite(engine::Sprite::find(weapon));
    SlotPress::slotPress5->set_reward_weapons();
    frames(1);
  }
  Vec2 touch_towards_car() {
    const engine::Vec3 s =
        engine::Camera::main()->world_to_screen_point(scenes::layout::kCarPosition);
    return {s.x + aim().aim_to_left, s.y + aim().aim_to_bottom};
  }
  // Live copies by tag, oldest first.
  std::vector<Object*> copies(const std::string& tag) const {
    std::vector<Object*> out;
    for (const auto& o : engine->objects()) {
      if (!o->is_template() && o->alive() && o->compare_tag(tag)) out.push_back(o.get());
    }
    return out;
  }
};

TEST_F(AimAndFire, EachMarginBoundsItsOwnSideOfTheAimingArea) {
  struct Case {
    const char* margin;
    std::int32_t GunAim::*border;
    float x, y;  // the shifted touch point
    bool out;
  };
  // On a 1080 x 1920 screen, each margin 100 or 300 pixels, the other three 0.
  const Case cases[] = {
      {"left", &GunAim::borderLeft, 100, 900, true},
      {"left", &GunAim::borderLeft, 101, 900, false},
      {"left", &GunAim::borderLeft, 1079, 900, false},
      {"right", &GunAim::borderRight, 980, 900, true},
      {"right", &GunAim::borderRight, 979, 900, false},
      {"right", &GunAim::borderRight, 1, 900, false},
      {"top", &GunAim::borderTop, 500, 1620, true},
      {"top", &GunAim::borderTop, 500, 1619, false},
      {"top", &GunAim::borderTop, 500, 1, false},
      {"bottom", &GunAim::borderBottom, 500, 300, true},
      {"bottom", &GunAim::borderBottom, 500, 301, false},
      {"bottom", &GunAim::borderBottom, 500, 1919, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.margin) + " at " + std::to_string(c.x) + "," + std::to_string(c.y));
    aim().borderLeft = aim().borderRight = aim().borderTop = aim().borderBottom = 0;
    aim().*c.border =
        c.border == &GunAim::borderLeft || c.border == &GunAim::borderRight ? 100 : 300;
    tap(touch_at_shifted(540, 960));
    ASSERT_FALSE(aim().GetIsOutOfBounds());
    const engine::Quat before = aim().object().rotation();
    tap(touch_at_shifted(c.x, c.y));
    EXPECT_EQ(aim().GetIsOutOfBounds(), c.out);
    EXPECT_EQ(aim().object().rotation() == before, c.out) << "only a point inside turns the rig";
  }
}

TEST_F(AimAndFire, ABulletStartsAtTheShiftedTouchPointNotAtTheMuzzle) {
  equip(TAG::M1A1);
  const Vec2 at = touch_towards_car();
  input().set_pointer(true, at);
  frames(1);  // the shot's frame: the bullet has not moved yet
  const std::vector<Object*> bullets = copies(TAG::BULLET1);
  ASSERT_EQ(bullets.size(), 1u);
  const engine::Vec3 expected = engine::Camera::main()->screen_to_world_point(
      {at.x - aim().aim_to_left, at.y - aim().aim_to_bottom, 2.0f});
  EXPECT_NEAR(glm::distance(bullets[0]->position(), expected), 0.0f, 1e-4f);
  input().set_pointer(false, at);
  frames(1);
}

TEST_F(AimAndFire, UnderAbilityOneTheSecondCopyDrawsItsOwnRotation) {
  Ability::ability->click_ablity(1);
  frames(1);
  std::set<int> second;
  int differing = 0;
  for (int i = 0; i < 12; ++i) {
    tap(touch_at_shifted(324, 460));
    ASSERT_TRUE(Ability::ability->isab1_on);
    const std::vector<Object*> hammers = copies(TAG::HAMMER);
    ASSERT_EQ(hammers.size(), 2u * (i + 1));
    // Read at once, before physics turns them.
    const float first_z = hammers[hammers.size() - 2]->euler_angles().z;
    const float second_z = hammers.back()->euler_angles().z;
    second.insert(static_cast<int>(std::lround(second_z)) % 360);
    if (std::abs(first_z - second_z) > 0.5f) ++differing;
  }
  EXPECT_GT(second.size(), 6u) << "drawn, not fixed";
  EXPECT_GT(differing, 6) << "a draw of its own, not the first copy's";
}

TEST_F(AimAndFire, AGunShownAgainWithinItsIntervalWaitsForIt) {
  equip(TAG::M79);  // one shot a second
  const engine::Ref<Object>& m79 = holder().gunshoot_m79;
  const engine::AudioSource& sound = *m79->get_component<GunShoot>()->audio;
  const Vec2 at = touch_towards_car();
  tap(at, 6);
  ASSERT_EQ(sound.play_count(), 1);
  m79->set_active(false);
  frames(6);
  m79->set_active(true);
  frames(1);
  tap(at, 1);  // about 0.25 s after the shot
  EXPECT_EQ(sound.play_count(), 1) << "the interval outlives hiding and showing";
  play(1.0);
  tap(at, 1);
  EXPECT_EQ(sound.play_count(), 2);
}

}  // namespace
