// Advancing tweens by game time. Progress is measured from the frame a tween was made in, so a
// tween made during a frame covers none of that frame's time, and ends exactly `delay +
// duration` seconds of game time later.
#include "engine/tween/tween.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {

namespace {
// As for timers: sums of frame lengths that fall a rounding error short still count.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

// ---- the handle ----

Tween& Tween::set_ease(Ease ease) {
  // The curve is looked up anew at each step, so a change while the tween runs jumps the value: at
  // half time, Linear gives 0.5 and OutExpo 0.96875.
  if (auto* r = system_->find(id_)) r->ease = ease;
  return *this;
}

Tween& Tween::set_delay(double seconds) {
  // Ignored after the start: the delay is part of the elapsed-time sum in advance(), and a later
  // change would throw progress forward or back. A negative or NaN delay becomes 0.
  if (auto* r = system_->find(id_); r && !r->started) r->delay = std::max(0.0, seconds);
  return *this;
}

// Takes the place of an earlier completion of either kind. The flag is needed beside the Ref, as
// an empty Ref alone could not tell a lost target from a plain completion.
Tween& Tween::bind_completion(Component& target, std::function<void(Component&)> call) {
  if (auto* r = system_->find(id_)) {
    r->completion_bound = true;
    r->done_target = &target;
    r->done_call = std::move(call);
    r->done_plain = nullptr;
  }
  return *this;
}

Tween& Tween::on_complete(std::function<void()> fn) {
  if (auto* r = system_->find(id_)) {
    r->completion_bound = false;
    r->done_target.reset();
    r->done_call = nullptr;
    r->done_plain = std::move(fn);
  }
  return *this;
}

bool Tween::running() const {
  const auto* r = system_->find(id_);
  return r && !r->finished && TweenSystem::target_alive(*r);
}

// ---- the system ----

TweenSystem::TweenSystem(Engine& engine) : engine_(engine) {
  engine.add_phase(Phase::Animate, "tweens", [this] { advance(); });
}

Tween TweenSystem::fade(CanvasGroup& group, float to, double duration) {
  Record r;
  r.kind = Kind::Alpha;
  r.group = &group;
  r.to = to;
  r.duration = duration;
  return add(std::move(r));
}

Tween TweenSystem::move_local_y(Object& target, float to, double duration) {
  Record r;
  r.kind = Kind::LocalY;
  r.object = &target;
  r.to = to;
  r.duration = duration;
  return add(std::move(r));
}

Tween TweenSystem::add(Record record) {
  record.id = next_id_++;
  record.made_at = engine_.time();
  // A negative or NaN duration becomes 0, which advance() ends in the first step after the delay.
  record.duration = std::max(0.0, record.duration);
  records_.push_back(std::move(record));
  return Tween(this, records_.back().id);
}

TweenSystem::Record* TweenSystem::find(std::uint64_t id) {
  // The binary search needs ascending ids: add() appends rising ones and erase_if keeps the order.
  // The pointer holds only until records_ grows or is pruned.
  auto it = std::lower_bound(records_.begin(), records_.end(), id,
                             [](const Record& r, std::uint64_t v) { return r.id < v; });
  return it != records_.end() && it->id == id ? &*it : nullptr;
}

std::size_t TweenSystem::running_count() const {
  return static_cast<std::size_t>(
      std::count_if(records_.begin(), records_.end(),
                    [](const Record& r) { return !r.finished && target_alive(r); }));
}

bool TweenSystem::target_alive(const Record& r) {
  return r.kind == Kind::Alpha ? static_cast<bool>(r.group) : static_cast<bool>(r.object);
}

float TweenSystem::current(const Record& r) {
  return r.kind == Kind::Alpha ? r.group->alpha() : r.object->local_position().y;
}

void TweenSystem::apply(Record& r, float value) {
  if (r.kind == Kind::Alpha) {
    r.group->set_alpha(value);
  } else {
    // Reading the position back first keeps x and z as other code left them.
    Vec3 p = r.object->local_position();
    p.y = value;
    r.object->set_local_position(p);
  }
}

void TweenSystem::advance() {
  const double now = engine_.time();
  // Completion steps may make tweens: walk by index, and hold no reference across a call.
  for (std::size_t i = 0; i < records_.size(); ++i) {
    Record& r = records_[i];
    if (r.finished) continue;
    if (!target_alive(r)) {
      r.finished = true;
      continue;
    }
    // Made at 10 with delay 0.5 and duration 2, a tween at time 11.5 has active 1, a fraction of
    // 0.5.
    const double active = now - r.made_at - r.delay;
    if (active < -kTimeEpsilon) continue;
    if (!r.started) {
      r.started = true;
      r.from = current(r);
    }
    // Also catches a duration of 0, so the division below never has a zero divisor.
    if (active + kTimeEpsilon >= r.duration) {
      apply(r, r.to);  // exactly the end value, not the curve's approach to it
      // Set before the completion runs, so running() is already false inside it. Nothing may use r
      // after complete(), which can reallocate records_.
      r.finished = true;
      complete(r);
    } else {
      apply(r, r.from + (r.to - r.from) * ease_share(r.ease, active / r.duration));
    }
  }
  // Removal waits for the end of the walk, since erasing inside it would shift the indices.
  std::erase_if(records_, [](const Record& r) { return r.finished; });
}

void TweenSystem::complete(Record& r) {
  if (r.completion_bound) {
    // Moved to a local first: a completion that makes a tween can reallocate records_, which would
    // destroy the stored function while it runs.
    std::function<void(Component&)> call = std::move(r.done_call);
    if (Component* target = r.done_target.get()) guarded_call(*target, [&] { call(*target); });
    return;
  }
  if (!r.done_plain) return;
  std::function<void()> plain = std::move(r.done_plain);
  try {
    plain();
  } catch (const std::exception& e) {
    Log::error(std::string("tween completion: ") + e.what());
  } catch (...) {
    Log::error("tween completion: unknown exception");
  }
}

namespace tween {

Tween fade(CanvasGroup& group, float to, double duration) {
  return Engine::current().service<TweenSystem>().fade(group, to, duration);
}

Tween move_local_y(Object& target, float to, double duration) {
  return Engine::current().service<TweenSystem>().move_local_y(target, to, duration);
}

}  // namespace tween

}  // namespace engine
