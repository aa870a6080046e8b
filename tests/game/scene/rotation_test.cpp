#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/scene/self_rotate.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Object;
using engine::Vec3;

void expect_near(const Vec3& actual, const Vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class SelfRotateTest : public test_support::EngineTest {
 public:
  Object* spinner(float speed, const Vec3& euler = Vec3(0.0f)) {
    Object* o = nullptr;
    load_scene([&] {
      o = Object::create("Spinner");
      o->set_position({3.0f, 1.0f, 2.0f});
      o->set_euler_angles(euler);
      o->add_component<SelfRotate>()->speed = speed;
    });
    return o;
  }
  // Whole frames of 1/fps covering `seconds`, so every rate plays the same time.
  void play_at(int fps, double seconds) {
    frames(static_cast<int>(std::lround(seconds * fps)), 1.0 / fps);
  }
};

TEST_F(SelfRotateTest, TurnsAtItsSpeedWhateverTheFrameRate) {
  struct Case {
    float speed;
    int fps;
    Vec3 forward_after_one_second;
  };
  // In the left-handed frame a positive turn about up takes forward (+z) to the right (+x).
  const std::vector<Case> cases = {
      {90.0f, 60, {1, 0, 0}}, {90.0f, 30, {1, 0, 0}},   {90.0f, 144, {1, 0, 0}},
      {90.0f, 7, {1, 0, 0}},  {-90.0f, 60, {-1, 0, 0}}, {0.0f, 60, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "speed " << c.speed << " at " << c.fps << " fps");
    Object* o = spinner(c.speed);
    play_at(c.fps, 1.0);
    expect_near(o->forward(), c.forward_after_one_second);
    // Four seconds at 90 degrees a second is one full turn.
    play_at(c.fps, 3.0);
    expect_near(o->forward(), {0, 0, 1});
    expect_near(o->up(), {0, 1, 0});
    expect_near(o->position(), {3, 1, 2});
  }
}

TEST_F(SelfRotateTest, ATiltedObjectSweepsItsTiltAroundTheWorldsVerticalAxis) {
  Object* o = spinner(90.0f, {0.0f, 0.0f, 30.0f});
  const Vec3 up = o->up();  // leaning 30 degrees towards -x
  ASSERT_LT(up.x, -0.4f);
  play_at(60, 1.0);
  // A quarter turn about world up: the lean now points along +z, at the same height. A turn about
  // the object's own up would have left its up where it was.
  expect_near(o->up(), {up.z, up.y, -up.x});
}

}  // namespace
