// A scene object: name, tag, layer, active flag, place in the hierarchy, transform and
// components. Objects are owned by the engine; everything else holds Ref<Object>.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

inline constexpr std::string_view kUntagged = "Untagged";

class Object final : public Entity {
 public:
  // A new object in the loaded scene (under parent, keeping nothing of a world pose).
  static Object* create(std::string name, Object* parent = nullptr);
  // A template: held by the scene outside its hierarchy, copied by instantiate, never run.
  static Object* create_template(std::string name, Object* parent = nullptr);

  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object() override;

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }
  bool compare_tag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void set_layer(int layer) { layer_ = layer; }

  bool active_self() const { return active_; }
  bool active_in_hierarchy() const { return hierarchy_active_; }
  void set_active(bool active);
  bool is_template() const { return template_; }
  bool destroy_pending() const { return destroy_pending_; }
  std::uint64_t creation_seq() const { return seq_; }

  // Hierarchy.
  Object* parent() const { return parent_; }
  const std::vector<Object*>& children() const { return children_; }
  Object* root();
  void set_parent(Object* parent, bool keep_world = true);
  Object* find_child(std::string_view name) const;
  int sibling_index() const;
  void set_sibling_index(int index);

  // Transform: local values are stored, world values derived through the parents.
  const Vec3& local_position() const { return local_position_; }
  void set_local_position(const Vec3& p) { local_position_ = p; }
  const Quat& local_rotation() const { return local_rotation_; }
  void set_local_rotation(const Quat& q) { local_rotation_ = q; }
  const Vec3& local_scale() const { return local_scale_; }
  void set_local_scale(const Vec3& s) { local_scale_ = s; }
  Vec3 position() const;
  void set_position(const Vec3& p);
  Quat rotation() const;
  void set_rotation(const Quat& q);
  Vec3 lossy_scale() const;
  Vec3 euler_angles() const;
  void set_euler_angles(const Vec3& degrees) { set_rotation(euler(degrees)); }
  Vec3 forward() const { return rotation() * kForward; }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }
  void look_at(const Vec3& point, const Vec3& world_up = kUp);
  // Turns about an axis given in world space.
  void rotate_around_world_axis(const Vec3& axis, float degrees);
  Vec3 transform_point(const Vec3& local) const;
  Vec3 inverse_transform_point(const Vec3& world) const;
  Vec3 transform_direction(const Vec3& local) const { return rotation() * local; }

  // Components.
  template <class T, class... Args>
  T* add_component(Args&&... args);
  template <class T>
  T* get_component() const;
  // This object's own component first, then its ancestors'.
  template <class T>
  T* get_component_in_parent() const;
  template <class T>
  std::vector<T*> get_components() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Engine;
  Object() = default;
  void attach(std::unique_ptr<Component> c);
  // Brings the cached hierarchy state of this object and its descendants up to date.
  void refresh_hierarchy_active();

  std::string name_;
  std::string tag_{kUntagged};
  int layer_ = 0;
  bool active_ = true;
  bool template_ = false;
  bool survives_load_ = false;
  bool destroy_pending_ = false;
  // This flag and every ancestor's, false for templates: cached because every update, contact
  // and lookup asks, and kept current by each change of a flag or a parent.
  bool hierarchy_active_ = true;
  std::uint64_t seq_ = 0;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  Vec3 local_position_{0.0f};
  Quat local_rotation_{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 local_scale_{1.0f};
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T, class... Args>
T* Object::add_component(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto c = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = c.get();
  attach(std::move(c));
  return raw;
}

template <class T>
T* Object::get_component() const {
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
T* Object::get_component_in_parent() const {
  for (const Object* o = this; o; o = o->parent_) {
    if (T* t = o->get_component<T>()) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Object::get_components() const {
  std::vector<T*> out;
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  return out;
}

}  // namespace engine
