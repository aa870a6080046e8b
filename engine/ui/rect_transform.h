// The rectangle of a UI element. Under a screen-space overlay canvas one unit is one pixel, and an
// element's rectangle is centred on its world position, so hit tests need no layout pass.
#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

// An axis-aligned rectangle: x and y its lower left corner.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  float x_max() const { return x + width; }
  float y_max() const { return y + height; }
  Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Edges count as inside.
  bool contains(const Vec2& p) const {
    return p.x >= x && p.x <= x_max() && p.y >= y && p.y <= y_max();
  }
};

class RectTransform : public Component {
  ENGINE_COMPONENT(RectTransform)

  // The anchored position is the object's local x and y; z is left alone.
  Vec2 anchored_position() const;
  void set_anchored_position(const Vec2& p);

  const Vec2& size() const { return size_; }
  void set_size(const Vec2& size) { size_ = size; }

  // World position ± half the size. Scale is not applied: elements are sized by size alone.
  Rect rect() const;

  // Later siblings are drawn over earlier ones, and so take the pointer first.
  int sibling_index() const { return object().sibling_index(); }
  void set_sibling_index(int index) { object().set_sibling_index(index); }
  void set_as_last_sibling();
  void set_as_first_sibling() { set_sibling_index(0); }

 private:
  Vec2 size_{100.0f, 100.0f};
};

}  // namespace engine
