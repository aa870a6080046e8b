// The running engine's current Java activity. The runner installs its simulated Android side and
// tests a recording one; with none installed every call throws, as a missing activity does.
#pragma once

#include <memory>

#include "engine/android/java_activity.h"
#include "engine/core/engine.h"

namespace engine::android {

// Never fails itself: without an activity (or without a running engine) it returns a stand-in
// whose every call throws JavaException.
JavaActivity& current_activity();

// Installs the activity for the running engine; nullptr removes it. It lives as long as the
// engine keeps it or the caller holds it.
void set_current_activity(std::shared_ptr<JavaActivity> activity);

// Holds the activity per engine, so no test sees another's.
class ActivityHolder final : public Service {
 public:
  explicit ActivityHolder(Engine&) {}
  std::shared_ptr<JavaActivity> activity;
};

}  // namespace engine::android
