// A small overlay UI for the UI tests: Canvas -> Panel (a canvas group) -> Play (an image and a
// button whose listener counts on the "Game" object), and a pointer the tests move.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "tests/support/engine_fixture.h"

namespace ui_test {

using engine::Object;
using engine::Vec2;

class Counter : public engine::Component {
  ENGINE_COMPONENT(Counter)
  void hit() { ++count; }
  int count = 0;
};

inline const engine::TypeInfo& Counter::static_type() {
  static const engine::TypeInfo info =
      engine::TypeBuilder<Counter>("Counter").op("hit", &Counter::hit).build();
  return info;
}

// Inside Play's rectangle, and well beside it.
inline constexpr Vec2 kOnPlay{350, 420};
inline constexpr Vec2 kBeside{900, 1500};

class UiScene : public test_support::EngineTest {
 public:
  void SetUp() override {
    canvas_object = Object::create("Canvas");
    canvas = canvas_object->add_component<engine::Canvas>();
    panel = element("Panel", canvas_object, {0, 0}, {0, 0});
    group = panel->add_component<engine::CanvasGroup>();
    play = element("Play", panel, {300, 400}, {200, 100});
    image = play->add_component<engine::Image>();
    button = play->add_component<engine::Button>();
    counter = Object::create("Game")->add_component<Counter>();
    button->on_click.add_listener(*counter, &Counter::hit);
  }

  static Object* element(const std::string& name, Object* parent, Vec2 centre, Vec2 size) {
    Object* o = Object::create(name, parent);
    auto* rt = o->add_component<engine::RectTransform>();
    rt->set_anchored_position(centre);
    rt->set_size(size);
    return o;
  }

  engine::InputSystem& input() { return engine->service<engine::InputSystem>(); }
  engine::UiSystem& ui() { return engine->service<engine::UiSystem>(); }

  // Down at one point for a frame, then up at another in the next.
  void tap(Vec2 down, Vec2 up) {
    input().set_pointer(true, down);
    frames(1);
    input().set_pointer(true, up);
    input().set_pointer(false, up);
    frames(1);
  }
  void tap(Vec2 at) { tap(at, at); }

  Object* canvas_object = nullptr;
  engine::Canvas* canvas = nullptr;
  Object* panel = nullptr;
  engine::CanvasGroup* group = nullptr;
  Object* play = nullptr;
  engine::Image* image = nullptr;
  engine::Button* button = nullptr;
  Counter* counter = nullptr;
};

}  // namespace ui_test
