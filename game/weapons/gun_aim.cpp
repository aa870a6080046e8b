/*
 * Shifts the touch point by two screen offsets, tests the result against the four borders and,
 * when it lies inside, turns the rig towards it. GunShoot reads the out-of-bounds flag before
 * firing, and GenerateWeapons uses the same offsets for its launches.
 */
#include "game/weapons/gun_aim.h"

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/input/input.h"

engine::Ref<GunAim> GunAim::gunAim;

const engine::TypeInfo& GunAim::static_type() {
  static const engine::TypeInfo info = engine::TypeBuilder<GunAim>("GunAim")
                                           .field("borderLeft", &GunAim::borderLeft)
                                           .field("borderRight", &GunAim::borderRight)
                                           .field("borderTop", &GunAim::borderTop)
                                           .field("borderBottom", &GunAim::borderBottom)
                                           .ref(&GunAim::parentCamera)
                                           .build();
  return info;
}

void GunAim::awake() {
  gunAim = this;
}

void GunAim::start() {
  // Replaces the default of 300 with a fifth of the screen width, for example 200 on a screen 1000
  // wide. aim_to_bottom keeps its fixed value.
  aim_to_left = 0.2f * static_cast<float>(engine::Device::screen_width());
  engine::Log::debug(std::to_string(engine::Device::screen_height() / 2));
  parentCamera = object().get_component_in_parent<engine::Camera>();
}

void GunAim::update() {
  const engine::Vec2 pointer = engine::Input::pointer_position();
  const float x = pointer.x - aim_to_left;
  const float y = pointer.y - aim_to_bottom;
  const auto width = static_cast<float>(engine::Device::screen_width());
  const auto height = static_cast<float>(engine::Device::screen_height());
  // The borders apply to the shifted point, and a point exactly on a border counts as outside.
  if (x <= static_cast<float>(borderLeft) || x >= width - static_cast<float>(borderRight) ||
      y <= static_cast<float>(borderBottom) || y >= height - static_cast<float>(borderTop)) {
    isOutOfBounds = true;
    // The rig keeps its last direction while the point is outside.
    return;
  }
  isOutOfBounds = false;
  object().look_at(parentCamera->screen_to_world_point({x, y, kAimDepth}), engine::kUp);
}
