// One descriptor per component type: its name for the log, the operations that timers, messages
// and buttons may name, the fields that may be read and written by name, and the reference fields
// that instantiate redirects into the copy.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Component;
struct Collision;

template <class Signature>
using ComponentHook = Signature Component::*;

// Whether T replaces a hook of its own or inherits Component's empty one: &T::hook names the
// class that declares the hook. A name that T overloads cannot be told apart and counts as one.
#define ENGINE_DECLARES_HOOK(T, hook, Signature)                            \
  [] {                                                                      \
    if constexpr (requires { &T::hook; }) {                                 \
      return !std::is_same_v<decltype(&T::hook), ComponentHook<Signature>>; \
    } else {                                                                \
      return true;                                                          \
    }                                                                       \
  }()

// Called for every reference field of a component.
class RefVisitor {
 public:
  virtual ~RefVisitor() = default;
  virtual void visit(RefBase& ref) = 0;
  template <class T>
  void operator()(Ref<T>& ref) {
    visit(ref);
  }
  template <class T>
  void operator()(std::vector<Ref<T>>& refs) {
    for (auto& r : refs) visit(r);
  }
};

struct OperationInfo {
  std::string name;
  bool takes_text = false;
  std::function<void(Component&)> call;                           // when !takes_text
  std::function<void(Component&, const std::string&)> call_text;  // when takes_text
};

enum class FieldKind { Int, Float, Bool, Text };

struct FieldInfo {
  std::string name;
  FieldKind kind;
  std::function<void*(Component&)> address;
};

class TypeInfo {
 public:
  std::string name;
  int execution_order = 0;
  // Which of the per-frame hooks the type has; the engine visits a component only for those. A
  // descriptor not made by a TypeBuilder keeps them all.
  bool has_update = true;
  bool has_fixed_update = true;
  bool receives_contacts = true;
  const TypeInfo* base = nullptr;  // operations, fields and references are inherited from it
  std::vector<OperationInfo> operations;
  std::vector<FieldInfo> fields;
  std::vector<std::function<void(Component&, RefVisitor&)>> ref_fields;

  const OperationInfo* find_operation(std::string_view op) const;
  const FieldInfo* find_field(std::string_view field) const;
  // The integer field of that name on c, or nullptr when the type has none. A field of that name
  // with another type throws: reading it as an integer is an error.
  std::int32_t* find_int_field(Component& c, std::string_view field) const;
  void visit_refs(Component& c, RefVisitor& v) const;
};

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(std::string name, const TypeInfo* base = nullptr) {
    info_.name = std::move(name);
    info_.base = base;
    info_.execution_order = T::execution_order;
    info_.has_update = ENGINE_DECLARES_HOOK(T, update, void());
    info_.has_fixed_update = ENGINE_DECLARES_HOOK(T, fixed_update, void());
    info_.receives_contacts = ENGINE_DECLARES_HOOK(T, on_collision_enter, void(const Collision&));
  }

  TypeBuilder& op(std::string name, void (T::*fn)()) {
    OperationInfo o;
    o.name = std::move(name);
    o.call = [fn](Component& c) { (static_cast<T&>(c).*fn)(); };
    info_.operations.push_back(std::move(o));
    return *this;
  }
  TypeBuilder& op(std::string name, void (T::*fn)(const std::string&)) {
    return text_op(std::move(name), [fn](T& t, const std::string& s) { (t.*fn)(s); });
  }
  TypeBuilder& op(std::string name, void (T::*fn)(std::string)) {
    return text_op(std::move(name), [fn](T& t, const std::string& s) { (t.*fn)(s); });
  }

  TypeBuilder& field(std::string name, std::int32_t T::*m) {
    return add_field(std::move(name), FieldKind::Int, m);
  }
  TypeBuilder& field(std::string name, float T::*m) {
    return add_field(std::move(name), FieldKind::Float, m);
  }
  TypeBuilder& field(std::string name, bool T::*m) {
    return add_field(std::move(name), FieldKind::Bool, m);
  }
  TypeBuilder& field(std::string name, std::string T::*m) {
    return add_field(std::move(name), FieldKind::Text, m);
  }

  // A reference field, or a list of them.
  template <class R>
  TypeBuilder& ref(R T::*m) {
    info_.ref_fields.push_back([m](Component& c, RefVisitor& v) { v(static_cast<T&>(c).*m); });
    return *this;
  }
  // References inside records: the function hands each one to the visitor.
  TypeBuilder& refs(std::function<void(T&, RefVisitor&)> fn) {
    info_.ref_fields.push_back(
        [fn = std::move(fn)](Component& c, RefVisitor& v) { fn(static_cast<T&>(c), v); });
    return *this;
  }

  TypeInfo build() { return std::move(info_); }

 private:
  template <class F>
  TypeBuilder& text_op(std::string name, F f) {
    OperationInfo o;
    o.name = std::move(name);
    o.takes_text = true;
    o.call_text = [f](Component& c, const std::string& s) { f(static_cast<T&>(c), s); };
    info_.operations.push_back(std::move(o));
    return *this;
  }
  template <class V>
  TypeBuilder& add_field(std::string name, FieldKind kind, V T::*m) {
    info_.fields.push_back(
        {std::move(name), kind, [m](Component& c) -> void* { return &(static_cast<T&>(c).*m); }});
    return *this;
  }

  TypeInfo info_;
};

#undef ENGINE_DECLARES_HOOK

}  // namespace engine

// Inside a component class: declares its descriptor and the copy that instantiate makes.
// The descriptor itself is defined in the component's source file with a TypeBuilder.
#define ENGINE_COMPONENT(Type)                                  \
 public:                                                        \
  static const ::engine::TypeInfo& static_type();               \
  const ::engine::TypeInfo& type() const override {             \
    return static_type();                                       \
  }                                                             \
  std::unique_ptr<::engine::Component> clone() const override { \
    return std::make_unique<Type>(*this);                       \
  }

// For abstract bases that other components derive from: a descriptor, no copy.
#define ENGINE_ABSTRACT_COMPONENT(Type)             \
 public:                                            \
  static const ::engine::TypeInfo& static_type();   \
  const ::engine::TypeInfo& type() const override { \
    return static_type();                           \
  }
