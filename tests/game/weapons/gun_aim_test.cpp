/*
 * Checks on scene "main" how a touch turns the aiming rig. The touch point is shifted by
 * aim_to_left and aim_to_bottom, tested against the borders of the screen, and turns the rig only
 * if it lies inside. Each touch lasts one frame and is released for another before the result is
 * read.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/weapons/gun_aim.h"
#include "scenes/scenes.h"
#include "tests/support/game_fixture.h"

namespace {

class GunAimTest : public test_support::GameTest {
 public:
  void SetUp() override {
    scenes::register_all();
    engine->load_scene("main");
    frames(1);
  }
  void touch(float x, float y) {
    auto& input = engine->service<engine::InputSystem>();
    input.set_pointer(true, {x, y});
    frames(1);
    input.set_pointer(false, {x, y});
    frames(1);
  }
  GunAim& aim() { return *GunAim::gunAim; }
};

TEST_F(GunAimTest, TheRigTurnsTowardsTheShiftedTouchPoint) {
  touch(800, 1400);
  ASSERT_FALSE(aim().GetIsOutOfBounds());
  const engine::Vec3 target = engine::Camera::main()->screen_to_world_point(
      {800 - aim().aim_to_left, 1400 - aim().aim_to_bottom, 5});
  const engine::Object& rig = aim().object();
  // Both vectors have length 1, so a dot product of 1 means they point the same way.
  EXPECT_NEAR(glm::dot(rig.forward(), glm::normalize(target - rig.position())), 1.0f, 1e-4f);
}

TEST_F(GunAimTest, TheLeftFifthAndTheBottom500PixelsAreOutOfBounds) {
  struct Case {
    float x, y;
    bool out;
  };
  // aim_to_left is 216 on a 1080-pixel screen: x 216 shifts to 0, which is on the border.
  const Case cases[] = {{216, 1000, true}, {217, 1000, false},       {500, 500, true},
                        {500, 501, false}, {1080 + 216, 1000, true}, {500, 1920 + 500, true}};
  // y 500 shifts to 0, x 1296 to 1080 and y 2420 to 1920: a point exactly on a border is out.
  for (const auto& c : cases) {
    touch(c.x, c.y);
    EXPECT_EQ(aim().GetIsOutOfBounds(), c.out) << c.x << "," << c.y;
  }
  touch(100, 100);
  const engine::Quat after = aim().object().rotation();
  touch(100, 200);
  EXPECT_EQ(after, aim().object().rotation()) << "out of bounds keeps the direction";
}

}  // namespace
