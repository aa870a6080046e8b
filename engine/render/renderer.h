// Whether an object is drawn. Its switch is the component's enabled flag; concrete renderers may
// derive from it, so get_component<Renderer>() finds any of them.
#pragma once

#include "engine/core/component.h"

namespace engine {

class Renderer : public Component {
  ENGINE_COMPONENT(Renderer)
};

}  // namespace engine
