// The game's advertising component: the three requests that game code makes (an interstitial, a
// weapon video, a coin video). For now it only gives the game its entry points; the advertising
// listener completes it with the requests to the bridge and the reward handling.
#pragma once

#include "engine/core/engine.h"

class ExampleAd : public engine::Component {
  ENGINE_COMPONENT(ExampleAd)

  static engine::Ref<ExampleAd> examplead;

  void awake() override;

  void Showinter();
  // A rewarded video whose reward is the weapon offered in slot 5.
  void ShowReward();
  void ShowReward_ForCoin();
};
