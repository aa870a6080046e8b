// The payment demo: buys one fixed product when its button is pressed, once the player is logged
// in, and on a successful payment marks it in a label and confirms the delivery to the SDK.
//
// The SDK keeps a paid order until its delivery is confirmed and may report it again, even to a
// later instance of this listener (a scene reload between the request and the answer), so every
// success with an order id is honoured, whatever its product id, except an order already
// delivered while this application runs, in any scene; a success without an order id cannot be
// confirmed and delivers nothing. Both are logged as warnings. Verifying the payment itself is
// the publisher's server's business.
#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/text.h"
#include "sdk_bridge/pay_listener.h"

class ExamplePay : public PayListener {
  ENGINE_COMPONENT(ExamplePay)

  // Registers with the bridge as its payment listener.
  void start() override;

  // Logged in: the payment request for the demo product. Logged out: a login request instead;
  // the player presses again once the login has succeeded.
  void Pay();

  // 0 paid, 1 failed; any other value is ignored without a word.
  void PayResult(std::int32_t payResult, const std::string& productId,
                 const std::string& orderId) override;

  // Collects one "1" per successful payment.
  engine::Ref<engine::Text> text;
};
