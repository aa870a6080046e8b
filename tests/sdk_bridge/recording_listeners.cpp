/*
 * Turns listener callbacks into plain strings that a test can compare. When a listener starts, it
 * registers itself with the bridge; from then on the overrides format the callback and its
 * arguments and append the text to the one list behind listener_calls(). Because the list is
 * shared, its order is the order of calls across listeners. The bridge has to exist before a
 * listener starts, which is why the scene builder creates it first.
 */
#include "tests/sdk_bridge/recording_listeners.h"

#include "sdk_bridge/zib_receive.h"

namespace bridge_test {

// The list is created on first use and lives until the process ends. Entries stay until a caller
// clears them, so a test that compares the whole list has to begin with an empty one.
std::vector<std::string>& listener_calls() {
  static std::vector<std::string> calls;
  return calls;
}

namespace {
void record(std::string call) {
  listener_calls().push_back(std::move(call));
}
}  // namespace

// Defines the type information of one listener. #T makes the registered name equal to the class
// name, and the base's information is obtained first, so it exists before the derived type is
// linked to it. The static local is built once, and later calls return the same object.
#define RECORDING_TYPE(T, Base)                                                                    \
  const engine::TypeInfo& T::static_type() {                                                       \
    static const engine::TypeInfo info = engine::TypeBuilder<T>(#T, &Base::static_type()).build(); \
    return info;                                                                                   \
  }
RECORDING_TYPE(RecordingAd, ADListener)
RECORDING_TYPE(RecordingLogin, LoginListener)
RECORDING_TYPE(RecordingPay, PayListener)
RECORDING_TYPE(RecordingGift, GiftListener)
RECORDING_TYPE(RecordingQuery, ExamplequeryGameDate)
RECORDING_TYPE(RecordingArchive, GameArchive)
#undef RECORDING_TYPE

void RecordingAd::start() {
  // Uses the instance without a check, so a bridge must already exist when the listener starts.
  ZibReceive::GetInstance()->initADListener(this);
}
void RecordingAd::RewardVideo(const std::string& msg) {
  record("RewardVideo(" + msg + ")");
}
void RecordingAd::Rewarded() {
  record("Rewarded");
}

void RecordingLogin::start() {
  ZibReceive::GetInstance()->initLoginListener(this);
}
void RecordingLogin::InitSDKSuccessful() {
  record("InitSDKSuccessful");
}
void RecordingLogin::InitSDKFail() {
  record("InitSDKFail");
}
void RecordingLogin::LoginSuccess() {
  record("LoginSuccess");
}
void RecordingLogin::LoginFail() {
  record("LoginFail");
}

void RecordingPay::start() {
  ZibReceive::GetInstance()->initPayListener(this);
}
void RecordingPay::PayResult(std::int32_t payResult, const std::string& productId,
                             const std::string& orderId) {
  // The arguments are joined with commas and not escaped: result 0 for banana and order-1 gives
  // "PayResult(0,banana,order-1)", and an empty order id leaves nothing after the last comma.
  record("PayResult(" + std::to_string(payResult) + "," + productId + "," + orderId + ")");
}

void RecordingGift::start() {
  ZibReceive::GetInstance()->initGiftListener(this);
}
void RecordingGift::onRedeemResult(std::int32_t propNumber, const std::string& propType,
                                   const std::string& msg) {
  record("onRedeemResult(" + std::to_string(propNumber) + "," + propType + "," + msg + ")");
}

void RecordingQuery::start() {
  ZibReceive::GetInstance()->initQueryGameDataListener(this);
}
// RecordingArchive has a callback of the same name and signature, so the two record different
// prefixes, "query" and "archive", to stay distinguishable in the shared list.
void RecordingQuery::onCallBack(std::int32_t type, const std::string& msg) {
  record("query(" + std::to_string(type) + "," + msg + ")");
}

void RecordingArchive::start() {
  ZibReceive::GetInstance()->initGetGameArchiveListener(this);
}
void RecordingArchive::onCallBack(std::int32_t type, const std::string& msg) {
  record("archive(" + std::to_string(type) + "," + msg + ")");
}

// The tests send messages to the name "ZibReceive", not to the "Bridge" used at creation.
void build_bridge_only() {
  engine::Object::create("Bridge")->add_component<ZibReceive>();
}

void build_bridge_scene() {
  build_bridge_only();
  engine::Object* listeners = engine::Object::create("Listeners");
  listeners->add_component<RecordingAd>();
  listeners->add_component<RecordingLogin>();
  listeners->add_component<RecordingPay>();
  listeners->add_component<RecordingGift>();
  listeners->add_component<RecordingQuery>();
  listeners->add_component<RecordingArchive>();
}

}  // namespace bridge_test
