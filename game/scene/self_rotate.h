// Keeps a display object turning about the world's vertical axis at a set speed, whatever the
// frame rate.
#pragma once

#include "engine/core/engine.h"

class SelfRotate : public engine::Component {
  ENGINE_COMPONENT(SelfRotate)

  void update() override;

  float speed = 0.0f;  // degrees per second; negative turns the other way
};
