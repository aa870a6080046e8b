// A link to one field of another component, named at run time: a bar shows a counter it does not
// own. The field is looked up by name on every access, so a link whose target is replaced or gone
// never reads stale memory.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_info.h"

namespace remote_field_detail {

template <class T>
struct KindOf;
template <>
struct KindOf<float> {
  static constexpr engine::FieldKind kind = engine::FieldKind::Float;
};
template <>
struct KindOf<bool> {
  static constexpr engine::FieldKind kind = engine::FieldKind::Bool;
};
template <>
struct KindOf<std::string> {
  static constexpr engine::FieldKind kind = engine::FieldKind::Text;
};

}  // namespace remote_field_detail

template <class T>
class RemoteField {
 public:
  engine::Ref<engine::Component> targetScript;
  std::string fieldName;

  // A broken link (no target, or no field of that name) reads as zero.
  T Value() const {
    const T* field = FindField();
    return field ? *field : T{};
  }
  // A broken link drops the write.
  void Value(T value) const {
    if (T* field = FindField()) *field = std::move(value);
  }

 private:
  // The target's own descriptor decides; a field of that name with another type throws.
  T* FindField() const {
    engine::Component* target = targetScript.get();
    if (!target) return nullptr;
    const engine::TypeInfo& type = target->type();
    if constexpr (std::is_same_v<T, std::int32_t>) {
      return type.find_int_field(*target, fieldName);
    } else {
      const engine::FieldInfo* field = type.find_field(fieldName);
      if (!field) return nullptr;
      if (field->kind != remote_field_detail::KindOf<T>::kind) {
        throw std::runtime_error("field " + fieldName + " of " + type.name +
                                 " is not of the linked type");
      }
      return static_cast<T*>(field->address(*target));
    }
  }
};

using RemoteIntHealth = RemoteField<std::int32_t>;
