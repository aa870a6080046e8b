#include "sdk_bridge/example_pay.h"

#include <set>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "sdk_bridge/zib_receive.h"

namespace {

constexpr std::int32_t kPrice = 1;
const char* const kProductId = "banana";
const char* const kProductName = "banana";
const char* const kProductDesc = "这是一根香蕉";

// The orders delivered while the application runs: scene loads keep them, and they end with it.
struct DeliveredOrders final : engine::Service {
  explicit DeliveredOrders(engine::Engine&) {}
  std::set<std::string> orders;
};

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
}

void ExamplePay::PayResult(std::int32_t payResult, const std::string& /*productId*/,
                           const std::string& orderId) {
  if (payResult == 1) {
    engine::Log::debug("支付失败");
    return;
  }
  if (payResult != 0) return;

  // A replayed success would otherwise hand out the product again.
  const char* refused = nullptr;
  std::set<std::string>& delivered = engine::Engine::current().service<DeliveredOrders>().orders;
  if (orderId.empty()) {
    refused = "it has no order id";
  } else if (delivered.count(orderId) != 0) {
    refused = "its order has already been delivered";
  }
  if (refused) {
    engine::Log::warning(std::string("payment result not delivered: ") + refused);
    return;
  }

  // The label is reached before anything changes, so a missing one leaves the order open.
  engine::Text& label = *text;
  delivered.insert(orderId);
  label.text += "1";
  ZibReceive::GetInstance()->setPropDeliveredComplete(orderId);
  engine::Log::debug("支付成功");
}
