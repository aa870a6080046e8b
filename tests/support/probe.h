// A component that records every hook call into a shared journal, for lifecycle tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace test_support {

class Probe : public engine::Component {
  ENGINE_COMPONENT(Probe)

  static std::vector<std::string>& journal();

  void awake() override;
  void on_enable() override;
  void start() override;
  void update() override;
  void fixed_update() override;
  void on_disable() override;
  void on_destroy() override;
  void on_application_quit() override;
  void on_application_pause(bool paused) override;

  void tick();
  void say(const std::string& text);
  void fail();
  void poke_peer() { peer->tick(); }

  std::string label;         // names the probe in the journal
  std::string throw_in;      // a hook name whose call throws
  bool log_updates = false;  // updates are many: journal them only when asked
  std::int32_t count = 0;
  float ratio = 0.5f;
  engine::Ref<engine::Object> target;
  std::vector<engine::Ref<engine::Object>> list;
  engine::Ref<Probe> peer;
  // What awake saw of the fields that scene data set.
  std::string seen_at_awake;

 private:
  void note(const std::string& hook);
};

// Same hooks, earlier execution order.
class EarlyProbe : public Probe {
  ENGINE_COMPONENT(EarlyProbe)
  static constexpr int execution_order = -100;
};

}  // namespace test_support
