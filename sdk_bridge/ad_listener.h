// Base of the advertising listener: receives the outcome of every rewarded video.
#pragma once

#include <string>

#include "engine/core/engine.h"

class ADListener : public engine::Component {
  ENGINE_ABSTRACT_COMPONENT(ADListener)

  // msg is "1" for a video that earned its reward.
  virtual void RewardVideo(const std::string& msg) = 0;

 protected:
  ADListener() = default;
  ADListener(const ADListener&) = default;
};
