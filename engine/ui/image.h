// A picture on a UI element: the sprite it shows and how much of it is filled, as slot pictures,
// ability covers and bar fills need.
#pragma once

#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"

namespace engine {

class Image : public Component {
  ENGINE_COMPONENT(Image)

  // Empty when none was set or the sprite is gone; `sprite()->name()` then throws, as any empty
  // reference does.
  const Ref<Sprite>& sprite() const { return sprite_; }
  void set_sprite(Sprite* sprite) { sprite_ = sprite; }

  float fill_amount() const { return fill_amount_; }
  // Clamped to 0..1; a value that is not a number reads as 0.
  void set_fill_amount(float amount);

  // Whether the image takes the pointer (and so hides what is under it).
  bool raycast_target = true;

 private:
  Ref<Sprite> sprite_;
  float fill_amount_ = 1.0f;
};

}  // namespace engine
