// Pointer (the first touch or the left mouse button) and letter keys, fed by the driver and
// taken once per frame, so every component sees the same input in one frame.
#pragma once

#include <bitset>

#include "engine/core/engine.h"
#include "engine/core/math.h"

namespace engine {

// Keys named by one letter.
enum class Key { A = 0, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z };

class InputSystem : public Service {
 public:
  explicit InputSystem(Engine& engine);

  // Driver side: the state the next frame takes.
  void set_pointer(bool held, const Vec2& position);
  void press_key(Key key);

  // This frame's view.
  bool pointer_down() const { return down_; }
  bool pointer_held() const { return held_; }
  bool pointer_up() const { return up_; }
  // The last touch point, in pixels from the bottom left.
  const Vec2& pointer_position() const { return position_; }
  bool key_down(Key key) const { return keys_[static_cast<std::size_t>(key)]; }

 private:
  void take_frame();

  bool driver_held_ = false;
  bool driver_pressed_ = false;  // went down since the last frame, even if already up again
  Vec2 driver_position_{0.0f};
  std::bitset<26> driver_keys_;

  bool down_ = false;
  bool held_ = false;
  bool up_ = false;
  bool was_held_ = false;
  Vec2 position_{0.0f};
  std::bitset<26> keys_;
};

// The running engine's input.
class Input {
 public:
  static bool pointer_down() { return system().pointer_down(); }
  static bool pointer_held() { return system().pointer_held(); }
  static bool pointer_up() { return system().pointer_up(); }
  static Vec2 pointer_position() { return system().pointer_position(); }
  static bool key_down(Key key) { return system().key_down(key); }
  static InputSystem& system() { return Engine::current().service<InputSystem>(); }
};

}  // namespace engine
