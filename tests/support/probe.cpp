/*
 * Turns each hook call on a probe into a "label:hook" entry in one journal, so a test can check
 * the order of calls across objects. The hooks go through note(), which also throws when the
 * hook's name equals throw_in. The type tables expose operations and fields to the engine by name.
 */
#include "tests/support/probe.h"

#include <stdexcept>

namespace test_support {

const engine::TypeInfo& Probe::static_type() {
  static const engine::TypeInfo info = engine::TypeBuilder<Probe>("Probe")
                                           .op("tick", &Probe::tick)
                                           .op("say", &Probe::say)
                                           .op("fail", &Probe::fail)
.op("poke_peer", &Probe::poke_peer)
                                           .field("count", &Probe::count)
                                           .field("ratio", &Probe::ratio)
                                           .ref(&Probe::target)
                                           .ref(&Probe::list)
                                           .ref(&Probe::peer)
                                           .build();
  return info;
}

const engine::TypeInfo& EarlyProbe::static_type() {
  // Asking for the parent's table here builds it first, whichever type is used first.
  static const engine::TypeInfo info =
      engine::TypeBuilder<EarlyProbe>("EarlyProbe", &Probe::static_type()).build();
  return info;
}

std::vector<std::string>& Probe::journal() {
  // Shared by all probes and kept for the whole process, so a test must clear what earlier ones
  // left.
  static std::vector<std::string> entries;
  return entries;
}

void Probe::note(const std::string& hook) {
  // Written before the throw, so a failing hook still leaves its entry: label "a" with throw_in
  // "start" gives "a:start", then "boom in start".
  journal().push_back(label + ":" + hook);
  if (hook == throw_in) throw std::runtime_error("boom in " + hook);
}

void Probe::awake() {
  // Taken before note() can throw; a count of 3 with a target set gives "3+target".
  seen_at_awake = std::to_string(count) + (target ? "+target" : "");
  note("awake");
}
void Probe::on_enable() {
  note("enable");
}
void Probe::start() {
  note("start");
}
void Probe::update() {
  if (log_updates) note("update");
}
void Probe::fixed_update() {
  // The name to put in throw_in is "fixed", and it throws only while log_updates is on.
  if (log_updates) note("fixed");
}
void Probe::on_disable() {
  note("disable");
}
void Probe::on_destroy() {
  note("destroy");
}
void Probe::on_application_quit() {
  note("quit");
}
void Probe::on_application_pause(bool paused) {
  note(paused ? "pause" : "resume");
}
void Probe::tick() {
  ++count;
  note("tick");
}
void Probe::say(const std::string& text) {
  note("say " + text);
}
void Probe::fail() {
  throw std::runtime_error("failed on purpose");
}

}  // namespace test_support
