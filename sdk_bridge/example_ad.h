// The advertising listener: it serves the game's three advertising requests (an interstitial, a
// weapon video, a coin video) through the game's advertising port and, as the bridge's
// advertising listener, pays every rewarded video: the level's coin bonus, or the reward weapon
// moved into the main slot.
#pragma once

#include <string>

#include "engine/core/engine.h"
#include "game/advertising_port.h"
#include "sdk_bridge/ad_listener.h"

class ExampleAd : public ADListener, public AdvertisingPort {
  ENGINE_COMPONENT(ExampleAd)

  // Published at creation, here and in the game's advertising port.
  static engine::Ref<ExampleAd> examplead;
  // Seconds between a weapon video's payment and the hand-over.
  static constexpr double kHandOverDelay = 0.1;

  void awake() override;
  void start() override;

  void Showinter() override;
  // A rewarded video whose reward is the weapon offered in slot 5.
  void ShowReward() override;
  // A rewarded video whose reward is the level's coin bonus.
  void ShowReward_ForCoin() override;
  // The coin video's reward callback; only the bridge's result runs it.
  void SetForCoin();
  void RewardVideo(const std::string& msg) override;
  void GiveWeaponReward();

  // The coins a coin video pays at a saved level; 0 below level 0.
  static int coin_bonus(int level);

  bool isfor_coin = false;
};
