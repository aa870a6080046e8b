// Saves the coins, the pending experience and the reward weapon's ammunition before a scene load
// removes the components that hold them, as the application's end does. One per engine, made by the
// save writer.
#pragma once

#include "engine/core/engine.h"

class SceneLoadCommit : public engine::Service {
 public:
  explicit SceneLoadCommit(engine::Engine& engine);
};
