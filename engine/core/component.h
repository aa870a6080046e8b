// The base of every component: the engine's hooks, the owner, and timers by operation name.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/core/type_info.h"

namespace engine {

class Object;
class Engine;
struct Collision;  // defined by the physics library, which is the only one that reports them

class Component : public Entity {
 public:
  // Earlier start() and update() for a lower value; a component type may shadow it.
  static constexpr int execution_order = 0;

  ~Component() override = default;
  Component& operator=(const Component&) = delete;

  virtual const TypeInfo& type() const = 0;
  virtual std::unique_ptr<Component> clone() const = 0;

  // Hooks, empty unless a component needs them.
  virtual void awake() {}
  virtual void on_enable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void fixed_update() {}
  virtual void on_collision_enter(const Collision&) {}
  virtual void on_mouse_down() {}
  virtual void on_disable() {}
  virtual void on_destroy() {}
  virtual void on_application_quit() {}
  virtual void on_application_pause(bool) {}

  // The object this component is on; throws MissingReference for a detached component.
  Object& object() const;
  Object* object_or_null() const { return owner_; }
  bool attached() const { return owner_ != nullptr; }

  bool enabled() const { return enabled_; }
  void set_enabled(bool on);
  bool is_active_and_enabled() const;

  // Timers on this component's own operations (those its type lists without an argument).
  // Each call adds an independent timer; they run while the object is hidden and die with it.
  void invoke(std::string_view operation, double delay);
  void invoke_repeating(std::string_view operation, double delay, double rate);
  void cancel_invoke();

  // Runs a listed operation by name: a text for operations that take one, none otherwise.
  // Throws for an unlisted name or a mismatched argument.
  void call_operation(std::string_view operation, const std::string* text = nullptr);

  std::uint64_t creation_seq() const { return seq_; }

 protected:
  Component() = default;
  // A copy keeps the field values of its original, not its place in the engine.
  Component(const Component& other) : Entity(other), enabled_(other.enabled_) {}

 private:
  friend class Engine;
  friend class Object;

  Object* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool start_queued_ = false;
  std::uint64_t seq_ = 0;
  std::uint32_t invoke_epoch_ = 0;
};

// Calls f, a call into component c's code; an exception ends the call and is logged as
// "<type> on <object>: <what>". Returns whether f finished.
template <class F>
bool guarded_call(const Component& c, F&& f);

void log_component_failure(const Component& c, const char* what);

template <class F>
bool guarded_call(const Component& c, F&& f) {
  try {
    f();
    return true;
  } catch (const std::exception& e) {
    log_component_failure(c, e.what());
  } catch (...) {
    log_component_failure(c, "unknown exception");
  }
  return false;
}

}  // namespace engine
