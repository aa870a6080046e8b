// The engine: owns the objects, runs the frame in its fixed order, and hosts the services that
// other engine folders plug in through phases. One engine exists at a time; ending it ends the
// application.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/random.h"

namespace engine {

// Points in the frame where other engine folders do their work, in frame order.
enum class Phase {
  Input,          // input state for this frame is taken from the driver
  FixedStep,      // after the fixed updates of each fixed step: the physics step and its contacts
  PointerPress,   // a press that hits a collider
  Clicks,         // button clicks
  Animate,        // tweens and floating texts
  SceneUnload,    // before a scene load removes the scene's objects
  SceneUnloaded,  // after a scene's objects are removed, before the next scene is built
  EndOfFrame,     // after removals and a scene load: the save write
  Quit,           // after every on_application_quit(): the save write
  Pause,          // after every on_application_pause(true)
  Count
};

// A service of an engine folder, made on first use and destroyed with the engine after every
// object is gone, in the reverse order of creation.
class Service {
 public:
  virtual ~Service() = default;
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& current();
  static Engine* current_or_null();

  // One frame of dt seconds.
  void frame(double dt);
  // Replaces every loaded scene now (objects that survive loads stay).
  void load_scene(const std::string& name);
  // Replaces every loaded scene at the end of this frame.
  void load_scene_async(std::string name);
  // The name of the scene loaded last; empty before the first load.
  const std::string& scene_name() const { return scene_name_; }
  // The application goes to the background (true) or comes back (false).
  void pause(bool paused);
  // Ends the application: every on_application_quit(), the Quit phase, then every object and
  // detached component is destroyed. The engine stays usable for nothing but destruction.
  void quit();
  bool ended() const { return ended_; }

  double time() const { return time_; }
  double delta_time() const { return delta_time_; }
  double fixed_delta_time() const { return fixed_delta_time_; }
  void set_fixed_delta_time(double dt) { fixed_delta_time_ = dt; }
  double realtime_since_startup() const { return realtime_; }
  std::uint64_t frame_count() const { return frame_count_; }
  bool in_fixed_step() const { return in_fixed_step_; }

  Random& random() { return random_; }

  int screen_width() const { return screen_width_; }
  int screen_height() const { return screen_height_; }
  void set_screen_size(int width, int height) {
    screen_width_ = width;
    screen_height_ = height;
  }

  void add_phase(Phase phase, std::string name, std::function<void()> fn);

  template <class T>
  T& service();
  template <class T>
  T* find_service() const;

  // Objects of the loaded scenes, templates included, in creation order.
  const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }
  // The earliest created object of that name that is active in the hierarchy, or nullptr.
  Object* find(std::string_view name) const;
  // Components of type T on objects active in the hierarchy, disabled ones included.
  template <class T>
  std::vector<T*> find_objects_of_type() const;

  // Queues a call to a named operation, delivered at the start of the next frame.
  void send_message(std::string object_name, std::string operation,
                    std::optional<std::string> text = std::nullopt);

  Object* instantiate(const Object& original, const Vec3& position, const Quat& rotation,
                      Object* parent = nullptr);
  // A copy that keeps the original's local pose, under parent.
  Object* instantiate(const Object& original, Object* parent = nullptr);
  // Removes the object at the end of this frame, or of the frame its delay runs out in.
  void destroy(Object* object, double delay = 0.0);
  void dont_destroy_on_load(Object* object);

  template <class T, class... Args>
  T* make_detached(Args&&... args);

 private:
  friend class Object;
  friend class Component;

  struct Timer {
    double due;
    double rate;
    std::uint64_t order;
    Component* target;
    std::shared_ptr<Liveness> live;
    std::uint32_t epoch;
    const OperationInfo* op;
    bool repeating;
  };
  struct Message {
    std::string object_name;
    std::string operation;
    std::optional<std::string> text;
  };
  struct DelayedDestroy {
    double due;
    Object* object;
    std::shared_ptr<Liveness> live;
  };
  struct PhaseEntry {
    std::string name;
    std::function<void()> fn;
  };
  // Lists that removal reuses from frame to frame.
  struct RemovalScratch {
    std::vector<Object*> batch, subtree, stack;
  };

  Object* new_object(std::string name, Object* parent, bool is_template);
  void attach_component(Object& owner, std::unique_ptr<Component> c);
  void change_active(Object& object, bool active);
  void activate_subtree(Object& root);
  void awaken(Component& c);
  void notify_enabled(Component& c);
  void notify_disabled(Component& c);
  void collect_subtree(Object& root, std::vector<Object*>& out);
  void teardown(Object& root, RemovalScratch& scratch);
  void queue_start(Component& c);
  void add_timer(Component& c, std::string_view op, double delay, double rate, bool repeating);

  void run_phase(Phase phase);
  void deliver_messages();
  void run_starts();
  void run_fixed_steps(double dt);
  void run_updates();
  void add_to_update_lists(Component& c);
  void run_timers();
  void flush_destroyed();
  void unload_scene();
  void destroy_all();
  void deliver(const Message& m);
  Object* instantiate(const Object& original, const Vec3& position, const Quat& rotation,
                      Object* parent, bool world_pose);
  Object* clone_tree(const Object& source, Object* parent,
                     std::unordered_map<const Entity*, Entity*>& copies);

  static bool timer_later(const Timer& a, const Timer& b);
  static bool update_before(const Component* a, const Component* b);

  double time_ = 0.0;
  double delta_time_ = 0.0;
  double fixed_delta_time_ = 0.02;
  double fixed_accumulator_ = 0.0;
  double realtime_ = 0.0;
  std::uint64_t frame_count_ = 0;
  bool in_fixed_step_ = false;
  bool building_ = false;
  bool ended_ = false;
  int screen_width_ = 1080;
  int screen_height_ = 1920;
  std::uint64_t next_seq_ = 1;
  std::uint64_t next_timer_order_ = 1;
  Random random_;

  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<Object*> built_;  // objects created while a scene builder runs
  std::vector<std::unique_ptr<Component>> detached_;
  std::vector<Component*> pending_starts_;
  std::vector<Component*> start_batch_;
  // Started components whose type has the hook, in update order.
  std::vector<Component*> updating_;
  std::vector<Component*> fixed_updating_;
  std::vector<Timer> timers_;  // a heap, earliest due on top
  std::vector<Timer> due_timers_;
  std::vector<Message> messages_;
  std::vector<Message> delivering_;
  std::vector<Object*> destroy_queue_;
  std::vector<std::unique_ptr<RemovalScratch>> removal_scratch_;  // one per nested removal
  std::size_t removal_depth_ = 0;
  std::vector<DelayedDestroy> delayed_destroys_;
  std::optional<std::string> scene_to_load_;
  std::string scene_name_;
  std::array<std::vector<PhaseEntry>, static_cast<std::size_t>(Phase::Count)> phases_;

  std::unordered_map<std::type_index, Service*> services_;
  std::vector<std::unique_ptr<Service>> service_order_;
};

template <class T>
T& Engine::service() {
  if (T* existing = find_service<T>()) return *existing;
  auto made = std::make_unique<T>(*this);
  T* raw = made.get();
  services_[std::type_index(typeid(T))] = raw;
  service_order_.push_back(std::move(made));
  return *raw;
}

template <class T>
T* Engine::find_service() const {
  auto it = services_.find(std::type_index(typeid(T)));
  return it == services_.end() ? nullptr : static_cast<T*>(it->second);
}

template <class T>
std::vector<T*> Engine::find_objects_of_type() const {
  std::vector<T*> out;
  for (const auto& o : objects_) {
    if (!o->active_in_hierarchy()) continue;
    for (const auto& c : o->components()) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
  }
  return out;
}

template <class T, class... Args>
T* Engine::make_detached(Args&&... args) {
  auto c = std::make_unique<T>(std::forward<Args>(args)...);
  c->seq_ = next_seq_++;
  T* raw = c.get();
  detached_.push_back(std::move(c));
  return raw;
}

}  // namespace engine
