// Opens the publisher's privacy-policy page or user-agreement page in the device's browser. The
// pages lie at fixed paths on the publisher's file server, whose host is a setting.
#pragma once

#include <string>

#include "engine/core/engine.h"

class PrivacyPolicy : public engine::Component {
  ENGINE_COMPONENT(PrivacyPolicy)

  // Each opens its one page and returns at once. A host that is not set, or is not a plain host
  // name, opens nothing and throws, so the failure is logged against the caller.
  void privacy();
  void useragreement();

  // The file server's host name, such as "files.example.org": letters, digits, hyphens and
  // dots only, so a setting can never change the scheme, the path or what the opener is given.
  std::string host;
};
