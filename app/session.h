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

// Floats as the save file writes them: the shortest text that reads back as the same float
// (0.2, not the double nearest to 0.2f).
using StateJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                       std::int64_t, std::uint64_t, float>;

class Session {
 public:
  Session(Options options, std::unique_ptr<ActionSource> actions);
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
  StateJson state() const;
  void read_shown_state();
  // The abilities, the ammunition, the car, the advertising listener and the payment label.
  void read_game_state();

  Options options_;
  std::unique_ptr<ActionSource> actions_;
  std::ofstream android_log_;
  // The publisher's side answers through it; its settings outlive a restart.
  SimulatedAndroid android_;
  std::unique_ptr<engine::Engine> engine_;
  double dt_;
  // What the running application shows, read before it closes: its objects are gone after.
  StateJson shown_ = StateJson::object();
};

}  // namespace app
