// The Java activity of the simulated Android side, one per engine: it takes the bridge's requests
// and flag queries, writes each to the Android-side log, and answers some of them in game time
// through messages to the object "ZibReceive".
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/android/java_activity.h"
#include "engine/core/engine.h"

// What outlives an application restart: the settings the script gave, the log, and the cloud's
// side of things (archives saved, orders numbered).
struct SimulatedSdk {
  std::ostream* log = nullptr;
  bool auto_answers = true;
  std::map<std::string, bool, std::less<>> flags{{"getVideoFlag", true},
                                                 {"getIntersFlag", true},
                                                 {"getBigNativeFlag", true},
                                                 {"isSupportExit", true}};
  std::vector<std::string> archives;  // the texts of every archive save, in order
  std::int64_t orders = 0;
};

class SimulatedActivity final : public engine::android::JavaActivity {
 public:
  SimulatedActivity(engine::Engine& engine, std::shared_ptr<SimulatedSdk> sdk);

  void call(std::string_view method, std::int32_t value, const std::string& text) override;
  bool call_bool(std::string_view method) override;

  // Run at the end of every frame: the start-up answer after the first one, then every answer
  // that has come due, in due order and, for equal times, in the order they were made.
  void end_of_frame();

 private:
  struct Answer {
    double due;
    std::string operation;
    std::optional<std::string> text;
  };

  void answer(std::int32_t code, const std::string& text);
  void answer_after(double delay, std::string operation, std::optional<std::string> text = {});
  void result_after(double delay, std::int32_t type, const std::string& msg);
  void write_line(const std::string& line);

  engine::Engine& engine_;
  std::shared_ptr<SimulatedSdk> sdk_;
  std::vector<Answer> pending_;
  bool started_ = false;
};
