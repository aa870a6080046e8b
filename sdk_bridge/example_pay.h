// The payment demo: buys one fixed product when its button is pressed, once the player is logged
// in, and on a successful payment marks it in a label and confirms the delivery to the SDK.
//
// A payment result is a message the client cannot verify, so a success is honoured only when it
// answers a request this listener made for the same product, and each order only once; anything
// else is logged and neither marked nor confirmed. Verifying the payment itself is the
// publisher's server's business.
#pragma once

#include <cstdint>
#include <set>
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

 private:
  // Payment requests sent and not yet answered.
  std::int32_t pending_payments_ = 0;
  std::set<std::string> delivered_orders_;
};
