// Scene "main" as the runner builds it, with a player's taps and button clicks.
#pragma once

#include <string>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "game/scene/public_object_holder.h"
#include "scenes/scenes.h"
#include "tests/support/game_fixture.h"

namespace test_support {

class MainSceneTest : public GameTest {
 public:
  void SetUp() override { start(); }
  // Loads scene "main" through the runner's registration and plays its first frame.
  void start(double dt = kFrame) {
    scenes::register_all();
    engine->load_scene("main");
    frames(1, dt);
  }

  engine::InputSystem& input() { return engine->service<engine::InputSystem>(); }
  // The pointer goes down for one frame, then stays up for `after` frames.
  void tap(const engine::Vec2& at, int after = 1) {
    input().set_pointer(true, at);
    frames(1);
    input().set_pointer(false, at);
    frames(after);
  }
  // A player's click on the shown button of that name; false when there is none to click.
  bool click(const std::string& name) {
    engine::Object* o = engine->find(name);
    engine::Button* button = o ? o->get_component<engine::Button>() : nullptr;
    return button && button->click();
  }
  static PublicObjectHolder& holder() { return *PublicObjectHolder::publicObject; }
};

}  // namespace test_support
