// A press casts a ray from the main camera; the first object hit gets on_mouse_down().
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "tests/engine/physics/physics_fixture.h"

namespace {

using engine::Object;
using engine::Vec2;
using test_support::ContactLog;

struct PressCase {
  const char* name;
  Vec2 at;
  bool blocker;  // another box between the camera and the target
  int target_layer;
  int target_presses;
};

class PointerPress : public test_support::PhysicsTest,
                     public ::testing::WithParamInterface<PressCase> {};

TEST_P(PointerPress, ReachesTheFirstObjectUnderThePointer) {
  const PressCase& c = GetParam();
  ContactLog *target = nullptr, *blocker = nullptr;
  load_scene([&] {
    Object* cam = Object::create("camera");
    cam->set_tag(engine::kMainCameraTag);
    cam->set_local_position({0.0f, 0.0f, -10.0f});
    cam->add_component<engine::Camera>();
    Object* t = box("target", {0.0f, 0.0f, 0.0f});
    t->set_layer(c.target_layer);
    target = log_on(t);
    // At z -5 the blocker stands between the camera at z -10 and the target at the origin, so the
    // ray meets it first; the pointer stays null in the other cases.
    if (c.blocker) blocker = log_on(box("blocker", {0.0f, 0.0f, -5.0f}));
  });
  auto& input = engine->service<engine::InputSystem>();
  // Held for three frames: one press.
  input.set_pointer(true, c.at);
  frames(3);
  // The release gets its own frame before the counts are read, so a release that counted as
  // another press would show.
  input.set_pointer(false, c.at);
  frames(1);
  EXPECT_EQ(target->presses, c.target_presses);
  if (blocker) {
    EXPECT_EQ(blocker->presses, 1);
  }
}

// Pixel (540, 960) is the middle of the screen, so its ray runs along the camera's view axis into
// the target. A target on layer 2 is passed over although the ray goes through it.
INSTANTIATE_TEST_SUITE_P(
    Cases, PointerPress,
    ::testing::Values(PressCase{"over", {540.0f, 960.0f}, false, 0, 1},
                      PressCase{"beside", {100.0f, 300.0f}, false, 0, 0},
                      PressCase{"behind_another", {540.0f, 960.0f}, true, 0, 0},
                      PressCase{"ignore_raycast_layer", {540.0f, 960.0f}, false, 2, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
