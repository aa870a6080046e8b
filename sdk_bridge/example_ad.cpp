#include "sdk_bridge/example_ad.h"

engine::Ref<ExampleAd> ExampleAd::examplead;

const engine::TypeInfo& ExampleAd::static_type() {
  static const engine::TypeInfo info = engine::TypeBuilder<ExampleAd>("ExampleAd")
                                           .op("Showinter", &ExampleAd::Showinter)
                                           .op("ShowReward", &ExampleAd::ShowReward)
                                           .op("ShowReward_ForCoin", &ExampleAd::ShowReward_ForCoin)
                                           .build();
  return info;
}

void ExampleAd::awake() {
  examplead = this;
}

// The advertising listener completes the three requests; until then they ask for nothing.
void ExampleAd::Showinter() {}

void ExampleAd::ShowReward() {}

void ExampleAd::ShowReward_ForCoin() {}
