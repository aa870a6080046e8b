// The menu of the SDK's example scenes: three buttons that switch to the gift-code, payment and
// advertising examples. The bridge and the advertising listener survive the switch.
#pragma once

#include "engine/core/engine.h"
#include "engine/ui/button.h"

class sceneManager : public engine::Component {
  ENGINE_COMPONENT(sceneManager)

  // Adds the shared handlers to Giftbtn, Paybtn and ADbtn, in that order.
  void start() override;

  engine::Ref<engine::Button> Giftbtn;
  engine::Ref<engine::Button> Paybtn;
  engine::Ref<engine::Button> ADbtn;
};
