/*
 * Checks floating texts from the moment they are shown until they expire, as seen through the main
 * camera. The fixture sets up a tagged camera before each test, and the tests call show, advance
 * time with frames of a chosen length and read the entries back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/object.h"
#include "engine/floating_text/floating_text.h"
#include "engine/render/camera.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::FloatingText;
using engine::Object;
using engine::Vec3;

class FloatingTexts : public test_support::EngineTest {
 public:
  void SetUp() override {
    Object* o = Object::create("camera");
    o->set_tag(engine::kMainCameraTag);
    // Placed off the axes and turned, so that a position left unprojected cannot match by chance.
    o->set_position({1, 4, -6});
    o->set_rotation(engine::euler(15, -10, 0));
    camera = o->add_component<engine::Camera>();
  }
  engine::Camera* camera = nullptr;
};

TEST_F(FloatingTexts, AnEntryAppearsAtTheCameraProjectionOfItsWorldPosition) {
  frames(3);
  const Vec3 at{0.5f, 1.2f, 3.0f};
  FloatingText::show(0, at, "135+20");
  ASSERT_EQ(FloatingText::entries().size(), 1u);
  const auto& e = FloatingText::entries()[0];
  const Vec3 expected = camera->world_to_screen_point(at);
  EXPECT_EQ(e.text, "135+20");
  EXPECT_EQ(e.style, 0);
  EXPECT_EQ(e.alpha, 1.0f);
  EXPECT_NEAR(e.screen_position.x, expected.x, 1e-3f);
  EXPECT_NEAR(e.screen_position.y, expected.y, 1e-3f);
  EXPECT_NEAR(e.screen_position.z, expected.z, 1e-5f);
  // Off the centre of the screen, so a projection that ignored the camera would show.
  EXPECT_GT(std::abs(expected.x - 540.0f), 10.0f);
}

TEST_F(FloatingTexts, EntriesRiseAndFadeThenAreGoneAfterTheirLife) {
  FloatingText::show(0, {0, 0, 5}, "9");
  const float start_y = FloatingText::entries()[0].screen_position.y;
  frames(5, 0.1);
  FloatingText::show(0, {0, 0, 5}, "10");
  ASSERT_EQ(FloatingText::entries().size(), 2u);
  const auto& first = FloatingText::entries()[0];
  EXPECT_GT(first.screen_position.y, start_y);
  // Five frames of 0.1 s leave half of a one-second life, so alpha is down from 1 to 0.5.
  EXPECT_NEAR(first.alpha, 0.5f, 1e-4f);

  frames(4, 0.1);
  ASSERT_EQ(FloatingText::entries().size(), 2u) << "0.9 s old: still there";
  // The tenth frame brings the first entry to 1.0 s and removes it, while the second, shown 0.5 s
  // later, is only half way through.
  frames(1, 0.1);
  ASSERT_EQ(FloatingText::entries().size(), 1u);
  EXPECT_EQ(FloatingText::entries()[0].text, "10");
  frames(5, 0.1);
  EXPECT_TRUE(FloatingText::entries().empty());
  // The count covers every text shown in this test, so it stays at 2 after both entries are gone.
  EXPECT_EQ(FloatingText::shown_count(), 2u);
}

TEST_F(FloatingTexts, WithoutAMainCameraNothingIsShown) {
  // The camera keeps its tag, but a disabled one does not serve as the main camera.
  camera->set_enabled(false);
  FloatingText::show(0, {0, 0, 5}, "7");
  EXPECT_TRUE(FloatingText::entries().empty());
  EXPECT_EQ(FloatingText::shown_count(), 0u);
  EXPECT_EQ(warnings(),
            std::vector<std::string>{"floating text \"7\": no main camera to show it through"});
}

}  // namespace
