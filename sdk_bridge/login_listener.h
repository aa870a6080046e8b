// Base of the login listener: receives the SDK's start-up and login results.
#pragma once

#include "engine/core/engine.h"

class LoginListener : public engine::Component {
  ENGINE_ABSTRACT_COMPONENT(LoginListener)

  virtual void InitSDKSuccessful() = 0;
  virtual void InitSDKFail() = 0;
  virtual void LoginSuccess() = 0;
  virtual void LoginFail() = 0;

 protected:
  LoginListener() = default;
  LoginListener(const LoginListener&) = default;
};
