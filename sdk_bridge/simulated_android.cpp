/*
 * Keeps one SimulatedSdk and shares it with each activity that install() makes, so set_flag() and
 * set_auto() act on the running activity at once and carry over to the next. send() and call()
 * bypass that state and post straight to the bridge object.
 */
#include "sdk_bridge/simulated_android.h"

#include <stdexcept>

#include "engine/android/android.h"
#include "engine/core/scene.h"
#include "sdk_bridge/simulated_activity.h"

SimulatedAndroid::SimulatedAndroid(std::ostream* log) : sdk_(std::make_shared<SimulatedSdk>()) {
  sdk_->log = log;
}

SimulatedAndroid::~SimulatedAndroid() = default;

void SimulatedAndroid::install(engine::Engine& engine) {
  auto activity = std::make_shared<SimulatedActivity>(engine, sdk_);
  engine.service<engine::android::ActivityHolder>().activity = activity;
  // The phase shares the activity, so it stays valid for as long as the engine runs frames.
  engine.add_phase(engine::Phase::EndOfFrame, "simulated Android side",
                   [activity] { activity->end_of_frame(); });
}

bool SimulatedAndroid::is_flag(std::string_view name) {
  // A fresh default state supplies the names, so the list is kept in one place and no instance is
  // needed.
  return SimulatedSdk{}.flags.count(name) != 0;
}

void SimulatedAndroid::set_flag(std::string_view name, bool answer) {
  const auto it = sdk_->flags.find(name);
  if (it == sdk_->flags.end()) {
    throw std::invalid_argument("no Android flag named \"" + std::string(name) + "\"");
  }
  it->second = answer;
}

bool SimulatedAndroid::flag(std::string_view name) const {
  const auto it = sdk_->flags.find(name);
  // An unknown name reads as false here, whereas set_flag() throws for it.
  return it != sdk_->flags.end() && it->second;
}

void SimulatedAndroid::set_auto(bool on) {
  // Answers already queued still arrive; the switch is read when a request is made.
  sdk_->auto_answers = on;
}
bool SimulatedAndroid::auto_answers() const {
  return sdk_->auto_answers;
}

void SimulatedAndroid::send(const std::string& json) {
  engine::send_message("ZibReceive", "recieveMessageFromAndroid", json);
}

void SimulatedAndroid::call(const std::string& operation) {
  engine::send_message("ZibReceive", operation);
}
