// The bridge to the publisher's Android SDK: requests leave through one Java method of the current
// activity, results come back as JSON messages to this object and go to the registered listener
// of their kind, and the pending rewarded video's callbacks wait here until the video pays.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/engine.h"
#include "sdk_bridge/ad_listener.h"
#include "sdk_bridge/ad_result_handler.h"
#include "sdk_bridge/ad_result_list.h"
#include "sdk_bridge/examplequery_game_date.h"
#include "sdk_bridge/game_archive.h"
#include "sdk_bridge/gift_listener.h"
#include "sdk_bridge/login_listener.h"
#include "sdk_bridge/pay_listener.h"

class ZibReceive : public engine::Component {
  ENGINE_COMPONENT(ZibReceive)

  // The cached bridge; else the one on the active object "ZibReceive"; else a new detached one,
  // which can send requests but receives no result messages. Never null while an engine runs.
  static ZibReceive* GetInstance();

  void awake() override;
  // The test step: key A fakes an archive result.
  void update() override;

  // ---- results ----
  // The Android side's entry. A message that does not read throws, so the engine logs the
  // reader's error and no listener is called.
  void recieveMessageFromAndroid(const std::string& data);
  void Dowork(std::int32_t type, const std::string& msg);

  void initADListener(engine::Ref<ADListener> listener);
  void initLoginListener(engine::Ref<LoginListener> listener);
  void initPayListener(engine::Ref<PayListener> listener);
  void initGiftListener(engine::Ref<GiftListener> listener);
  void initQueryGameDataListener(engine::Ref<ExamplequeryGameDate> listener);
  void initGetGameArchiveListener(engine::Ref<GameArchive> listener);

  // ---- requests ----
  // Failures of the Java call are not caught: they end the requesting operation.
  void SendMessageToAndroid(std::int32_t code, const std::string& msg);
  bool getVideoFlag();
  bool getIntersFlag();
  bool getBigNativeFlag();
  bool isSupportExit();

  void Login();
  void Pay(std::int32_t price, const std::string& productId, const std::string& productName,
           const std::string& productDesc);
  void ShowInters();
  void ShowBanner(const std::string& msg);
  void ShowReward(const AdResultHandler& callback);
  void Gift(const std::string& giftCode);
  void setPropDeliveredComplete(const std::string& orderId);
  void Exit();
  void ShowSplash();
  void getDownloadUrl(const std::string& version);
  void Openforum();
  void HideBanner();
  void hideBigNative();
  void checkBigNative();
  void OpenMoreGame();
  void showBigNative();
  void UmCustomEvent(const std::string& eventId);
  void UmCustomEvents(const std::string& eventId);
  void switchAccount();
  void onLogout();
  void UmRegisterEvent(const std::string& eventId);
  void setGameArchive(const std::string& slot, const std::string& data);
  void getGameArchive(const std::string& slot);

  // ---- reward callbacks ----
  void CLearAllEvent();
  // Runs the pending callbacks once, then clears them. A callback that throws stops the rest
  // and leaves the list as it is.
  void result();

  bool isLogin = false;
  static engine::Ref<ZibReceive> instance;
  // Held by Ref: a listener whose object is gone reads as unregistered.
  engine::Ref<ADListener> adListener;
  engine::Ref<LoginListener> loginListener;
  engine::Ref<PayListener> payListener;
  engine::Ref<GiftListener> giftListener;
  engine::Ref<ExamplequeryGameDate> queryGameDataListener;
  engine::Ref<GameArchive> gameArchiveListener;
  std::string UserID;
  AdResultList adResult;
  AdResultList oldResult;
};
