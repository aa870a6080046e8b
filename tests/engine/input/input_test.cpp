/*
 * Feeds pointer and key events in between frames and checks what the next frame reports. Events
 * are set first and a frame is run before the state is read: a press reads as down for a single
 * frame, and the pointer as held until its release.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "tests/support/engine_fixture.h"

namespace {

class Inputs : public test_support::EngineTest {
 public:
  engine::InputSystem& input() { return engine->service<engine::InputSystem>(); }
};

TEST_F(Inputs, ATapIsDownForOneFrameThenUp) {
  input().set_pointer(true, {10, 20});
  frames(1);
  EXPECT_TRUE(input().pointer_down());
  EXPECT_TRUE(input().pointer_held());
  EXPECT_EQ(input().pointer_position(), engine::Vec2(10, 20));
  frames(1);
  EXPECT_FALSE(input().pointer_down());
  EXPECT_TRUE(input().pointer_held());
  // The release carries a zero position, which must not replace the last one.
  input().set_pointer(false, {});
  frames(1);
  EXPECT_TRUE(input().pointer_up());
  EXPECT_FALSE(input().pointer_held());
  EXPECT_EQ(input().pointer_position(), engine::Vec2(10, 20)) << "the last touch point stays";
}

TEST_F(Inputs, APressReleasedBeforeTheFrameStillCounts) {
  input().set_pointer(true, {1, 2});
  // Both changes arrive before any frame, so the press has to be remembered although the pointer
  // is already up.
  input().set_pointer(false, {});
  frames(1);
  EXPECT_TRUE(input().pointer_down());
}

TEST_F(Inputs, KeysAreDownForOneFrame) {
  input().press_key(engine::Key::A);
  frames(1);
  EXPECT_TRUE(engine::Input::key_down(engine::Key::A));
  EXPECT_FALSE(engine::Input::key_down(engine::Key::B));
  frames(1);
  EXPECT_FALSE(engine::Input::key_down(engine::Key::A));
}

}  // namespace
