/*
 * Passes the typed code to the bridge and turns the SDK's later answer into one line of text;
 * start() registers the object that receives that answer.
 */
#include "sdk_bridge/example_gift.h"

#include "engine/core/log.h"
#include "sdk_bridge/zib_receive.h"

const engine::TypeInfo& ExampleGift::static_type() {
  static const engine::TypeInfo info =
      engine::TypeBuilder<ExampleGift>("ExampleGift", &GiftListener::static_type())
          .op("GetGift", &ExampleGift::GetGift)
          .ref(&ExampleGift::InputField)
          .ref(&ExampleGift::textmsg)
          .build();
  return info;
}

void ExampleGift::start() {
  ZibReceive::GetInstance()->initGiftListener(this);
}

void ExampleGift::GetGift() {
  const std::string code = InputField->text();
  ZibReceive::GetInstance()->Gift(code);
}

// A propNumber of 1 or 3 gives the success text, 0 or -1 the failure text, and each result
// replaces the one shown before.
void ExampleGift::onRedeemResult(std::int32_t propNumber, const std::string&, const std::string&) {
  const char* const outcome = propNumber >= 1 ? "道具下放成功" : "道具下放失败";
  textmsg->text = outcome;
  engine::Log::debug(outcome);
}
