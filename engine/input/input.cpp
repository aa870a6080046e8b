// Turns the driver's pointer and key state into this frame's edges.
#include "engine/input/input.h"

namespace engine {

InputSystem::InputSystem(Engine& engine) {
  engine.add_phase(Phase::Input, "input", [this] { take_frame(); });
}

void InputSystem::set_pointer(bool held, const Vec2& position) {
  // Latched until take_frame, so a tap that starts and ends between two frames still gives one
  // frame of down and held.
  if (held && !driver_held_) driver_pressed_ = true;
  driver_held_ = held;
  if (held) driver_position_ = position;
}

void InputSystem::press_key(Key key) {
  driver_keys_.set(static_cast<std::size_t>(key));
}

void InputSystem::take_frame() {
  down_ = driver_pressed_ || (driver_held_ && !was_held_);
  held_ = driver_held_ || driver_pressed_;
  up_ = was_held_ && !driver_held_;
  // Must follow the edges above, which compare the driver's state with that of the frame before.
  was_held_ = driver_held_;
  position_ = driver_position_;
  driver_pressed_ = false;
  keys_ = driver_keys_;
  driver_keys_.reset();
}

}  // namespace engine
