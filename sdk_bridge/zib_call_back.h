// Base of the generic result listeners (game-data query, cloud archive): one operation that gets
// the result type and its payload text, doing nothing unless a listener overrides it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/engine.h"

class ZIBCallBack : public engine::Component {
  ENGINE_ABSTRACT_COMPONENT(ZIBCallBack)

  virtual void onCallBack(std::int32_t type, const std::string& msg);

 protected:
  ZIBCallBack() = default;
  ZIBCallBack(const ZIBCallBack&) = default;
};
