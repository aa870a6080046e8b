// The bundled demo's actions: the play button, then taps that walk over the aiming area, with
// exactly the demo's length of game time between them.
#include <gtest/gtest.h>

#include "app/demo.h"
#include "app/limits.h"

namespace {

using app::Action;

TEST(Demo, PlaysExactlyItsLengthInTapsOfOneFrameAndTheFramesBetween) {
  const struct {
    double seconds;
    int fps;
  } cases[] = {{60.0, 60}, {0.75, 60}, {10.0, 1}, {0.01, 60}, {0.0, 60}, {3.3, 1000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.seconds) + " s at " + std::to_string(c.fps));
    app::Demo demo(c.seconds, c.fps);
    const std::optional<Action> play = demo.next();
    ASSERT_TRUE(play);
    EXPECT_EQ(play->kind, Action::Kind::Click);
    EXPECT_EQ(play->name, "PlayBt");
    long frames = 0;
    long taps = 0;
    while (const std::optional<Action> a = demo.next()) {
      if (a->kind == Action::Kind::Tap) {
        ++taps;
        ++frames;
      } else {
        ASSERT_EQ(a->kind, Action::Kind::Frames);
        frames += a->count;
      }
    }
    EXPECT_EQ(frames, app::frames_for(c.seconds, c.fps));
    // One tap every half second, the first at once.
    const long period = std::max(1L, app::frames_for(0.5, c.fps));
    EXPECT_EQ(taps, (frames + period - 1) / period);
  }
}

TEST(Demo, EachTapLandsAwayFromTheOneBefore) {
  // The prop a tap threw is still on its way half a second later, near the line from that tap
  // to the car: the next tap must be clear of it in both directions.
  constexpr float kClear = 150.0f;
  for (long n = 0; n < 64; ++n) {
    const Action a = app::Demo::tap(n);
    const Action b = app::Demo::tap(n + 1);
    EXPECT_GE(std::abs(a.x - b.x), kClear) << n;
    EXPECT_GE(std::abs(a.y - b.y), kClear) << n;
  }
}

}  // namespace
