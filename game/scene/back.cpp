/*
 * Once started, wires the button on its own object so that each click begins an asynchronous load
 * of "main".
 */
#include "game/scene/back.h"

#include "engine/core/scene.h"

const engine::TypeInfo& Back::static_type() {
  static const engine::TypeInfo info = engine::TypeBuilder<Back>("Back").ref(&Back::button).build();
  return info;
}

void Back::start() {
  button = object().get_component<engine::Button>();
  button->on_click.add_listener(*this, [](Back&) { engine::load_scene_async("main"); });
}
