#include "sdk_bridge/example_pay.h"

#include "engine/core/log.h"
#include "sdk_bridge/zib_receive.h"

namespace {

constexpr std::int32_t kPrice = 1;
const char* const kProductId = "banana";
const char* const kProductName = "banana";
const char* const kProductDesc = "这是一根香蕉";

}  // namespace

const engine::TypeInfo& ExamplePay::static_type() {
  static const engine::TypeInfo info =
      engine::TypeBuilder<ExamplePay>("ExamplePay", &PayListener::static_type())
          .op("Pay", &ExamplePay::Pay)
          .ref(&ExamplePay::text)
          .build();
  return info;
}

void ExamplePay::start() {
  ZibReceive::GetInstance()->initPayListener(this);
}

void ExamplePay::Pay() {
  ZibReceive* bridge = ZibReceive::GetInstance();
  if (!bridge->isLogin) {
    bridge->Login();
    return;
  }
  bridge->Pay(kPrice, kProductId, kProductName, kProductDesc);
  // Counted once the request has gone out: a failed send is answered by nobody.
  ++pending_payments_;
}

void ExamplePay::PayResult(std::int32_t payResult, const std::string& productId,
                           const std::string& orderId) {
  const bool ours = pending_payments_ > 0 && productId == kProductId;
  if (payResult == 1) {
    if (ours) --pending_payments_;
    engine::Log::debug("支付失败");
    return;
  }
  if (payResult != 0) return;

  // A replayed or stray success would otherwise hand out the product again.
  const char* refused = nullptr;
  if (pending_payments_ <= 0) {
    refused = "no payment is pending";
  } else if (productId != kProductId) {
    refused = "it is for a product that was not asked for";
  } else if (orderId.empty()) {
    refused = "it has no order id";
  } else if (delivered_orders_.count(orderId) != 0) {
    refused = "its order has already been delivered";
  }
  if (refused) {
    engine::Log::warning(std::string("payment result not delivered: ") + refused);
    return;
  }

  // The label is reached before anything changes, so a missing one leaves the order open.
  engine::Text& label = *text;
  --pending_payments_;
  delivered_orders_.insert(orderId);
  label.text += "1";
  ZibReceive::GetInstance()->setPropDeliveredComplete(orderId);
  engine::Log::debug("支付成功");
}
