// A fresh engine and save folder per test, with the game's shared components in small scenes.
#pragma once

#include <memory>

#include "engine/android/android.h"
#include "engine/input/input.h"
#include "engine/save/save_game.h"
#include "engine/save/save_store.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/recording_activity.h"
#include "tests/support/save_folder.h"

namespace test_support {

class GameTest : public EngineTest {
 public:
  GameTest() { install_activity(); }
  // The engine writes what is pending when it ends: end it while the folder still exists.
  void TearDown() override { engine.reset(); }

  // Ends the application and starts a new one on the same save folder, as a restart does.
  void restart() {
    engine->quit();
    engine.reset();
    engine = std::make_unique<engine::Engine>();
    install_activity();
  }

  // The Java side that scene "main" talks to from its first frame: it records every request
  // and says yes to every flag.
  void install_activity() {
    activity = std::make_shared<RecordingActivity>();
    for (const char* flag :
         {"getVideoFlag", "getIntersFlag", "getBigNativeFlag", "isSupportExit"}) {
      activity->set_flag(flag, true);
    }
    engine::android::set_current_activity(activity);
  }

  engine::SaveStore& store() { return engine::SaveGame::store(); }

  // A player's tap at the screen's centre, where scene "main" has the car: down for one frame.
  void tap_centre() {
    auto& input = engine->service<engine::InputSystem>();
    input.set_pointer(true, {540, 960});
    frames(1);
    input.set_pointer(false, {540, 960});
  }

  SaveFolder folder;
  std::shared_ptr<RecordingActivity> activity;
};

}  // namespace test_support
