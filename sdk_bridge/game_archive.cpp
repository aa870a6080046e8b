/*
 * Connects two buttons to the bridge's archive requests and logs what comes back. A click runs
 * OnSetClick() or OnGetClick(), which pass the fixed slot on to setGameArchive() or
 * getGameArchive(); the record arrives later in onCallBack().
 */
#include "sdk_bridge/game_archive.h"

#include "engine/core/log.h"
#include "nlohmann/json.hpp"
#include "sdk_bridge/result_message.h"
#include "sdk_bridge/zib_receive.h"

namespace {

// The demo archive: slot "1" holding "1111".
const char* const kSlot = "1";
// Neither text contains an underscore, so the joined form 1_1111 has a single separator.
const char* const kData = "1111";

}  // namespace

const engine::TypeInfo& GameArchive::static_type() {
  static const engine::TypeInfo info =
      engine::TypeBuilder<GameArchive>("GameArchive", &ZIBCallBack::static_type())
          .op("OnSetClick", &GameArchive::OnSetClick)
          .op("OnGetClick", &GameArchive::OnGetClick)
          .op("getGameArchive", &GameArchive::getGameArchive)
          .ref(&GameArchive::Setbutton)
          .ref(&GameArchive::Getbutton)
          .build();
  return info;
}

void GameArchive::start() {
  // Registered before the buttons are bound, so no click handled here can send a request ahead of
  // the registration.
  ZibReceive::GetInstance()->initGetGameArchiveListener(this);
  Setbutton->on_click.add_listener(*this, &GameArchive::OnSetClick);
  Getbutton->on_click.add_listener(*this, &GameArchive::OnGetClick);
}

void GameArchive::setGameArchive(const std::string& slot, const std::string& data) {
  ZibReceive::GetInstance()->setGameArchive(slot, data);
}

void GameArchive::getGameArchive(const std::string& slot) {
  ZibReceive::GetInstance()->getGameArchive(slot);
}

void GameArchive::OnSetClick() {
  setGameArchive(kSlot, kData);
}

void GameArchive::OnGetClick() {
  getGameArchive(kSlot);
}

void GameArchive::onCallBack(std::int32_t, const std::string& msg) {
  engine::Log::debug("msg::::::::::" + msg);
  engine::Log::debug("游戏数据" + msg);
  const nlohmann::json record = result_message::parse(msg);
  // member_text() drops the JSON quotes: the string "1111" and the number 1111 are both logged as
  // 1111.
  engine::Log::debug("存档数据" + result_message::member_text(record, "gameArchive"));
}
