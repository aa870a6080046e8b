// Removes its object a set time after the object first runs: for copies that nothing else
// removes, such as played effects and spent bullets.
#pragma once

#include "engine/core/engine.h"

namespace engine {

class Lifetime : public Component {
  ENGINE_COMPONENT(Lifetime)

  void start() override;

  double seconds = 5.0;
};

}  // namespace engine
