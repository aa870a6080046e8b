// The game-data query listener: receives download-address results (type 8). Its request and the
// reading of the address come with the query demo; until then it receives and ignores them.
#pragma once

#include "sdk_bridge/zib_call_back.h"

class ExamplequeryGameDate : public ZIBCallBack {
  ENGINE_COMPONENT(ExamplequeryGameDate)

  void onCallBack(std::int32_t type, const std::string& msg) override;
};
