// The bridge's request channel: every request is a code and a text handed to one Java method of
// the current activity, looked up afresh each time; readiness flags are asked anew on every use.
#include "engine/android/android.h"
#include "engine/core/log.h"
#include "nlohmann/json.hpp"
#include "sdk_bridge/zib_receive.h"

void ZibReceive::SendMessageToAndroid(std::int32_t code, const std::string& msg) {
  engine::android::current_activity().call("ReciveMessageFromTandril", code, msg);
}

bool ZibReceive::getVideoFlag() {
  return engine::android::current_activity().call_bool("getVideoFlag");
}
bool ZibReceive::getIntersFlag() {
  return engine::android::current_activity().call_bool("getIntersFlag");
}
bool ZibReceive::getBigNativeFlag() {
  return engine::android::current_activity().call_bool("getBigNativeFlag");
}
bool ZibReceive::isSupportExit() {
  return engine::android::current_activity().call_bool("isSupportExit");
}

// The log lines come after the send, so a failed Java call leaves none behind.
void ZibReceive::Login() {
  SendMessageToAndroid(1, "");
  engine::Log::debug("Tandril调用登录");
}

void ZibReceive::Pay(std::int32_t price, const std::string& productId,
                     const std::string& productName, const std::string& productDesc) {
  nlohmann::ordered_json order;
  order["Price"] = price;
  order["ProductId"] = productId;
  order["ProductName"] = productName;
  order["ProductDesc"] = productDesc;
  SendMessageToAndroid(2, order.dump());
}

void ZibReceive::ShowInters() {
  if (!getIntersFlag()) return;
  SendMessageToAndroid(3, "");
}

void ZibReceive::ShowBanner(const std::string& msg) {
  SendMessageToAndroid(4, msg);
}

// The callback is registered before the send, so it is pending when the answer can come, and
// a failed send leaves it registered.
void ZibReceive::ShowReward(const AdResultHandler& callback) {
  if (!getVideoFlag()) return;
  CLearAllEvent();
  adResult.add(callback);
  SendMessageToAndroid(5, "");
}

void ZibReceive::Gift(const std::string& giftCode) {
  SendMessageToAndroid(6, giftCode);
}
void ZibReceive::setPropDeliveredComplete(const std::string& orderId) {
  SendMessageToAndroid(7, orderId);
}
void ZibReceive::Exit() {
  SendMessageToAndroid(8, "");
}
void ZibReceive::ShowSplash() {
  SendMessageToAndroid(11, "");
}
void ZibReceive::getDownloadUrl(const std::string& version) {
  SendMessageToAndroid(12, version);
}
void ZibReceive::Openforum() {
  SendMessageToAndroid(13, "");
}
void ZibReceive::HideBanner() {
  SendMessageToAndroid(14, "");
}
void ZibReceive::hideBigNative() {
  SendMessageToAndroid(16, "");
}
void ZibReceive::checkBigNative() {
  SendMessageToAndroid(17, "");
}
void ZibReceive::OpenMoreGame() {
  SendMessageToAndroid(18, "");
}
void ZibReceive::showBigNative() {
  SendMessageToAndroid(19, "");
}
void ZibReceive::UmCustomEvent(const std::string& eventId) {
  SendMessageToAndroid(20, eventId);
}
// The Android side knows one custom-event code; both event operations use it.
void ZibReceive::UmCustomEvents(const std::string& eventId) {
  SendMessageToAndroid(20, eventId);
}

void ZibReceive::switchAccount() {
  SendMessageToAndroid(22, "");
  engine::Log::debug("Tandril调用切换账号");
}

void ZibReceive::onLogout() {
  SendMessageToAndroid(23, "");
  engine::Log::debug("Tandril调用登出");
}

void ZibReceive::UmRegisterEvent(const std::string& eventId) {
  SendMessageToAndroid(24, eventId);
}

// Joined as they are: the Android side splits the text at the separator.
void ZibReceive::setGameArchive(const std::string& slot, const std::string& data) {
  SendMessageToAndroid(25, slot + "_" + data);
}

void ZibReceive::getGameArchive(const std::string& slot) {
  SendMessageToAndroid(26, slot);
}
