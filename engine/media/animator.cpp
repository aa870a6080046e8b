// Animator: trigger counts by name.
#include "engine/media/animator.h"

namespace engine {

const TypeInfo& Animator::static_type() {
  static const TypeInfo info =
      TypeBuilder<Animator>("Animator").op("set_trigger", &Animator::set_trigger).build();
  return info;
}

void Animator::set_trigger(const std::string& name) {
  ++total_;
  last_ = name;
  for (auto& [n, count] : counts_) {
    if (n == name) {
      ++count;
      return;
    }
  }
  // Reached only when no entry matched, so names stay unique. Setting "a", "b", "a" leaves counts
  // of 2 and 1, a total of 3 and "a" as the last.
  counts_.emplace_back(name, 1);
}

std::int32_t Animator::trigger_count(std::string_view name) const {
  for (const auto& [n, count] : counts_) {
    if (n == name) return count;
  }
  return 0;
}

}  // namespace engine
