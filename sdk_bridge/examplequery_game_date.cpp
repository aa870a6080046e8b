#include "sdk_bridge/examplequery_game_date.h"

const engine::TypeInfo& ExamplequeryGameDate::static_type() {
  static const engine::TypeInfo info =
      engine::TypeBuilder<ExamplequeryGameDate>("ExamplequeryGameDate", &ZIBCallBack::static_type())
          .build();
  return info;
}

void ExamplequeryGameDate::onCallBack(std::int32_t, const std::string&) {}
