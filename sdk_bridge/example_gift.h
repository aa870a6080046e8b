// The gift-code demo: sends the code typed into its field to the SDK and shows whether the gift
// was delivered. The code itself is never logged.
#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "sdk_bridge/gift_listener.h"

class ExampleGift : public GiftListener {
  ENGINE_COMPONENT(ExampleGift)

  // Registers with the bridge as its gift listener.
  void start() override;

  // Sends the field's text as it stands, an empty one included: the SDK judges the code.
  void GetGift();

  // Delivered when propNumber is 1 or more; propType and msg are not used.
  void onRedeemResult(std::int32_t propNumber, const std::string& propType,
                      const std::string& msg) override;

  engine::Ref<engine::InputField> InputField;
  engine::Ref<engine::Text> textmsg;
};
