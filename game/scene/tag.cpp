/*
 * Registers the type by name alone; its texts are static constants.
 */
#include "game/scene/tag.h"

const engine::TypeInfo& TAG::static_type() {
  static const engine::TypeInfo info = engine::TypeBuilder<TAG>("TAG").build();
  return info;
}
