// The cloud-archive demo: two buttons save a fixed archive and read it back, and the archive
// record that the SDK returns (result type 11) is written to the log.
#pragma once

#include <string>

#include "engine/ui/button.h"
#include "sdk_bridge/zib_call_back.h"

class GameArchive : public ZIBCallBack {
  ENGINE_COMPONENT(GameArchive)

  // Registers with the bridge as its archive listener, then binds the two buttons, each with a
  // handler of its own.
  void start() override;

  // Both texts go out unchanged; the bridge joins them with "_" and escapes nothing.
  void setGameArchive(const std::string& slot, const std::string& data);
  void getGameArchive(const std::string& slot);
  void OnSetClick();
  void OnGetClick();

  // Logs the record, then its "gameArchive" member; a record that does not read ends the
  // handler with the reader's error after the first two lines.
  void onCallBack(std::int32_t type, const std::string& msg) override;

  engine::Ref<engine::Button> Setbutton;
  engine::Ref<engine::Button> Getbutton;
};
