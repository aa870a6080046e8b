// Component state changes and timers by name.
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {

Object& Component::object() const {
  if (!owner_) throw MissingReference("component " + type().name + " is attached to no object");
  return *owner_;
}

bool Component::is_active_and_enabled() const {
  return enabled_ && owner_ && owner_->active_in_hierarchy();
}

void Component::set_enabled(bool on) {
  if (on == enabled_) return;
  // Read before the flag changes. A component that has not been awoken gets no hook here; awaken()
  // looks at the flag later and calls on_enable() if it is set.
  const bool live = awoken_ && owner_ && owner_->active_in_hierarchy();
  enabled_ = on;
  Engine* engine = Engine::current_or_null();
  if (!live || !engine) return;
  if (on) {
    engine->notify_enabled(*this);
  } else {
    engine->notify_disabled(*this);
  }
}

void Component::invoke(std::string_view operation, double delay) {
  // A one-shot timer never reads its rate, so zero is only a filler.
  Engine::current().add_timer(*this, operation, delay, 0.0, false);
}

void Component::invoke_repeating(std::string_view operation, double delay, double rate) {
  Engine::current().add_timer(*this, operation, delay, rate, true);
}

void Component::cancel_invoke() {
  // Each timer keeps the epoch it was added under, and run_timers() drops those whose epoch
  // differs. Cancelled timers therefore stay in the heap until due, while timers added after this
  // call run normally.
  ++invoke_epoch_;
}

void Component::call_operation(std::string_view operation, const std::string* text) {
  const OperationInfo* op = type().find_operation(operation);
  if (!op) throw std::runtime_error(type().name + " has no operation " + std::string(operation));
  if (op->takes_text) {
    if (!text) throw std::runtime_error(std::string(operation) + " needs a text argument");
    op->call_text(*this, *text);
  } else {
    if (text) throw std::runtime_error(std::string(operation) + " takes no argument");
    op->call(*this);
  }
}

void log_component_failure(const Component& c, const char* what) {
  // object() would throw for a detached component, and this runs while a failure is already being
  // reported.
  const Object* o = c.object_or_null();
  Log::error(c.type().name + " on " + (o ? o->name() : std::string("(detached)")) + ": " + what);
}

}  // namespace engine
