// Lookups through a type's descriptor and those of its bases.
#include "engine/core/type_info.h"

#include <stdexcept>

namespace engine {

// Walks from this descriptor up through base, so a derived type's operation hides one of the same
// name further up. The result points into a descriptor's vector and must not outlive it.
const OperationInfo* TypeInfo::find_operation(std::string_view op) const {
  for (const TypeInfo* t = this; t; t = t->base) {
    for (const auto& o : t->operations) {
      if (o.name == op) return &o;
    }
  }
  return nullptr;
}

const FieldInfo* TypeInfo::find_field(std::string_view field) const {
  for (const TypeInfo* t = this; t; t = t->base) {
    for (const auto& f : t->fields) {
      if (f.name == field) return &f;
    }
  }
  return nullptr;
}

std::int32_t* TypeInfo::find_int_field(Component& c, std::string_view field) const {
  const FieldInfo* f = find_field(field);
  if (!f) return nullptr;
  // Must come before the cast: address() yields a bare void*, and kind alone tells what it points
  // to.
  if (f->kind != FieldKind::Int) {
    throw std::runtime_error("field " + std::string(field) + " of " + name +
                             " is not a 32-bit integer");
  }
  return static_cast<std::int32_t*>(f->address(c));
}

// c must be of this type, since the stored functions cast it unchecked.
void TypeInfo::visit_refs(Component& c, RefVisitor& v) const {
  for (const TypeInfo* t = this; t; t = t->base) {
    for (const auto& fn : t->ref_fields) fn(c, v);
  }
}

}  // namespace engine
