// Hierarchy, activation and transform of scene objects.
#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace engine {

Object* Object::create(std::string name, Object* parent) {
  // The child of a template is made a template too; without a parent the flag is false.
  return Engine::current().new_object(std::move(name), parent, parent && parent->is_template());
}

Object* Object::create_template(std::string name, Object* parent) {
  return Engine::current().new_object(std::move(name), parent, true);
}

Object::~Object() = default;

// Works from the top down: each child reads its parent's cached flag, so this object's must be
// stored before the recursion. Switching off a root reaches its active children, but a child
// already off stops the walk there.
void Object::refresh_hierarchy_active() {
  const bool on = !template_ && active_ && (!parent_ || parent_->hierarchy_active_);
  // A subtree whose state holds already has descendants that agree with it.
  if (on == hierarchy_active_) return;
  hierarchy_active_ = on;
  for (Object* child : children_) child->refresh_hierarchy_active();
}

void Object::set_active(bool active) {
  if (active == active_) return;
  // A running engine handles the change itself; without one, the flag and the cache are updated
  // here.
  if (Engine* engine = Engine::current_or_null()) {
    engine->change_active(*this, active);
  } else {
    active_ = active;
    refresh_hierarchy_active();
  }
}

Object* Object::root() {
  Object* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

void Object::set_parent(Object* parent, bool keep_world) {
  if (parent == parent_) return;
  // Climbs from the new parent; meeting this object means the parent is itself or a descendant,
  // and nothing changes.
  for (Object* p = parent; p; p = p->parent_) {
    if (p == this) return;  // would make a cycle
  }
  // Read before relinking, because the world values are derived through the old parent.
  const Vec3 world_pos = position();
  const Quat world_rot = rotation();
  const Vec3 world_scale = lossy_scale();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  refresh_hierarchy_active();
  if (keep_world) {
    set_position(world_pos);
    set_rotation(world_rot);
    // Undoes the new parent's scale per axis: world 6 under a parent of 2 stores 3. A zero parent
    // axis can't be divided out, so the world value is stored as is.
    const Vec3 ps = parent_ ? parent_->lossy_scale() : Vec3(1.0f);
    local_scale_ = Vec3(ps.x != 0 ? world_scale.x / ps.x : world_scale.x,
                        ps.y != 0 ? world_scale.y / ps.y : world_scale.y,
                        ps.z != 0 ? world_scale.z / ps.z : world_scale.z);
  }
}

Object* Object::find_child(std::string_view name) const {
  for (Object* c : children_) {
    if (c->name_ == name) return c;
  }
  return nullptr;
}

int Object::sibling_index() const {
  if (!parent_) return 0;
  const auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Object::set_sibling_index(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  // The index counts places after removal: in A, B, C, moving A to 1 gives B, A, C, and 99 puts it
  // last.
  const int clamped = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + clamped, this);
}

Vec3 Object::position() const {
  return parent_ ? parent_->transform_point(local_position_) : local_position_;
}

void Object::set_position(const Vec3& p) {
  local_position_ = parent_ ? parent_->inverse_transform_point(p) : p;
}

Quat Object::rotation() const {
  return parent_ ? parent_->rotation() * local_rotation_ : local_rotation_;
}

void Object::set_rotation(const Quat& q) {
  // Solves parent * local = q for local; normalizing keeps rounding error from building up.
  local_rotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : q;
}

Vec3 Object::lossy_scale() const {
  return parent_ ? parent_->lossy_scale() * local_scale_ : local_scale_;
}

Vec3 Object::euler_angles() const {
  return engine::euler_angles(rotation());
}

void Object::look_at(const Vec3& point, const Vec3& world_up) {
  set_rotation(look_rotation(point - position(), world_up));
}

void Object::rotate_around_world_axis(const Vec3& axis, float degrees) {
  set_rotation(glm::normalize(angle_axis(degrees, axis) * rotation()));
}

Vec3 Object::transform_point(const Vec3& local) const {
  return position() + rotation() * (lossy_scale() * local);
}

Vec3 Object::inverse_transform_point(const Vec3& world) const {
  // Undoes `transform_point` in reverse order: move, rotation, scale. An axis scaled to zero has
  // lost its coordinate and yields 0.
  const Vec3 s = lossy_scale();
  const Vec3 unrotated = glm::inverse(rotation()) * (world - position());
  return Vec3(s.x != 0 ? unrotated.x / s.x : 0.0f, s.y != 0 ? unrotated.y / s.y : 0.0f,
              s.z != 0 ? unrotated.z / s.z : 0.0f);
}

void Object::attach(std::unique_ptr<Component> c) {
  Engine::current().attach_component(*this, std::move(c));
}

}  // namespace engine
