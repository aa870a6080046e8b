/*
 * Runs the intro and the back button frame by frame and checks what a player would notice: whether
 * the panel is shown, how often the music has started, and which load of scene "main" is current.
 * The intro tests mostly build a small scene by hand and keep its objects in the fixture, so a new
 * load must refill those pointers before they are read again. Time counts from the start of the
 * application and not of the scene, which is why some cases need a new engine and others
 * deliberately keep the old one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/media/audio_source.h"
#include "engine/media/video_player.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "game/scene/back.h"
#include "game/scene/intro.h"
#include "game/scene/public_object_holder.h"
#include "scenes/main/decor.h"
#include "scenes/scenes.h"
#include "tests/support/game_fixture.h"

namespace {

using engine::Object;

class IntroTest : public test_support::EngineTest {
 public:
  struct Scene {
    Object* panel = nullptr;
    engine::VideoPlayer* video = nullptr;
    engine::AudioSource* music = nullptr;
  };

  // The intro on the video player's object inside the panel, the music outside it.
  static Scene build(float length, bool with_player = true) {
    Scene s;
    s.music = Object::create("Music")->add_component<engine::AudioSource>();
    s.panel = Object::create("video_panel");
    Object* video = Object::create("IntroVideo", s.panel);
    // Without a player, video stays null and length is ignored, so such a scene must not reach a
    // test step that pauses the video.
    if (with_player) {
      s.video = video->add_component<engine::VideoPlayer>();
      s.video->length = length;
    }
    auto* intro = video->add_component<Intro>();
    intro->myaudio = s.music;
    intro->video_panel = s.panel;
    return s;
  }
  void load(float length, bool with_player = true) {
    load_scene([this, length, with_player] { scene = build(length, with_player); });
  }
  void new_application() {
    // Resetting first destroys the old engine before the next one is built; a plain assignment
    // would have both alive for a moment. The scene member keeps its old pointers until load runs.
    engine.reset();
    engine = std::make_unique<engine::Engine>();
  }
  bool shown() const { return scene.panel->active_self(); }
  int music_starts() const { return scene.music->play_count(); }

  Scene scene;
};

TEST_F(IntroTest, EndsOnceAtTheVideosEndItsPauseOrTheTwentySecondCutOff) {
  struct Case {
    const char* name;
    float length;
    // Only the sign is read: the pause itself falls at last_shown, so the two times must agree, as
    // 2.0 and 2.0 do.
    double pause_at;    // < 0: never paused
    double last_shown;  // application seconds, in frames of half a second
  };
  const std::vector<Case> cases = {
      {"a clip that ends", 5.0f, -1.0, 4.5},
      {"a clip paused early", 60.0f, 2.0, 2.0},
      // Exactly 20 seconds is not more than 20: the cut-off comes one frame later.
      {"a clip still playing at 20 s", 60.0f, -1.0, 20.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a clock at zero: the first one alone runs 4.5 + 0.5 + 30 = 35 seconds, past
    // the cut-off for the cases after it.
    new_application();
    load(c.length);
    const double dt = 0.5;  // exact in binary, so the boundary frames are exact
    // For the 5-second clip this is 9 frames of 0.5, up to 4.5; the single frame further down
    // lands on 5.0 and must end the intro.
    play(c.last_shown, dt);
    if (c.pause_at >= 0) scene.video->pause();
    EXPECT_TRUE(shown());
    EXPECT_EQ(music_starts(), 0);

    frames(1, dt);
    EXPECT_FALSE(shown());
    EXPECT_EQ(music_starts(), 1);
    // The hidden panel takes the intro with it: the music is not started again.
    play(30.0, dt);
    EXPECT_EQ(music_starts(), 1);
    EXPECT_TRUE(errors().empty());
  }
}

TEST_F(IntroTest, ALaterLoadOfTheSceneShowsNoIntroBecauseTheLimitCountsFromTheApplicationStart) {
  load(5.0f);
  play(21.0);
  EXPECT_FALSE(shown());

  // The clock already stands past 20 seconds, so even a 60-second clip is hidden by the first
  // frame. The count of 1 below belongs to the new scene's own music source.
  load(60.0f);
  EXPECT_TRUE(shown());
  frames(1);
  EXPECT_FALSE(shown());
  EXPECT_EQ(music_starts(), 1);
}

TEST_F(IntroTest, WithoutAVideoPlayerEachFrameFailsUntilTheCutOffStillEndsTheIntro) {
  load(0.0f, /*with_player=*/false);
  play(10.0);
  const std::vector<std::string> failures = errors();
  ASSERT_FALSE(failures.empty());
  EXPECT_EQ(failures.front().rfind("Intro on IntroVideo: ", 0), 0u) << failures.front();
  EXPECT_TRUE(shown());
  EXPECT_EQ(music_starts(), 0);

  // 10 + 10.5 = 20.5 seconds, just past the cut-off.
  play(10.5);
  EXPECT_FALSE(shown());
  EXPECT_EQ(music_starts(), 1);
}

TEST_F(IntroTest, TheScenesIntroEndsWithItsClipAndLetsTapsThroughMeanwhile) {
  load_scene([] {
    auto* holder = Object::create("GameManager")->add_component<PublicObjectHolder>();
    Object::create("Canvas")->add_component<engine::Canvas>();
    scenes::build_decor(*holder);
  });
  Object* panel = engine::find("video_panel");
  auto* music = engine::find("Music")->get_component<engine::AudioSource>();
  ASSERT_NE(panel, nullptr);
  frames(1);
  EXPECT_EQ(engine->service<engine::UiSystem>().element_at({540.0f, 960.0f}), nullptr);

  // Stays well short of 20 seconds, so the clip's own end must be what hides the panel.
  play(10.0);
  EXPECT_FALSE(panel->active_self());
  EXPECT_EQ(music->play_count(), 1);
  EXPECT_TRUE(errors().empty());
}

class BackTest : public test_support::GameTest {
 public:
  void SetUp() override { scenes::register_all(); }
  static engine::Button* back_button(const char* name) {
    Object* o = Object::create(name);
    auto* button = o->add_component<engine::Button>();
    o->add_component<Back>();
    return button;
  }
  // Tells one load of "main" from another by its manager's creation number; 0 means that no
  // manager exists.
  static std::uint64_t main_seq() {
    Object* manager = engine::find("GameManager");
    return manager ? manager->creation_seq() : 0;
  }
};

TEST_F(BackTest, AClickInAnotherSceneLoadsMainAtTheEndOfTheFrame) {
  engine::Button* button = nullptr;
  load_scene([&] { button = back_button("BackButton"); });
  frames(1);
  ASSERT_TRUE(button->click());
  EXPECT_EQ(main_seq(), 0u);  // the load waits for the end of the frame
  frames(1);
  EXPECT_NE(main_seq(), 0u);
  EXPECT_EQ(engine::find("BackButton"), nullptr);
  EXPECT_TRUE(errors().empty());
}

TEST_F(BackTest, EveryClickLoadsMainAgainAlsoFromMainItself) {
  engine->load_scene("main");
  engine::Button* button = back_button("BackButton");
  // Keeps the button through the loads it causes, so the same pointer can be clicked in each
  // round.
  engine::dont_destroy_on_load(&button->object());
  frames(1);

  std::vector<std::uint64_t> loads = {main_seq()};
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(button->click());
    frames(1);
    loads.push_back(main_seq());
    EXPECT_NE(loads.back(), 0u);
    EXPECT_NE(loads.back(), loads[loads.size() - 2]) << "click " << i + 1 << " loaded nothing";
  }
}

}  // namespace
