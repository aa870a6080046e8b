// A component that records the contacts and presses its object receives, and can act on them
// and on every fixed step.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/collision.h"

namespace test_support {

class ContactLog : public engine::Component {
  ENGINE_COMPONENT(ContactLog)

  void on_collision_enter(const engine::Collision& c) override;
  void on_mouse_down() override { ++presses; }
  void fixed_update() override {
    if (on_step) on_step(*this);
  }

  std::vector<engine::Collision> hits;
  // The other object's name at the time of each contact, readable after it is gone.
  std::vector<std::string> names;
  int presses = 0;
  std::function<void(ContactLog&, const engine::Collision&)> on_contact;
  std::function<void(ContactLog&)> on_step;
};

}  // namespace test_support
