// The video player runs from awake for its length, then reports paused.
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/media/video_player.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::VideoPlayer;

class Video : public test_support::EngineTest {
 protected:
  VideoPlayer* make(float length, bool play_on_awake = true) {
    VideoPlayer* player = nullptr;
    load_scene([&] {
      player = engine::Object::create("intro")->add_component<VideoPlayer>();
      player->length = length;
      player->play_on_awake = play_on_awake;
    });
    return player;
  }
};

TEST_F(Video, PausedOnceItsLengthHasPlayed) {
  struct Case {
    float length;
    double dt;
    int frames_to_end;
  };
  // 60 frames of 1/60 s sum to a hair under 1 s: the end must still be reached in frame 60.
  const Case cases[] = {{1.0f, 1.0 / 60.0, 60}, {2.5f, 0.5, 5}, {0.0f, 1.0 / 60.0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    VideoPlayer* player = make(c.length);
    EXPECT_TRUE(player->is_playing());
    frames(c.frames_to_end - 1, c.dt);
    EXPECT_FALSE(player->is_paused());
    frames(1, c.dt);
    EXPECT_TRUE(player->is_paused());
    EXPECT_FALSE(player->is_playing());
    EXPECT_DOUBLE_EQ(player->time(), c.length);
  }
}

TEST_F(Video, PauseStopsTheClockAndPlayResumes) {
  VideoPlayer* player = make(2.0f);
  frames(30);
  player->pause();
  EXPECT_TRUE(player->is_paused());
  frames(30);
  EXPECT_NEAR(player->time(), 0.5, 1e-9);
  player->play();
  EXPECT_FALSE(player->is_paused());
  frames(90);
  EXPECT_TRUE(player->is_paused());
  // From its end, play starts the clip again.
  player->play();
  frames(1);
  EXPECT_NEAR(player->time(), 1.0 / 60.0, 1e-9);
}

TEST_F(Video, WithoutPlayOnAwakeItWaits) {
  VideoPlayer* player = make(1.0f, /*play_on_awake=*/false);
  frames(120);
  EXPECT_FALSE(player->is_playing());
  EXPECT_FALSE(player->is_paused());
  EXPECT_EQ(player->time(), 0.0);
}

}  // namespace
