// Pixel geometry of UI elements.
#include "engine/ui/rect_transform.h"

namespace engine {

const TypeInfo& RectTransform::static_type() {
  static const TypeInfo info = TypeBuilder<RectTransform>("RectTransform").build();
  return info;
}

Vec2 RectTransform::anchored_position() const {
  const Vec3& p = object().local_position();
  return {p.x, p.y};
}

void RectTransform::set_anchored_position(const Vec2& p) {
  Object& o = object();
  o.set_local_position({p.x, p.y, o.local_position().z});
}

Rect RectTransform::rect() const {
  const Vec3 p = object().position();
  // A 100 by 40 element at (200, 50) gets the corner (150, 30), so its right edge is at 250.
  return {p.x - size_.x * 0.5f, p.y - size_.y * 0.5f, size_.x, size_.y};
}

void RectTransform::set_as_last_sibling() {
  Object& o = object();
  // The count includes this element, so among three children the index passed is 3, one past the
  // last; a root object keeps its place.
  if (o.parent()) o.set_sibling_index(static_cast<int>(o.parent()->children().size()));
}

}  // namespace engine
