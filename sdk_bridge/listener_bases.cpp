// Descriptors of the listener bases; the listeners' own descriptors name them as their base.
#include "sdk_bridge/ad_listener.h"
#include "sdk_bridge/gift_listener.h"
#include "sdk_bridge/login_listener.h"
#include "sdk_bridge/pay_listener.h"
#include "sdk_bridge/zib_call_back.h"

// Each descriptor here is a function-local static, built on the first call and shared afterwards.
// A derived listener calls its base's static_type() while building its own descriptor, so the base
// is ready in time, whatever the order in which source files are initialised.
const engine::TypeInfo& ADListener::static_type() {
  static const engine::TypeInfo info = engine::TypeBuilder<ADListener>("ADListener").build();
  return info;
}

const engine::TypeInfo& LoginListener::static_type() {
  static const engine::TypeInfo info = engine::TypeBuilder<LoginListener>("LoginListener").build();
  return info;
}

const engine::TypeInfo& PayListener::static_type() {
  static const engine::TypeInfo info = engine::TypeBuilder<PayListener>("PayListener").build();
  return info;
}

const engine::TypeInfo& GiftListener::static_type() {
  static const engine::TypeInfo info = engine::TypeBuilder<GiftListener>("GiftListener").build();
  return info;
}

const engine::TypeInfo& ZIBCallBack::static_type() {
  static const engine::TypeInfo info = engine::TypeBuilder<ZIBCallBack>("ZIBCallBack").build();
  return info;
}

// Ignores the result; ExamplequeryGameDate and GameArchive override this with their own handling.
void ZIBCallBack::onCallBack(std::int32_t, const std::string&) {}
