// Listeners of every kind that register with the bridge before their first frame and record
// each call, with its arguments, in one shared list, so a test sees the order across kinds.
#pragma once

#include <string>
#include <vector>

#include "sdk_bridge/ad_listener.h"
#include "sdk_bridge/examplequery_game_date.h"
#include "sdk_bridge/game_archive.h"
#include "sdk_bridge/gift_listener.h"
#include "sdk_bridge/login_listener.h"
#include "sdk_bridge/pay_listener.h"

namespace bridge_test {

std::vector<std::string>& listener_calls();

class RecordingAd : public ADListener {
  ENGINE_COMPONENT(RecordingAd)
  void start() override;
  void RewardVideo(const std::string& msg) override;
  // A reward callback that records itself.
  void Rewarded();
};

class RecordingLogin : public LoginListener {
  ENGINE_COMPONENT(RecordingLogin)
  void start() override;
  void InitSDKSuccessful() override;
  void InitSDKFail() override;
  void LoginSuccess() override;
  void LoginFail() override;
};

class RecordingPay : public PayListener {
  ENGINE_COMPONENT(RecordingPay)
  void start() override;
  void PayResult(std::int32_t payResult, const std::string& productId,
                 const std::string& orderId) override;
};

class RecordingGift : public GiftListener {
  ENGINE_COMPONENT(RecordingGift)
  void start() override;
  void onRedeemResult(std::int32_t propNumber, const std::string& propType,
                      const std::string& msg) override;
};

class RecordingQuery : public ExamplequeryGameDate {
  ENGINE_COMPONENT(RecordingQuery)
  void start() override;
  void onCallBack(std::int32_t type, const std::string& msg) override;
};

class RecordingArchive : public GameArchive {
  ENGINE_COMPONENT(RecordingArchive)
  void start() override;
  void onCallBack(std::int32_t type, const std::string& msg) override;
};

// An object "Bridge" with the bridge, then an object "Listeners" with one listener of each kind.
void build_bridge_scene();
// The bridge alone.
void build_bridge_only();

}  // namespace bridge_test
