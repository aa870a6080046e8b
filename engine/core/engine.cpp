// The frame loop, object lifecycle, timers, messages and scene loads.
#include "engine/core/engine.h"

#include <algorithm>
#include <cassert>

#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
// Due times that differ by less than this are taken as reached, so sums of frame lengths that
// fall a rounding error short of a due time still fire in the expected frame.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

Engine::Engine() {
  // The newest engine becomes the current one; an older engine takes the place back only while it
  // is being destroyed.
  g_current = this;
}

Engine::~Engine() {
  // The hooks that run while this engine ends must see this engine, even when a newer one exists.
  Engine* newer = g_current == this ? nullptr : g_current;
  g_current = this;
  // Does nothing if the application has already ended, so the quit hooks run once.
  quit();
  while (!service_order_.empty()) service_order_.pop_back();
  services_.clear();
  g_current = newer;
}

Engine& Engine::current() {
  if (!g_current) throw MissingReference("no engine is running");
  return *g_current;
}

Engine* Engine::current_or_null() {
  return g_current;
}

bool Engine::timer_later(const Timer& a, const Timer& b) {
  // The standard heap keeps its greatest element in front, so "later" as the ordering puts the
  // earliest due timer there. Equal due times fall back to the order of adding.
  if (a.due != b.due) return a.due > b.due;
  return a.order > b.order;
}

bool Engine::update_before(const Component* a, const Component* b) {
  const int oa = a->type().execution_order;
  const int ob = b->type().execution_order;
  // A lower execution order goes first whatever the age: order -5 with seq 90 runs before order 0
  // with seq 3. Among equals the older component wins.
  if (oa != ob) return oa < ob;
  return a->seq_ < b->seq_;
}

// ---- the frame ----

void Engine::frame(double dt) {
  if (ended_) return;
  ++frame_count_;
  time_ += dt;
  realtime_ += dt;
  delta_time_ = dt;

  // Messages come first, so what was sent during the last frame takes effect before this frame's
  // input, starts and updates.
  deliver_messages();
  run_phase(Phase::Input);
  // Starts precede the fixed steps and updates, because only started components enter the update
  // lists.
  run_starts();
  run_fixed_steps(dt);
  run_phase(Phase::PointerPress);
  run_updates();
  run_phase(Phase::Clicks);
  run_timers();
  run_phase(Phase::Animate);

  // Objects destroyed during the frame go before a requested scene load, so the load does not meet
  // them again.
  flush_destroyed();
  if (scene_to_load_) {
    std::string name = std::move(*scene_to_load_);
    // The request is cleared before loading, so one made by a hook during the load is kept for the
    // next frame.
    scene_to_load_.reset();
    load_scene(name);
  }
  run_phase(Phase::EndOfFrame);
}

void Engine::add_phase(Phase phase, std::string name, std::function<void()> fn) {
  phases_[static_cast<std::size_t>(phase)].push_back({std::move(name), std::move(fn)});
}

void Engine::run_phase(Phase phase) {
  auto& entries = phases_[static_cast<std::size_t>(phase)];
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Each entry has its own try, so one that throws is logged and the rest of the phase still
    // runs.
    try {
      entries[i].fn();
    } catch (const std::exception& e) {
      Log::error(entries[i].name + ": " + e.what());
    } catch (...) {
      Log::error(entries[i].name + ": unknown exception");
    }
  }
}

void Engine::deliver_messages() {
  // Messages sent by an operation that runs here land in messages_ and wait for the next frame, so
  // two objects answering each other cannot hold up this one.
  delivering_.swap(messages_);
  for (const Message& m : delivering_) deliver(m);
  delivering_.clear();
}

void Engine::run_starts() {
  // A start() may create or enable other components. They are queued in pending_starts_ and
  // started by another round, still before this frame's updates.
  while (!pending_starts_.empty()) {
    start_batch_.swap(pending_starts_);
    // Execution order and creation order leave no ties, so a plain sort (which, unlike a stable
    // one, needs no buffer of its own) gives the one order.
    std::sort(start_batch_.begin(), start_batch_.end(), update_before);
    for (Component* c : start_batch_) {
      // Cleared before the checks below, so notify_enabled() can queue a skipped component again.
      c->start_queued_ = false;
      // One that was hidden or disabled since is queued again when it comes back.
      if (!c->alive() || c->started_ || !c->is_active_and_enabled()) continue;
      // Set before the call, so being hidden and shown inside start() does not queue a second one.
      // A start() that throws is not retried, and the component is updated all the same.
      c->started_ = true;
      guarded_call(*c, [c] { c->start(); });
      if (c->alive()) add_to_update_lists(*c);
    }
    start_batch_.clear();
  }
}

void Engine::add_to_update_lists(Component& c) {
  const TypeInfo& t = c.type();
  auto insert = [&c](std::vector<Component*>& list) {
    // Inserting at the upper bound keeps the list sorted without sorting it again. With orders 0,
    // 0, 10 present, a newly created component of order 0 goes in third.
    list.insert(std::upper_bound(list.begin(), list.end(), &c, update_before), &c);
  };
  if (t.has_fixed_update) insert(fixed_updating_);
  if (t.has_update) insert(updating_);
}

void Engine::run_fixed_steps(double dt) {
  fixed_accumulator_ += dt;
  // Whole steps are taken and the rest is carried over: at a step of 0.02, a frame of 0.05 runs
  // two steps and leaves 0.01, and a second such frame runs three. A step length of zero or less
  // runs none, as the loop would otherwise never end.
  while (fixed_delta_time_ > 0.0 && fixed_accumulator_ + kTimeEpsilon >= fixed_delta_time_) {
    fixed_accumulator_ -= fixed_delta_time_;
    in_fixed_step_ = true;
    // delta_time() reports the step length to fixed_update() and the physics phase, and the frame
    // length again afterwards.
    delta_time_ = fixed_delta_time_;
    for (std::size_t i = 0; i < fixed_updating_.size(); ++i) {
      Component* c = fixed_updating_[i];
      // Hidden and disabled components stay in the list and are only skipped, so coming back needs
      // no new insertion.
      if (c->is_active_and_enabled()) guarded_call(*c, [c] { c->fixed_update(); });
    }
    run_phase(Phase::FixedStep);
    in_fixed_step_ = false;
    delta_time_ = dt;
  }
}

void Engine::run_updates() {
  for (std::size_t i = 0; i < updating_.size(); ++i) {
    Component* c = updating_[i];
    if (c->is_active_and_enabled()) guarded_call(*c, [c] { c->update(); });
  }
}

void Engine::run_timers() {
  for (auto& d : delayed_destroys_) {
    // The liveness record is tested before the object pointer is used, since the object may have
    // been removed since the request.
    if (d.live->alive && d.due <= time_ + kTimeEpsilon) {
      // This only queues the object; flush_destroyed() removes it later in the same frame. Its own
      // timers can therefore still fire below.
      destroy(d.object);
      d.live.reset();
    }
  }
  std::erase_if(delayed_destroys_,
                [](const DelayedDestroy& d) { return !d.live || !d.live->alive; });

  // Take every due timer first, so a repeating timer fires at most once per frame.
  while (!timers_.empty() && timers_.front().due <= time_ + kTimeEpsilon) {
    // pop_heap moves the earliest timer to the back, from where it is taken, so due_timers_ ends
    // up in firing order.
    std::pop_heap(timers_.begin(), timers_.end(), timer_later);
    due_timers_.push_back(std::move(timers_.back()));
    timers_.pop_back();
  }
  for (Timer& t : due_timers_) {
    // Liveness comes first because the target pointer may be stale once the component is dead. A
    // differing epoch means cancel_invoke() was called, possibly by a timer that fired just
    // before.
    if (!t.live->alive || t.epoch != t.target->invoke_epoch_) continue;
    Component* c = t.target;
    const OperationInfo* op = t.op;
    guarded_call(*c, [c, op] { op->call(*c); });
    // A repeating timer whose call threw keeps its schedule.
    if (t.repeating && t.live->alive && t.epoch == c->invoke_epoch_) {
      // The next due time counts from the last one, not from now, so late frames cause no drift.
      // Due at 1.0 with rate 0.5 and reached at 2.2, the timer fires once, is due at 1.5, and
      // catches up one call per frame. A rate of zero or less fires every frame.
      t.due = t.rate > 0.0 ? t.due + t.rate : time_;
      timers_.push_back(std::move(t));
      std::push_heap(timers_.begin(), timers_.end(), timer_later);
    }
  }
  due_timers_.clear();
}

// ---- objects and components ----

Object* Engine::new_object(std::string name, Object* parent, bool is_template) {
  auto made = std::unique_ptr<Object>(new Object());
  Object* o = made.get();
  o->name_ = std::move(name);
  o->template_ = is_template;
  o->seq_ = next_seq_++;
  if (parent) {
    o->parent_ = parent;
    parent->children_.push_back(o);
  }
  o->refresh_hierarchy_active();
  objects_.push_back(std::move(made));
  // load_scene() runs the held-back hooks from this list once the builder is done.
  if (building_) built_.push_back(o);
  return o;
}

void Engine::attach_component(Object& owner, std::unique_ptr<Component> c) {
  c->owner_ = &owner;
  c->seq_ = next_seq_++;
  Component* raw = c.get();
  owner.components_.push_back(std::move(c));
  // During a scene build the hooks wait for load_scene(); on a hidden object they wait for
  // activate_subtree().
  if (!building_ && !ended_ && owner.active_in_hierarchy()) awaken(*raw);
}

void Engine::awaken(Component& c) {
  if (c.awoken_) return;
  // Set before the call, so awake() runs once even if it hides and shows its own object.
  c.awoken_ = true;
  guarded_call(c, [&c] { c.awake(); });
  // awake() may have disabled the component or hidden its object; on_enable() then waits until it
  // comes back.
  if (c.alive() && c.is_active_and_enabled()) notify_enabled(c);
}

void Engine::notify_enabled(Component& c) {
  guarded_call(c, [&c] { c.on_enable(); });
  // on_enable() runs at every return, but a component is queued for start() only until it has
  // started, and never twice at a time.
  if (!c.started_ && !c.start_queued_ && c.alive()) {
    c.start_queued_ = true;
    pending_starts_.push_back(&c);
  }
}

void Engine::notify_disabled(Component& c) {
  guarded_call(c, [&c] { c.on_disable(); });
}

void Engine::change_active(Object& object, bool active) {
  if (object.active_ == active) return;
  if (active) {
    object.active_ = true;
    object.refresh_hierarchy_active();
    // Under a hidden parent only the object's own flag changes; the hooks run when the parent is
    // shown.
    if (!building_ && !ended_ && object.active_in_hierarchy()) activate_subtree(object);
    return;
  }
  // Gathered while the object still counts as active, because collect_subtree() stops at inactive
  // objects. The hooks run after the change, so on_disable() already sees the object hidden.
  std::vector<Component*> leaving;
  if (!building_ && object.active_in_hierarchy()) {
    std::vector<Object*> subtree;
    collect_subtree(object, subtree);
    for (Object* o : subtree) {
      for (auto& c : o->components_) {
        if (c->awoken_ && c->enabled_) leaving.push_back(c.get());
      }
    }
  }
  object.active_ = false;
  object.refresh_hierarchy_active();
  for (Component* c : leaving) {
    if (c->alive()) notify_disabled(*c);
  }
}

void Engine::collect_subtree(Object& root, std::vector<Object*>& out) {
  // Only the objects that are active in the hierarchy below an active root.
  if (!root.active_) return;
  out.push_back(&root);
  for (Object* child : root.children_) collect_subtree(*child, out);
}

void Engine::activate_subtree(Object& root) {
  if (!root.alive() || !root.active_in_hierarchy()) return;
  // Hooks may add components or children, or hide the object: re-check as we go.
  for (std::size_t i = 0; i < root.components_.size(); ++i) {
    if (!root.active_in_hierarchy()) return;
    Component& c = *root.components_[i];
    // A component shown for the first time gets awake() and then on_enable(); one that was only
    // hidden gets on_enable() alone.
    if (!c.awoken_) {
      awaken(c);
    } else if (c.enabled_) {
      notify_enabled(c);
    }
  }
  // A copy, because hooks may add, remove or move children during the walk. The parent test below
  // skips a child that was moved elsewhere.
  const std::vector<Object*> children = root.children_;
  for (Object* child : children) {
    if (child->alive() && child->parent_ == &root) activate_subtree(*child);
  }
}

Object* Engine::find(std::string_view name) const {
  for (const auto& o : objects_) {
    if (o->alive() && o->name_ == name && o->active_in_hierarchy()) return o.get();
  }
  return nullptr;
}

void Engine::dont_destroy_on_load(Object* object) {
  // The mark goes on the root because unload_scene() looks only at roots, so the whole tree around
  // the object survives.
  if (object) object->root()->survives_load_ = true;
}

// ---- copies ----

Object* Engine::clone_tree(const Object& source, Object* parent,
                           std::unordered_map<const Entity*, Entity*>& copies) {
  // The copy is never a template, even when its source is one.
  Object* o = new_object(source.name_, parent, false);
  o->tag_ = source.tag_;
  o->layer_ = source.layer_;
  o->active_ = source.active_;
  o->refresh_hierarchy_active();
  o->local_position_ = source.local_position_;
  o->local_rotation_ = source.local_rotation_;
  o->local_scale_ = source.local_scale_;
  // Objects and components both go into the map, from original to copy, so instantiate() can
  // redirect either kind of reference.
  copies[&source] = o;
  for (const auto& c : source.components_) {
    std::unique_ptr<Component> copy = c->clone();
    // clone() copies field values but neither owner nor sequence number, so both are set here.
    // attach_component() is not used, as it could run awake() before the references are
    // redirected.
    copy->owner_ = o;
    copy->seq_ = next_seq_++;
    copies[c.get()] = copy.get();
    o->components_.push_back(std::move(copy));
  }
  for (const Object* child : source.children_) clone_tree(*child, o, copies);
  return o;
}

Object* Engine::instantiate(const Object& original, Object* parent) {
  return instantiate(original, original.local_position_, original.local_rotation_, parent,
                     /*world_pose=*/false);
}

Object* Engine::instantiate(const Object& original, const Vec3& position, const Quat& rotation,
                            Object* parent) {
  return instantiate(original, position, rotation, parent, /*world_pose=*/true);
}

Object* Engine::instantiate(const Object& original, const Vec3& position, const Quat& rotation,
                            Object* parent, bool world_pose) {
  std::unordered_map<const Entity*, Entity*> copies;
  // clone_tree() only appends, so the copies are exactly the objects from this index up to the end
  // taken below.
  const std::size_t first_new = objects_.size();
  Object* root = clone_tree(original, parent, copies);
  if (world_pose) {
    root->set_position(position);
    root->set_rotation(rotation);
  } else {
    root->local_position_ = position;
    root->local_rotation_ = rotation;
  }

  // References into the copied tree follow it to the copy; others keep their target.
  class Redirect : public RefVisitor {
   public:
    explicit Redirect(const std::unordered_map<const Entity*, Entity*>& m) : map_(m) {}
    void visit(RefBase& ref) override {
      if (Entity* e = ref.entity()) {
        auto it = map_.find(e);
        // For example, a reference from the original's root to its own child now points to the
        // copied child, while one to an object outside the tree is not in the map and stays.
        if (it != map_.end()) ref.retarget(it->second);
      }
    }

   private:
    const std::unordered_map<const Entity*, Entity*>& map_;
  } redirect(copies);
  const std::size_t end = objects_.size();
  for (std::size_t i = first_new; i < end; ++i) {
    Object& o = *objects_[i];
    // Every reference in the copy is redirected before the first awake(), so no hook sees a
    // half-wired tree.
    for (auto& c : o.components_) c->type().visit_refs(*c, redirect);
  }

  if (!building_ && !ended_ && root->active_in_hierarchy()) {
    // Awake in creation order, which is the copy's pre-order.
    std::vector<Object*> fresh;
    // Object pointers are collected first because a hook may create objects and make objects_
    // reallocate; the objects themselves do not move.
    for (std::size_t i = first_new; i < end; ++i) fresh.push_back(objects_[i].get());
    for (Object* o : fresh) {
      if (!o->alive() || !o->active_in_hierarchy()) continue;
      // The size is read again each time, since awake() may add components. Those are awoken as
      // they are attached, and awaken() returns at once for them.
      for (std::size_t k = 0; k < o->components_.size(); ++k) {
        if (!o->active_in_hierarchy()) break;
        awaken(*o->components_[k]);
      }
    }
  }
  return root;
}

// ---- removal ----

void Engine::destroy(Object* object, double delay) {
  if (!object || !object->alive()) return;
  if (delay > 0.0) {
    // The liveness record is kept with the pointer so run_timers() can tell whether the object
    // went earlier by another way.
    delayed_destroys_.push_back({time_ + delay, object, object->liveness()});
    return;
  }
  // A second request before the removal is ignored, so the object is queued once.
  if (object->destroy_pending_) return;
  object->destroy_pending_ = true;
  destroy_queue_.push_back(object);
}

void Engine::teardown(Object& root, RemovalScratch& scratch) {
  std::vector<Object*>& subtree = scratch.subtree;
  std::vector<Object*>& stack = scratch.stack;
  subtree.clear();
  // Every descendant, hidden ones too; the disable hooks only for those that were running.
  stack.assign(1, &root);
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    if (!o->alive()) continue;
    subtree.push_back(o);
    // Children are pushed last to first, so they come off the stack first to last and parents
    // precede their children.
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
  }
  // Three passes over the subtree: all disable hooks, then all destroy hooks, then the marking as
  // dead. A hook thus still finds the other objects of the subtree alive.
  for (Object* o : subtree) {
    if (!o->active_in_hierarchy()) continue;
    for (auto& c : o->components_) {
      if (c->awoken_ && c->enabled_) notify_disabled(*c);
    }
  }
  for (Object* o : subtree) {
    for (auto& c : o->components_) {
      // A component that never awoke, such as one on an object that was never shown, gets no
      // on_destroy().
      if (c->awoken_) guarded_call(*c, [&c] { c->on_destroy(); });
    }
  }
  for (Object* o : subtree) {
    for (auto& c : o->components_) c->mark_dead();
    o->mark_dead();
  }
  // Only the root is taken out of its parent's list; the descendants go together with their
  // parents.
  if (Object* p = root.parent_; p && p->alive()) {
    auto& s = p->children_;
    s.erase(std::remove(s.begin(), s.end(), &root), s.end());
  }
}

void Engine::flush_destroyed() {
  if (destroy_queue_.empty()) return;
  // A hook of the dying may remove objects at once (a scene load): that removal, nested in this
  // one, gets lists of its own.
  if (removal_scratch_.size() <= removal_depth_) {
    // Each entry is allocated separately, so the reference taken below stays valid when a nested
    // removal makes this vector grow.
    removal_scratch_.push_back(std::make_unique<RemovalScratch>());
  }
  RemovalScratch& scratch = *removal_scratch_[removal_depth_];
  struct Nesting {
    std::size_t& depth;
    // Restores the depth on every way out, an exception included.
    ~Nesting() { --depth; }
  } nesting{++removal_depth_};
  // Hooks may destroy further objects, which land in the emptied queue and are removed by the next
  // round.
  while (!destroy_queue_.empty()) {
    scratch.batch.clear();
    scratch.batch.swap(destroy_queue_);
    for (Object* o : scratch.batch) {
      // An object queued together with its ancestor may already have been torn down as part of
      // that subtree.
      if (o->alive()) teardown(*o, scratch);
    }
  }
  auto dead = [](const Component* c) { return !c->alive(); };
  // The three component lists hold plain pointers and the test reads the component, so they are
  // pruned before objects_ frees the owners.
  std::erase_if(pending_starts_, dead);
  std::erase_if(updating_, dead);
  std::erase_if(fixed_updating_, dead);
  std::erase_if(objects_, [](const std::unique_ptr<Object>& o) { return !o->alive(); });
  std::erase_if(built_, [](const Object* o) { return !o->alive(); });
}

void Engine::unload_scene() {
  run_phase(Phase::SceneUnload);
  for (auto& o : objects_) {
    // destroy() only queues here, so objects_ does not change during the loop. Children need no
    // request of their own.
    if (o->alive() && !o->parent_ && !o->survives_load_) destroy(o.get());
  }
  flush_destroyed();
  run_phase(Phase::SceneUnloaded);
}

void Engine::load_scene_async(std::string name) {
  // A later request in the same frame replaces the earlier one.
  scene_to_load_ = std::move(name);
}

void Engine::load_scene(const std::string& name) {
  if (ended_) return;
  const SceneRegistry::Builder* builder = SceneRegistry::find(name);
  // Checked before anything is unloaded, so an unknown name leaves the present scene running.
  if (!builder) {
    Log::error("no scene named \"" + name + "\"");
    return;
  }
  unload_scene();
  // Set after the unloading and before the building: the old scene's destroy hooks still see the
  // old name, the builder and the new hooks see the new one.
  scene_name_ = name;
  building_ = true;
  built_.clear();
  try {
    (*builder)();
  } catch (const std::exception& e) {
    // What the builder made before it threw is kept, and its hooks run below.
    Log::error("scene " + name + ": " + e.what());
  }
  building_ = false;
  // Every field is set: now the hooks, in creation order.
  std::vector<Object*> built;
  built.swap(built_);
  for (Object* o : built) {
    if (!o->alive() || !o->active_in_hierarchy()) continue;
    for (std::size_t k = 0; k < o->components_.size(); ++k) {
      if (!o->active_in_hierarchy()) break;
      awaken(*o->components_[k]);
    }
  }
}

void Engine::destroy_all() {
  // Hooks of the dying may create objects; a few rounds remove those too.
  for (int round = 0; round < 4 && !objects_.empty(); ++round) {
    for (auto& o : objects_) {
      // Unlike a scene load, this also takes the objects marked to survive one.
      if (o->alive() && !o->parent_) destroy(o.get());
    }
    flush_destroyed();
  }
  // Detached components get no on_destroy(); they are only marked dead before they are freed.
  for (auto& c : detached_) c->mark_dead();
  detached_.clear();
  timers_.clear();
  messages_.clear();
  delayed_destroys_.clear();
  pending_starts_.clear();
  updating_.clear();
  fixed_updating_.clear();
}

void Engine::pause(bool paused) {
  if (ended_) return;
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    Object& o = *objects_[i];
    for (std::size_t k = 0; k < o.components_.size(); ++k) {
      Component& c = *o.components_[k];
      // Hidden and disabled components are told as well; having awoken is enough.
      if (c.awoken_ && c.alive()) guarded_call(c, [&c, paused] { c.on_application_pause(paused); });
    }
  }
  if (paused) run_phase(Phase::Pause);
}

void Engine::quit() {
  if (ended_) return;
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    Object& o = *objects_[i];
    for (std::size_t k = 0; k < o.components_.size(); ++k) {
      Component& c = *o.components_[k];
      if (c.awoken_ && c.alive()) guarded_call(c, [&c] { c.on_application_quit(); });
    }
  }
  // Runs before destroy_all(), so the phase's functions still find the objects.
  run_phase(Phase::Quit);
  destroy_all();
  ended_ = true;
}

// ---- timers and messages ----

void Engine::add_timer(Component& c, std::string_view op, double delay, double rate,
                       bool repeating) {
  const OperationInfo* info = c.type().find_operation(op);
  // The name is resolved now, so a wrong one is logged at the call and not when the timer falls
  // due. An operation that takes a text is refused, as a timer has none to pass.
  if (!info || info->takes_text) {
    log_component_failure(c, ("no operation \"" + std::string(op) + "\" to invoke").c_str());
    return;
  }
  timers_.push_back({time_ + delay, rate, next_timer_order_++, &c, c.liveness(), c.invoke_epoch_,
                     info, repeating});
  std::push_heap(timers_.begin(), timers_.end(), timer_later);
}

void Engine::send_message(std::string object_name, std::string operation,
                          std::optional<std::string> text) {
  // The object is looked up by name at delivery, so it need not exist yet when the message is
  // sent.
  messages_.push_back({std::move(object_name), std::move(operation), std::move(text)});
}

void Engine::deliver(const Message& m) {
  Object* o = find(m.object_name);
  if (!o) {
    // A sender may name any operation, of any length: quoted bounded.
    Log::error("message " + short_quote(m.operation, "") + ": no active object named \"" +
               m.object_name + "\"");
    return;
  }
  for (std::size_t k = 0; k < o->components_.size(); ++k) {
    Component& c = *o->components_[k];
    const OperationInfo* op = c.type().find_operation(m.operation);
    if (!op) continue;
    // The first component that lists the operation decides: on a mismatched argument the message
    // is logged and dropped, and later components are not tried.
    if (op->takes_text != m.text.has_value()) {
      log_component_failure(c, ("operation " + m.operation +
                                (op->takes_text ? " needs a text" : " takes no argument"))
                                   .c_str());
      return;
    }
    if (op->takes_text) {
      guarded_call(c, [&] { op->call_text(c, *m.text); });
    } else {
      guarded_call(c, [&] { op->call(c); });
    }
    return;
  }
  Log::error("message " + short_quote(m.operation, "") + ": no component of \"" + m.object_name +
             "\" has that operation");
}

}  // namespace engine
