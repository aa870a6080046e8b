/*
 * Describes SaveMark to the engine by name alone, without fields or operations.
 */
#include "game/save/save_mark.h"

const engine::TypeInfo& SaveMark::static_type() {
  static const engine::TypeInfo info = engine::TypeBuilder<SaveMark>("SaveMark").build();
  return info;
}
