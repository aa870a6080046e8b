// Base of the payment listener: receives the outcome of every payment request.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/engine.h"

class PayListener : public engine::Component {
  ENGINE_ABSTRACT_COMPONENT(PayListener)

  virtual void PayResult(std::int32_t payResult, const std::string& productId,
                         const std::string& orderId) = 0;

 protected:
  PayListener() = default;
  PayListener(const PayListener&) = default;
};
