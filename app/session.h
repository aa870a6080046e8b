// One run of the runner: the application started from the save folder, driven by the script's
// actions frame by frame, and closed at the end (or at a restart) as a phone would close it.
#pragma once

#include <fstream>
#include <memory>
#include <vector>

#include "app/options.h"
#include "app/script.h"
#include "engine/core/engine.h"
#include "nlohmann/json.hpp"
#include "sdk_bridge/simulated_android.h"

namespace app {

class Session {
 public:
  Session(Options options, std::vector<Action> actions);
  ~Session();
  // Plays every action, closes the application and writes the state file; returns the exit
  // status.
  int run();

 private:
  void start_application();
  // on_application_quit() everywhere, the save write, then every object destroyed.
  void close_application();
  void perform(const Action& action);
  void play_frames(long count);
  void play_seconds(double seconds);
  long frames_for(double seconds) const;
  nlohmann::ordered_json state() const;
  void read_shown_state();

  Options options_;
  std::vector<Action> actions_;
  std::ofstream android_log_;
  // The publisher's side answers through it; its settings outlive a restart.
  SimulatedAndroid android_;
  std::unique_ptr<engine::Engine> engine_;
  double dt_;
  // What the running application shows, read before it closes: its objects are gone after.
  nlohmann::ordered_json shown_ = nlohmann::ordered_json::object();
};

// The bundled demo: the play button, then taps at the screen's centre, one every half second,
// for `seconds`.
std::vector<Action> demo_actions(double seconds);

}  // namespace app
