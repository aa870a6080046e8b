// The root of a UI tree: how it is drawn, and whether it is drawn at all. Elements under a
// disabled canvas, or under one drawn in the world, never take the pointer; nested canvases
// take the mode of the outermost one.
#pragma once

#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

class Canvas : public Component {
  ENGINE_COMPONENT(Canvas)

  void awake() override;

  // The screen rectangle (0, 0, W, H) for an overlay canvas; for a world-space canvas the
  // rectangle of its own RectTransform, or an empty one.
  Rect pixel_rect() const;

  RenderMode render_mode = RenderMode::ScreenSpaceOverlay;
};

}  // namespace engine
