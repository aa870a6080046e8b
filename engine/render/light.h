// A light's state: how bright it is. Nothing is lit; game code reads and fades the intensity.
#pragma once

#include "engine/core/component.h"

namespace engine {

class Light : public Component {
  ENGINE_COMPONENT(Light)

  float intensity = 1.0f;
};

}  // namespace engine
