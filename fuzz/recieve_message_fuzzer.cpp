// Feeds arbitrary bytes to the bridge's result entry, with a listener of every kind registered,
// as the engine delivers a message. A rejected message must end in an exception the engine logs,
// with a text that quotes the message only in excerpts; anything else (a crash, a sanitizer
// report, an exception of another kind, an error text that grows with the message) is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "sdk_bridge/ad_listener.h"
#include "sdk_bridge/examplequery_game_date.h"
#include "sdk_bridge/game_archive.h"
#include "sdk_bridge/gift_listener.h"
#include "sdk_bridge/login_listener.h"
#include "sdk_bridge/pay_listener.h"
#include "sdk_bridge/zib_receive.h"

namespace {

// Touches every argument, so a bad string or a wild integer shows up under the sanitizers.
std::size_t g_seen = 0;
void see(const std::string& s) {
  g_seen += s.size() + (s.empty() ? 0 : std::uint8_t(s.back()));
}

class FuzzAd : public ADListener {
  ENGINE_COMPONENT(FuzzAd)
  void RewardVideo(const std::string& msg) override { see(msg); }
};
class FuzzLogin : public LoginListener {
  ENGINE_COMPONENT(FuzzLogin)
  void InitSDKSuccessful() override { ++g_seen; }
  void InitSDKFail() override { ++g_seen; }
  void LoginSuccess() override { ++g_seen; }
  void LoginFail() override { ++g_seen; }
};
class FuzzPay : public PayListener {
  ENGINE_COMPONENT(FuzzPay)
  void PayResult(std::int32_t r, const std::string& product, const std::string& order) override {
    g_seen += static_cast<std::uint32_t>(r);
    see(product);
    see(order);
  }
};
class FuzzGift : public GiftListener {
  ENGINE_COMPONENT(FuzzGift)
  void onRedeemResult(std::int32_t n, const std::string& type, const std::string& msg) override {
    g_seen += static_cast<std::uint32_t>(n);
    see(type);
    see(msg);
  }
};
class FuzzQuery : public ExamplequeryGameDate {
  ENGINE_COMPONENT(FuzzQuery)
  void onCallBack(std::int32_t, const std::string& msg) override { see(msg); }
};
class FuzzArchive : public GameArchive {
  ENGINE_COMPONENT(FuzzArchive)
  void onCallBack(std::int32_t, const std::string& msg) override { see(msg); }
};

#define FUZZ_TYPE(T, Base)                                                                         \
  const engine::TypeInfo& T::static_type() {                                                       \
    static const engine::TypeInfo info = engine::TypeBuilder<T>(#T, &Base::static_type()).build(); \
    return info;                                                                                   \
  }
FUZZ_TYPE(FuzzAd, ADListener)
FUZZ_TYPE(FuzzLogin, LoginListener)
FUZZ_TYPE(FuzzPay, PayListener)
FUZZ_TYPE(FuzzGift, GiftListener)
FUZZ_TYPE(FuzzQuery, ExamplequeryGameDate)
FUZZ_TYPE(FuzzArchive, GameArchive)
#undef FUZZ_TYPE

// One engine for the whole run; the log has no sink, so the bridge's lines cost little.
ZibReceive* bridge() {
  static engine::Engine* engine = [] {
    auto* e = new engine::Engine();
    engine::SceneRegistry::add(
        "fuzz", [] { engine::Object::create("Bridge")->add_component<ZibReceive>(); });
    e->load_scene("fuzz");
    ZibReceive* b = ZibReceive::GetInstance();
    engine::Object* listeners = engine::Object::create("Listeners");
    b->initADListener(listeners->add_component<FuzzAd>());
    b->initLoginListener(listeners->add_component<FuzzLogin>());
    b->initPayListener(listeners->add_component<FuzzPay>());
    b->initGiftListener(listeners->add_component<FuzzGift>());
    b->initQueryGameDataListener(listeners->add_component<FuzzQuery>());
    b->initGetGameArchiveListener(listeners->add_component<FuzzArchive>());
    return e;
  }();
  (void)engine;
  return ZibReceive::GetInstance();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ZibReceive* b = bridge();
  const std::string message(reinterpret_cast<const char*>(data), size);
  try {
    b->recieveMessageFromAndroid(message);
  } catch (const std::exception& e) {
    // A rejected message: the engine's guarded call would log it and go on. The reader's own
    // wording and position take about 200 characters; the rest is excerpts.
    if (std::strlen(e.what()) > 512) std::abort();
  }
  return 0;
}
