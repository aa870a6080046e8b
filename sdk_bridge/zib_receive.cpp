// The bridge's creation, its accessor, the result dispatcher and the key-A test step.
#include "sdk_bridge/zib_receive.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "nlohmann/json.hpp"
#include "sdk_bridge/result_message.h"

// GetInstance() fills this on demand; awake() does not, so a scene bridge is first found through
// its object's name.
engine::Ref<ZibReceive> ZibReceive::instance;

const engine::TypeInfo& ZibReceive::static_type() {
  using B = engine::TypeBuilder<ZibReceive>;
  // Built once, on the first call. The op names are what incoming messages are matched against:
  // "recieveMessageFromAndroid" and "result" must stay spelled exactly as the Android side sends
  // them. Pay, ShowReward and setGameArchive are not listed, so they can be reached from C++ but
  // not by name.
  static const engine::TypeInfo info =
      B("ZibReceive")
          .op("recieveMessageFromAndroid", &ZibReceive::recieveMessageFromAndroid)
          .op("result", &ZibReceive::result)
          .op("CLearAllEvent", &ZibReceive::CLearAllEvent)
          // Requests that buttons and the runner may name.
          .op("Login", &ZibReceive::Login)
          .op("ShowInters", &ZibReceive::ShowInters)
          .op("ShowBanner", &ZibReceive::ShowBanner)
          .op("Gift", &ZibReceive::Gift)
          .op("setPropDeliveredComplete", &ZibReceive::setPropDeliveredComplete)
          .op("Exit", &ZibReceive::Exit)
          .op("ShowSplash", &ZibReceive::ShowSplash)
          .op("getDownloadUrl", &ZibReceive::getDownloadUrl)
          .op("Openforum", &ZibReceive::Openforum)
          .op("HideBanner", &ZibReceive::HideBanner)
          .op("hideBigNative", &ZibReceive::hideBigNative)
          .op("checkBigNative", &ZibReceive::checkBigNative)
          .op("OpenMoreGame", &ZibReceive::OpenMoreGame)
          .op("showBigNative", &ZibReceive::showBigNative)
          .op("UmCustomEvent", &ZibReceive::UmCustomEvent)
          .op("UmCustomEvents", &ZibReceive::UmCustomEvents)
          .op("switchAccount", &ZibReceive::switchAccount)
          .op("onLogout", &ZibReceive::onLogout)
          .op("UmRegisterEvent", &ZibReceive::UmRegisterEvent)
          .op("getGameArchive", &ZibReceive::getGameArchive)
          .field("isLogin", &ZibReceive::isLogin)
          .field("UserID", &ZibReceive::UserID)
          .ref(&ZibReceive::adListener)
          .ref(&ZibReceive::loginListener)
          .ref(&ZibReceive::payListener)
          .ref(&ZibReceive::giftListener)
          .ref(&ZibReceive::queryGameDataListener)
          .ref(&ZibReceive::gameArchiveListener)
          .build();
  return info;
}

namespace {

const char* const kInitSuccess =
    "Tandril InitSDKSuccessful ================================= QLXSDK "
    "=============================== 调用成功";
const char* const kInitFail =
    "Tandril InitSDKFail ================================= QLXSDK "
    "=============================== 调用失败";
const char* const kLoginSuccess =
    "Tandril LoginSuccess=================================QLXSDK"
    "===============================调用成功";
const char* const kLoginFail =
    "Tandril LoginFail====================================QLXSDK"
    "===============================调用失败";

}  // namespace

ZibReceive* ZibReceive::GetInstance() {
  // A detached bridge counts as missing, so a scene bridge that appears later is found.
  if (ZibReceive* cached = instance.get(); cached && cached->attached()) return cached;
  ZibReceive* bridge = nullptr;
  // An object of that name without this component leaves bridge null and falls through to the
  // detached one.
  if (engine::Object* o = engine::find("ZibReceive")) bridge = o->get_component<ZibReceive>();
  if (!bridge) bridge = engine::make_detached<ZibReceive>();
  instance = bridge;
  return bridge;
}

// The Android side addresses the bridge by this name, whatever the scene called the object.
void ZibReceive::awake() {
  object().set_name("ZibReceive");
  // Registered listeners and pending reward callbacks are members of this component, so they last
  // through a scene change along with the object.
  engine::dont_destroy_on_load(&object());
}

void ZibReceive::update() {
  if (!engine::Input::key_down(engine::Key::A)) return;
  nlohmann::ordered_json record;
  record["userId"] = "100000000000000000000001";
  record["serialNumber"] = 1;
  record["gameArchive"] = "你真棒!";
  record["createTime"] = "2021-08-26 17:03:12";
  record["updateTime"] = "2021-08-26 17:03:12";
  // Enters behind recieveMessageFromAndroid(), since the record is already the inner payload and
  // has no type and msg wrapper. Type 11 takes it to gameArchiveListener.
  Dowork(11, record.dump());
}

void ZibReceive::recieveMessageFromAndroid(const std::string& data) {
  const nlohmann::json message = result_message::parse(data);
  // Text can be valid JSON and still be no message: [1] parses but is refused here, with "array"
  // named in the error.
  if (!message.is_object()) {
    throw engine::FormatError(std::string("result message is ") + message.type_name() +
                              ", not a JSON object");
  }
  // Both members are read before anything is dispatched, so a message with a bad msg has no
  // partial effect.
  const std::int32_t type = result_message::member_decimal(message, "type");
  const std::string msg = result_message::member_text(message, "msg");
  Dowork(type, msg);
}

// Picks the listener by result type. Each Ref is resolved at the moment of dispatch, so a result
// whose listener is unset or gone is dropped, not kept for later; log lines are written either
// way.
void ZibReceive::Dowork(std::int32_t type, const std::string& msg) {
  using engine::Log;
  switch (type) {
    case 0:
      Log::debug(kInitSuccess);
      if (LoginListener* l = loginListener.get()) l->InitSDKSuccessful();
      break;
    case 1:
      Log::debug(kInitFail);
      if (LoginListener* l = loginListener.get()) l->InitSDKFail();
      break;
    case 2:
      Log::debug(kLoginSuccess);
      Log::debug("账号为::::" + msg);
      // The account in msg reaches the log only; the listener is told of the success without it.
      if (LoginListener* l = loginListener.get()) l->LoginSuccess();
      break;
    // Three result types end in the same call, so the listener cannot tell them apart.
    case 3:
    case 9:
    case 10:
      Log::debug(kLoginFail);
      if (LoginListener* l = loginListener.get()) l->LoginFail();
      break;
    case 5: {
      // The payload is read in full even with no listener, so a bad one is reported either way.
      const nlohmann::json payload = result_message::parse(msg);
      const std::int32_t payResult = result_message::member_decimal(payload, "payResult");
      const std::string productId = result_message::member_text(payload, "productId");
      const std::string orderId = result_message::member_text(payload, "orderId");
      if (PayListener* l = payListener.get()) l->PayResult(payResult, productId, orderId);
      break;
    }
    case 6: {
      const nlohmann::json payload = result_message::parse(msg);
      const std::int32_t propNumber = result_message::member_integer(payload, "propNumber");
      const std::string propType = result_message::member_text(payload, "propType");
      // The payload has a msg of its own, distinct from the parameter msg that contains it. As
      // with payments, all members are read before the listener is looked up.
      const std::string text = result_message::member_text(payload, "msg");
      if (GiftListener* l = giftListener.get()) l->onRedeemResult(propNumber, propType, text);
      break;
    }
    // The text is passed on unparsed. The callbacks given to ShowReward() do not run here but in
    // result(), which the Android side triggers with a separate message.
    case 7:
      if (ADListener* l = adListener.get()) l->RewardVideo(msg);
      break;
    case 8:
      Log::debug("msg::::::::::下载" + msg);
      // The listener gets the raw JSON text and has to parse it itself, so a malformed payload is
      // not noticed here. The same holds for type 11 below.
      if (ExamplequeryGameDate* l = queryGameDataListener.get()) l->onCallBack(8, msg);
      break;
    case 11:
      Log::debug("msg::::::::::存档" + msg);
      if (GameArchive* l = gameArchiveListener.get()) l->onCallBack(11, msg);
      break;
    // Types without a case, such as 4, are ignored without a log line.
    default:
      break;
  }
}

// There is one slot per kind, in this and the other init functions: a new listener replaces the
// earlier one, and an empty Ref unregisters it.
void ZibReceive::initADListener(engine::Ref<ADListener> listener) {
  adListener = listener;
}
// Register before the start-up answer arrives: types 0 and 1 come through this listener too, and a
// result dispatched earlier is not repeated.
void ZibReceive::initLoginListener(engine::Ref<LoginListener> listener) {
  loginListener = listener;
}
void ZibReceive::initPayListener(engine::Ref<PayListener> listener) {
  payListener = listener;
}
void ZibReceive::initGiftListener(engine::Ref<GiftListener> listener) {
  giftListener = listener;
}
// Serves type 8, the reply to getDownloadUrl().
void ZibReceive::initQueryGameDataListener(engine::Ref<ExamplequeryGameDate> listener) {
  queryGameDataListener = listener;
}
// Serves type 11, which comes both from getGameArchive() replies and from the key A step in
// update().
void ZibReceive::initGetGameArchiveListener(engine::Ref<GameArchive> listener) {
  gameArchiveListener = listener;
}
