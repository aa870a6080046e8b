#include "game/weapons/gun_aim.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/device/device.h"

engine::Ref<GunAim> GunAim::gunAim;

const engine::TypeInfo& GunAim::static_type() {
  static const engine::TypeInfo info = engine::TypeBuilder<GunAim>("GunAim").build();
  return info;
}

void GunAim::awake() {
  gunAim = this;
}

void GunAim::start() {
  aim_to_left = 0.2f * static_cast<float>(engine::Device::screen_width());
  engine::Log::debug(engine::format_float(static_cast<float>(engine::Device::screen_height()) / 2));
}
