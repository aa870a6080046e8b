#include "sdk_bridge/game_archive.h"

const engine::TypeInfo& GameArchive::static_type() {
  static const engine::TypeInfo info =
      engine::TypeBuilder<GameArchive>("GameArchive", &ZIBCallBack::static_type()).build();
  return info;
}

void GameArchive::onCallBack(std::int32_t, const std::string&) {}
