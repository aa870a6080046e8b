// Group state; the flags are looked up through the ancestors each time, so a change shows at once.
#include "engine/ui/canvas_group.h"

namespace engine {

const TypeInfo& CanvasGroup::static_type() {
  static const TypeInfo info = TypeBuilder<CanvasGroup>("CanvasGroup").build();
  return info;
}

void CanvasGroup::set_alpha(float alpha) {
  alpha_ = alpha >= 0.0f ? (alpha <= 1.0f ? alpha : 1.0f) : 0.0f;
}

bool CanvasGroup::interactable_at(const Object& object) {
  for (const Object* o = &object; o; o = o->parent()) {
    for (const auto& c : o->components()) {
      auto* g = dynamic_cast<const CanvasGroup*>(c.get());
      if (g && g->enabled() && !g->interactable) return false;
    }
  }
  return true;
}

}  // namespace engine
