// Looking up the current activity.
#include "engine/android/android.h"

#include <string>

namespace engine::android {

namespace {

// Gives callers an activity to call even when none is set: current_activity returns the one held
// by the current engine's ActivityHolder, or else an instance of this class, whose calls throw
// JavaException.
class MissingActivity final : public JavaActivity {
 public:
  void call(std::string_view method, std::int32_t, const std::string&) override { fail(method); }
  bool call_bool(std::string_view method) override { fail(method); }

 private:
  [[noreturn]] static void fail(std::string_view method) {
    throw JavaException("no current Android activity to call " + std::string(method));
  }
};

}  // namespace

// The reference owns nothing: a held activity is good only while something keeps it alive.
JavaActivity& current_activity() {
  static MissingActivity missing;
  const Engine* engine = Engine::current_or_null();
  const ActivityHolder* holder = engine ? engine->find_service<ActivityHolder>() : nullptr;
  if (holder && holder->activity) return *holder->activity;
  return missing;
}

void set_current_activity(std::shared_ptr<JavaActivity> activity) {
  Engine::current().service<ActivityHolder>().activity = std::move(activity);
}

}  // namespace engine::android
