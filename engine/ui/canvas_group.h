// One alpha and two input switches for a whole UI subtree: the flags of every enabled group on
// an element or its ancestors apply to it.
#pragma once

#include "engine/core/engine.h"

namespace engine {

class CanvasGroup : public Component {
  ENGINE_COMPONENT(CanvasGroup)

  float alpha() const { return alpha_; }
  // Clamped to 0..1; a value that is not a number reads as 0.
  void set_alpha(float alpha);

  bool interactable = true;
  bool blocks_raycasts = true;

  // Whether every enabled group on the object and its ancestors lets the player use it.
  static bool interactable_at(const Object& object);

 private:
  float alpha_ = 1.0f;
};

}  // namespace engine
