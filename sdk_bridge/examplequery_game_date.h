// The game-data query demo: asks the SDK for the download address of a version and logs the
// first file address of the answer (result type 8).
#pragma once

#include <string>

#include "sdk_bridge/zib_call_back.h"

class ExamplequeryGameDate : public ZIBCallBack {
  ENGINE_COMPONENT(ExamplequeryGameDate)

  // Registers with the bridge as its game-data query listener.
  void start() override;

  // The version ("1.0.8") goes out unchanged.
  void getDownloadUrl(const std::string& version);

  // Logs the answer, then "fileUrl" of the first element of "data"; an answer that does not
  // read, or an empty "data", ends the handler with the reader's error after the first line.
  void onCallBack(std::int32_t type, const std::string& msg) override;
};
