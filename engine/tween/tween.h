// Tweens: a canvas group's alpha or an object's local y moved to an end value over a time, on an
// ease curve, after a delay, with a completion step. They advance once per frame, after the
// timers, whether or not their target is shown; several on one target run independently, in the
// order they were made. A tween holds its target by Ref and dies with it, completion unrun.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"
#include "engine/ui/canvas_group.h"

namespace engine {

class TweenSystem;

// A handle to a tween made by tween::fade or tween::move_local_y; setters chain. Once the tween
// has finished or died, the handle does nothing. It belongs to the engine that made the tween.
class Tween {
 public:
  Tween& set_ease(Ease ease);
  // Seconds of game time before the tween starts; it takes its start value when it starts.
  Tween& set_delay(double seconds);
  // A call into a component, fn(target), skipped when the target is gone by then.
  template <std::derived_from<Component> T, std::invocable<T&> F>
  Tween& on_complete(T& target, F fn);
  // A plain function; a failure is logged and ends only this call.
  Tween& on_complete(std::function<void()> fn);

  // Not yet finished, and its target still there.
  bool running() const;

 private:
  friend class TweenSystem;
  Tween(TweenSystem* system, std::uint64_t id) : system_(system), id_(id) {}
  Tween& bind_completion(Component& target, std::function<void(Component&)> call);

  TweenSystem* system_;
  std::uint64_t id_;
};

class TweenSystem : public Service {
 public:
  explicit TweenSystem(Engine& engine);

  Tween fade(CanvasGroup& group, float to, double duration);
  Tween move_local_y(Object& target, float to, double duration);

  // Tweens that have neither finished nor lost their target.
  std::size_t running_count() const;

 private:
  friend class Tween;
  enum class Kind { Alpha, LocalY };
  struct Record {
    std::uint64_t id = 0;
    Kind kind = Kind::Alpha;
    Ref<CanvasGroup> group;
    Ref<Object> object;
    float from = 0.0f;
    float to = 0.0f;
    bool started = false;
    bool finished = false;
    double made_at = 0.0;
    double delay = 0.0;
    double duration = 0.0;
    Ease ease = Ease::Linear;
    bool completion_bound = false;  // the completion is a call into done_target
    Ref<Component> done_target;
    std::function<void(Component&)> done_call;
    std::function<void()> done_plain;
  };

  Tween add(Record record);
  Record* find(std::uint64_t id);
  static bool target_alive(const Record& r);
  static float current(const Record& r);
  static void apply(Record& r, float value);
  void advance();
  void complete(Record& r);

  Engine& engine_;
  std::uint64_t next_id_ = 1;
  std::vector<Record> records_;  // in the order made; ids ascend
};

namespace tween {
// Through the running engine's tweens.
Tween fade(CanvasGroup& group, float to, double duration);
Tween move_local_y(Object& target, float to, double duration);
}  // namespace tween

template <std::derived_from<Component> T, std::invocable<T&> F>
Tween& Tween::on_complete(T& target, F fn) {
  return bind_completion(
      target, [fn = std::move(fn)](Component& c) mutable { std::invoke(fn, static_cast<T&>(c)); });
}

}  // namespace engine
