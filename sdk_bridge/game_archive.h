// The cloud-archive listener: receives archive results (type 11). Its demo buttons and the
// handling of the record come with the archive demo; until then it receives and ignores them.
#pragma once

#include "sdk_bridge/zib_call_back.h"

class GameArchive : public ZIBCallBack {
  ENGINE_COMPONENT(GameArchive)

  void onCallBack(std::int32_t type, const std::string& msg) override;
};
