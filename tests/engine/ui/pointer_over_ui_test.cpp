/*
 * Checks what engine::pointer_over_ui() answers for a small overlay scene. Each named case first
 * changes the fixture's canvas, group, image or Play object, then holds the pointer at one fixed
 * point, runs a frame and compares the answer. The last test leaves the scene alone and moves the
 * pointer around Play's edges instead.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::Vec2;
using ui_test::UiScene;

struct RayCase {
  const char* name;
  std::function<void(UiScene&)> arrange;
  bool over;
  // GoogleTest finds this by argument-dependent lookup, so a failing case prints its name instead
  // of the raw bytes of the struct.
  friend void PrintTo(const RayCase& c, std::ostream* os) { *os << c.name; }
};

class PointerOverUi : public UiScene, public ::testing::WithParamInterface<RayCase> {};

TEST_P(PointerOverUi, MatchesTheElementsThatTakeRays) {
  // The change comes before the frame, so the answer is worked out from the changed scene.
  GetParam().arrange(*this);
  input().set_pointer(true, ui_test::kOnPlay);
  frames(1);
  EXPECT_EQ(engine::pointer_over_ui(), GetParam().over);
}

void nothing(UiScene&) {}

INSTANTIATE_TEST_SUITE_P(
    Cases, PointerOverUi,
    ::testing::Values(
        RayCase{"ImageUnderEnabledOverlayCanvas", nothing, true},
        RayCase{"PointerBesideTheImage",
                [](UiScene& s) {
                  // Play then spans x 700 to 900 and y 750 to 850, which leaves the pointer at
                  // (350, 420) outside.
                  s.play->get_component<engine::RectTransform>()->set_anchored_position({800, 800});
                },
                false},
        RayCase{"WorldSpaceCanvas",
                [](UiScene& s) { s.canvas->render_mode = engine::RenderMode::WorldSpace; }, false},
        RayCase{"NestedOverlayUnderWorldSpaceRoot",
                [](UiScene& s) {
                  s.canvas->render_mode = engine::RenderMode::WorldSpace;
                  // The nested canvas keeps the render mode it is created with; the expected false
                  // means the root's mode decides.
                  s.panel->add_component<engine::Canvas>();
                },
                false},
        RayCase{"DisabledCanvas", [](UiScene& s) { s.canvas->set_enabled(false); }, false},
        RayCase{"GroupThatBlocksNoRays", [](UiScene& s) { s.group->blocks_raycasts = false; },
                false},
        RayCase{"DisabledGroupRulesNothing",
                [](UiScene& s) {
                  s.group->blocks_raycasts = false;
                  s.group->set_enabled(false);
                },
                true},
        RayCase{"ImageNotARaycastTarget", [](UiScene& s) { s.image->raycast_target = false; },
                false},
        RayCase{"HiddenImage", [](UiScene& s) { s.play->set_active(false); }, false},
        RayCase{"DisabledImage", [](UiScene& s) { s.image->set_enabled(false); }, false},
        RayCase{"ImageUnderNoCanvas", [](UiScene& s) { s.play->set_parent(nullptr); }, false},
        RayCase{"RayTakingText",
                [](UiScene& s) {
                  s.image->raycast_target = false;
                  // The image no longer takes rays, so a true here can come from the text alone.
                  s.play->add_component<engine::Text>();
                },
                true}),
    [](const ::testing::TestParamInfo<RayCase>& info) { return std::string(info.param.name); });

TEST_F(UiScene, OverlayGeometryIsInPixelsCentredOnThePosition) {
  // Play is 200 x 100 around (300, 400): its edges count, a pixel beyond does not.
  for (auto [point, over] : {std::pair{Vec2(200, 350), true}, std::pair{Vec2(400, 450), true},
                             std::pair{Vec2(199, 400), false}, std::pair{Vec2(300, 451), false}}) {
    // The first two points are opposite corners; the other two miss on one axis only.
    input().set_pointer(true, point);
    frames(1);
    EXPECT_EQ(engine::pointer_over_ui(), over) << point.x << "," << point.y;
  }
}

}  // namespace
