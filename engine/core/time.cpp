// Time as the running engine keeps it.
#include "engine/core/time.h"

#include "engine/core/engine.h"

namespace engine {

// Holds no state of its own: each call asks the engine that is current at that moment, so a value
// kept across a change of engine is stale.
double Time::time() {
  return Engine::current().time();
}
double Time::delta_time() {
  return Engine::current().delta_time();
}
double Time::fixed_delta_time() {
  return Engine::current().fixed_delta_time();
}
double Time::realtime_since_startup() {
  return Engine::current().realtime_since_startup();
}
std::uint64_t Time::frame_count() {
  return Engine::current().frame_count();
}

}  // namespace engine
