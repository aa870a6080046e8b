/*
 * Checks how a camera maps pixels to world points and back, and which camera counts as the main
 * one. The fixture tags, moves and turns one camera before each test, so a mapping that left out
 * its position or rotation would fail. Pixels start at the bottom left of a 1080 by 1920 screen,
 * and the third coordinate is the depth.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Camera;
using engine::Object;
using engine::Vec3;

class Cameras : public test_support::EngineTest {
 public:
  void SetUp() override {
    Object* o = Object::create("camera");
    o->set_tag(engine::kMainCameraTag);
    o->set_position({2, 3, -4});
    o->set_rotation(engine::euler(10, 25, 0));
    cam = o->add_component<Camera>();
  }
  Camera* cam = nullptr;
};

TEST_F(Cameras, ScreenToWorldToScreenRoundTripsAtSeveralDepths) {
  for (float depth : {0.5f, 2.0f, 5.0f, 40.0f}) {
    for (engine::Vec2 px : {engine::Vec2(0, 0), engine::Vec2(540, 960), engine::Vec2(1000, 120)}) {
      const Vec3 world = cam->screen_to_world_point({px, depth});
      const Vec3 back = cam->world_to_screen_point(world);
      EXPECT_NEAR(back.x, px.x, 1e-2f);
      EXPECT_NEAR(back.y, px.y, 1e-2f);
      EXPECT_NEAR(back.z, depth, 1e-4f);
    }
  }
}

TEST_F(Cameras, ProjectionFollowsTheLeftHandedFrame) {
  const Object& o = cam->object();
  const Vec3 ahead = o.position() + o.forward() * 10.0f;
  const Vec3 centre = cam->world_to_screen_point(ahead);
  EXPECT_NEAR(centre.x, 540.0f, 1e-2f);
  EXPECT_NEAR(centre.y, 960.0f, 1e-2f);
  EXPECT_GT(cam->world_to_screen_point(ahead + o.right()).x, 540.0f);
  EXPECT_GT(cam->world_to_screen_point(ahead + o.up()).y, 960.0f);
  // The top edge of the screen lies 30 degrees above the view axis.
  const Vec3 top =
      cam->world_to_screen_point(ahead + o.up() * (10.0f * std::tan(glm::radians(30.f))));
  // At depth 10 the point lies 10 * tan 30, about 5.77 units, above the axis, which is half the
  // screen's height: 960 pixels above the centre.
  EXPECT_NEAR(top.y, 1920.0f, 0.5f);
}

TEST_F(Cameras, MainIsTheEnabledTaggedCamera) {
  EXPECT_EQ(Camera::main(), cam);
  cam->set_enabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
  cam->set_enabled(true);
  // The camera is enabled again here, so only the lost tag can rule it out.
  cam->object().set_tag("Untagged");
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(Cameras, ARayThroughAPixelPassesItsWorldPoints) {
  const auto ray = cam->screen_point_to_ray({300, 1500});
  const Vec3 p = cam->screen_to_world_point({300, 1500, 7});
  const Vec3 to_p = glm::normalize(p - ray.origin);
  EXPECT_NEAR(glm::dot(to_p, ray.direction), 1.0f, 1e-5f);
}

}  // namespace
