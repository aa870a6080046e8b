/*
 * Drives a scene with one button through pointer taps, direct calls and a driver that finds
 * objects by name, and counts the clicks that reach the listeners. The shared fixture provides the
 * scene, the button and a counter that rises with each click. Pointer input and driver clicks take
 * effect when a frame is played, while a direct click on the button runs its listeners at once and
 * returns whether it was accepted. Refused driver requests are checked by their exact warnings,
 * and failing listeners by their exact errors.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>

#include "engine/core/scene.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::Object;
using engine::Vec2;
using ui_test::Counter;
using ui_test::kBeside;
using ui_test::kOnPlay;
using ui_test::UiScene;

TEST_F(UiScene, ATapClicksOnlyTheButtonItWentDownAndCameUpOn) {
  struct Case {
    Vec2 down, up;
    int clicks;
  };
  // The last case comes up 40 by 25 units away from where it went down but still on the button, so
  // movement within the button does not cancel a click.
  for (const Case& c : {Case{kOnPlay, kOnPlay, 1}, Case{kOnPlay, kBeside, 0},
                        Case{kBeside, kOnPlay, 0}, Case{kOnPlay, kOnPlay + Vec2(40, 25), 1}}) {
    // The counter is not reset between cases, so each one looks at the difference.
    const int before = counter->count;
    tap(c.down, c.up);
    EXPECT_EQ(counter->count - before, c.clicks)
        << "down " << c.down.x << "," << c.down.y << " up " << c.up.x << "," << c.up.y;
  }
  // Holding without coming up clicks nothing.
  input().set_pointer(true, kOnPlay);
  frames(5);
  // Two of the four cases above click, and the held pointer adds nothing to them.
  EXPECT_EQ(counter->count, 2);
}

TEST_F(UiScene, TheTopmostElementTakesTheTap) {
  // A later sibling is drawn over the button and so takes the pointer first.
  Object* cover = element("Cover", panel, {300, 400}, {400, 400});
  cover->add_component<engine::Image>();
  tap(kOnPlay);
  EXPECT_EQ(counter->count, 0);
  // Index 0 puts the cover before its siblings, so the button is now drawn over it and the same
  // tap reaches the button.
  cover->get_component<engine::RectTransform>()->set_sibling_index(0);
  tap(kOnPlay);
  EXPECT_EQ(counter->count, 1);
}

TEST_F(UiScene, TheDriverClicksAButtonByNameInTheClickStep) {
  ui().click("Play");
  EXPECT_EQ(counter->count, 0) << "a click waits for the frame";
  frames(1);
  EXPECT_EQ(counter->count, 1);
  EXPECT_TRUE(warnings().empty());
}

// One way to make the button refuse clicks, with the exact warning the driver should log for it.
struct BlockedCase {
  const char* name;
  // Takes the fixture as an argument because the cases are built before any test's scene exists.
  std::function<void(UiScene&)> arrange;
  const char* warning;
  // GoogleTest finds this function by argument lookup and prints the case's name instead of the
  // raw bytes of the struct.
  friend void PrintTo(const BlockedCase& c, std::ostream* os) { *os << c.name; }
};

// UiScene is already a test fixture, so the parameter comes in through the interface class rather
// than through a second fixture base.
class BlockedClick : public UiScene, public ::testing::WithParamInterface<BlockedCase> {};

// Tries the pointer, a direct call and the driver in turn. The single expected warning belongs to
// the driver: a blocked tap or direct call is refused silently.
TEST_P(BlockedClick, CallsNothing) {
  GetParam().arrange(*this);
  tap(kOnPlay);
  EXPECT_FALSE(button->click());
  ui().click("Play");
  frames(1);
  EXPECT_EQ(counter->count, 0);
  EXPECT_EQ(warnings(), std::vector<std::string>{GetParam().warning});
}

// A hidden parent counts as a hidden button. A disabled button, one marked not interactable and
// one in a group marked so all share the other warning.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlockedClick,
    ::testing::Values(
        BlockedCase{"ButtonHidden", [](UiScene& s) { s.play->set_active(false); },
                    "click \"Play\": the object is not active"},
        BlockedCase{"ParentHidden", [](UiScene& s) { s.panel->set_active(false); },
                    "click \"Play\": the object is not active"},
        BlockedCase{"NotInteractable", [](UiScene& s) { s.button->interactable = false; },
                    "click \"Play\": the button is not interactable"},
        BlockedCase{"GroupNotInteractable", [](UiScene& s) { s.group->interactable = false; },
                    "click \"Play\": the button is not interactable"},
        BlockedCase{"ButtonDisabled", [](UiScene& s) { s.button->set_enabled(false); },
                    "click \"Play\": the button is not interactable"}),
    [](const ::testing::TestParamInfo<BlockedCase>& info) { return std::string(info.param.name); });

TEST_F(UiScene, TheDriverLogsAndSkipsWhatItCannotReach) {
  ui().click("Nowhere");
  ui().click("Game");
  // The two clicks are handled in this frame. The type requests below it are answered without one,
  // which is why their warnings come last.
  frames(1);
  ui().type("Nowhere", "x");
  ui().type("Play", "x");
  EXPECT_EQ(warnings(), (std::vector<std::string>{
                            "click \"Nowhere\": no object of that name",
                            "click \"Game\": the object has no button",
                            "type \"Nowhere\": no object of that name",
                            "type \"Play\": the object has no input field",
                        }));
  EXPECT_EQ(counter->count, 0);
}

// Listeners run in the order they were added. One that throws, one that names an unknown operation
// and one whose target was destroyed are placed before the last, which must still run.
TEST_F(UiScene, ListenersRunGuardedAndSkipTargetsThatAreGone) {
  Counter* by_name = Object::create("by name")->add_component<Counter>();
  Counter* gone = Object::create("gone")->add_component<Counter>();
  Counter* with_bad_name = Object::create("bad name")->add_component<Counter>();
  int after = 0;
  button->on_click.add_listener([] { throw std::runtime_error("boom"); });
  button->on_click.add_listener(*by_name, "hit");
  button->on_click.add_listener(*with_bad_name, "no_such_operation");
  button->on_click.add_listener(*gone, [](Counter& c) { c.count += 10; });
  button->on_click.add_listener([&] { ++after; });
  engine::destroy(&gone->object());
  frames(1);

  // The click counts as accepted even though two of its listeners fail.
  EXPECT_TRUE(button->click());
  EXPECT_EQ(counter->count, 1);
  EXPECT_EQ(by_name->count, 1);
  EXPECT_EQ(after, 1) << "a failing listener stops no other";
  // A plain function's failure is reported under the button, a bound one's under its target
  // component. The destroyed target leaves no entry at all.
  EXPECT_EQ(errors(), (std::vector<std::string>{
                          "Button on Play: boom",
                          "Counter on bad name: Counter has no operation no_such_operation",
                      }));
}

// Copying a tree redirects listeners whose target lies inside it to the matching component of the
// copy, while targets outside the tree stay shared.
TEST_F(UiScene, ACopiedButtonCallsIntoItsOwnCopy) {
  Object* dialog = Object::create_template("Dialog");
  Object* ok = element("Ok", dialog, {0, 0}, {10, 10});
  auto* local = dialog->add_component<Counter>();
  auto* ok_button = ok->add_component<engine::Button>();
  ok_button->on_click.add_listener(*local, &Counter::hit);
  ok_button->on_click.add_listener(*counter, &Counter::hit);  // outside the tree: kept

  Object* copy = engine::instantiate(*dialog, canvas_object);
  EXPECT_TRUE(copy->find_child("Ok")->get_component<engine::Button>()->click());
  EXPECT_EQ(copy->get_component<Counter>()->count, 1);
  // The template's own counter must stay at zero, or clicking a copied dialog would act on the
  // template.
  EXPECT_EQ(local->count, 0);
  EXPECT_EQ(counter->count, 1);
}

}  // namespace
