/*
 * Forwards a version to the SDK through the bridge and later picks one file address out of the
 * JSON answer that reaches onCallBack(). start() has to run first, since it makes this object the
 * listener.
 */
#include "sdk_bridge/examplequery_game_date.h"

#include "engine/core/log.h"
#include "nlohmann/json.hpp"
#include "sdk_bridge/result_message.h"
#include "sdk_bridge/zib_receive.h"

const engine::TypeInfo& ExamplequeryGameDate::static_type() {
  static const engine::TypeInfo info =
      engine::TypeBuilder<ExamplequeryGameDate>("ExamplequeryGameDate", &ZIBCallBack::static_type())
          .op("getDownloadUrl", &ExamplequeryGameDate::getDownloadUrl)
          .build();
  return info;
}

void ExamplequeryGameDate::start() {
  ZibReceive::GetInstance()->initQueryGameDataListener(this);
}

void ExamplequeryGameDate::getDownloadUrl(const std::string& version) {
  ZibReceive::GetInstance()->getDownloadUrl(version);
}

void ExamplequeryGameDate::onCallBack(std::int32_t, const std::string& msg) {
  engine::Log::debug("msg::::::::::" + msg);
  // Must outlive first, which refers into it.
  const nlohmann::json answer = result_message::parse(msg);
  // at() throws for a missing member and for an empty array alike.
  const nlohmann::json& first = answer.at("data").at(0);
  // With two elements in data, only the first one's address is logged; a missing fileUrl throws.
  engine::Log::debug("url为这个" + result_message::member_text(first, "fileUrl"));
}
