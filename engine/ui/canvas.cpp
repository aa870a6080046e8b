// Canvas rectangles.
#include "engine/ui/canvas.h"

#include "engine/ui/ui_system.h"

namespace engine {

const TypeInfo& Canvas::static_type() {
  static const TypeInfo info = TypeBuilder<Canvas>("Canvas").build();
  return info;
}

void Canvas::awake() {
  // Taps reach buttons only through the UI service, so a scene with a canvas must have one.
  Engine::current().service<UiSystem>();
}

Rect Canvas::pixel_rect() const {
  if (render_mode == RenderMode::ScreenSpaceOverlay) {
    const Engine& e = Engine::current();
    return {0.0f, 0.0f, static_cast<float>(e.screen_width()),
            static_cast<float>(e.screen_height())};
  }
  if (const auto* rt = object().get_component<RectTransform>()) return rt->rect();
  return {};
}

}  // namespace engine
