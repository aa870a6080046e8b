#include "game/scene/self_rotate.h"

#include "engine/core/time.h"

const engine::TypeInfo& SelfRotate::static_type() {
  static const engine::TypeInfo info = engine::TypeBuilder<SelfRotate>("SelfRotate").build();
  return info;
}

void SelfRotate::update() {
  // About the world's axis, not the object's own: a tilted object sweeps its tilt around.
  object().rotate_around_world_axis(engine::kUp,
                                    speed * static_cast<float>(engine::Time::delta_time()));
}
