// The publisher SDK's Android side for headless runs. One object lives for the whole run and
// keeps the settings (flag answers, automatic answers) and the Android-side log; each new
// application gets its own activity from install(), since the activity belongs to one engine.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/core/engine.h"

struct SimulatedSdk;

class SimulatedAndroid {
 public:
  // Every request ("request CODE TEXT", or "request CODE" for an empty text) and every flag
  // query ("flag NAME true|false") is written to log, one a line; nullptr writes nothing.
  explicit SimulatedAndroid(std::ostream* log = nullptr);
  ~SimulatedAndroid();
  SimulatedAndroid(const SimulatedAndroid&) = delete;
  SimulatedAndroid& operator=(const SimulatedAndroid&) = delete;

  // Makes a new simulated activity the current one of engine and schedules its answers on that
  // engine's frames. Once per engine, right after it is made; answers pending in an earlier
  // engine die with it.
  void install(engine::Engine& engine);

  // The four flag queries: "getVideoFlag", "getIntersFlag", "getBigNativeFlag", "isSupportExit".
  static bool is_flag(std::string_view name);
  // Throws std::invalid_argument for a name that is not a flag query.
  void set_flag(std::string_view name, bool answer);
  bool flag(std::string_view name) const;

  // Whether requests made from now on are answered (and a new application's start-up is).
  void set_auto(bool on);
  bool auto_answers() const;

  // One result message to the bridge object, delivered at the start of the running engine's
  // next frame.
  static void send(const std::string& json);
  // A no-argument operation of the bridge object by name, delivered the same way; the engine
  // logs an error for a name the bridge does not list.
  static void call(const std::string& operation);

 private:
  std::shared_ptr<SimulatedSdk> sdk_;
};
