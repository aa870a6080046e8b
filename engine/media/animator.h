// An animation controller driven by named triggers. Nothing moves: each trigger is counted by
// name, so a gun that fires an hour long keeps a few counters, not an ever-growing list.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"

namespace engine {

class Animator : public Component {
  ENGINE_COMPONENT(Animator)

  void set_trigger(const std::string& name);

  // How often that trigger was set; 0 for one never set.
  std::int32_t trigger_count(std::string_view name) const;
  std::int32_t total_triggers() const { return total_; }
  // The trigger set most recently, or "" before the first.
  const std::string& last_trigger() const { return last_; }

 private:
  std::vector<std::pair<std::string, std::int32_t>> counts_;  // in the order first set
  std::string last_;
  std::int32_t total_ = 0;
};

}  // namespace engine
