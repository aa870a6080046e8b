// A fresh engine and save folder per test, with the game's shared components in small scenes.
#pragma once

#include "engine/save/save_game.h"
#include "engine/save/save_store.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/save_folder.h"

namespace test_support {

class GameTest : public EngineTest {
 public:
  // The engine writes what is pending when it ends: end it while the folder still exists.
  void TearDown() override { engine.reset(); }

  // Ends the application and starts a new one on the same save folder, as a restart does.
  void restart() {
    engine->quit();
    engine.reset();
    engine = std::make_unique<engine::Engine>();
  }

  engine::SaveStore& store() { return engine::SaveGame::store(); }

  SaveFolder folder;
};

}  // namespace test_support
