// Base of the gift-code listener: receives the outcome of every gift-code request.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/engine.h"

class GiftListener : public engine::Component {
  ENGINE_ABSTRACT_COMPONENT(GiftListener)

  virtual void onRedeemResult(std::int32_t propNumber, const std::string& propType,
                              const std::string& msg) = 0;

 protected:
  GiftListener() = default;
  GiftListener(const GiftListener&) = default;
};
