// The login listener: asks for a login as its scene starts, follows the SDK's start-up and login
// results, and keeps the bridge's logged-in flag current for the payment demo. Logout and
// account switching are offered to buttons.
#pragma once

#include "sdk_bridge/login_listener.h"

class ExampleLogin : public LoginListener {
  ENGINE_COMPONENT(ExampleLogin)

  // Registers with the bridge, then logs in at once, whether or not the SDK has reported its
  // start-up: every load of the scene asks again.
  void start() override;

  void login();
  // The flag is cleared before the request goes out; no answer is awaited.
  void onLogout();
  // The flag stays as it is until the next login result arrives.
  void onSwitchAccount();

  void InitSDKSuccessful() override;
  void InitSDKFail() override;
  void LoginSuccess() override;
  void LoginFail() override;
};
