/*
 * Sends login, logout and account-switch requests through the bridge, and moves its isLogin flag
 * as results come back: a login success sets it, a login failure or a logout clears it. ExamplePay
 * reads the same flag before it pays.
 */
#include "sdk_bridge/example_login.h"

#include "engine/core/log.h"
#include "sdk_bridge/zib_receive.h"

const engine::TypeInfo& ExampleLogin::static_type() {
  static const engine::TypeInfo info =
      engine::TypeBuilder<ExampleLogin>("ExampleLogin", &LoginListener::static_type())
          .op("login", &ExampleLogin::login)
          .op("onLogout", &ExampleLogin::onLogout)
          .op("onSwitchAccount", &ExampleLogin::onSwitchAccount)
          .build();
  return info;
}

void ExampleLogin::start() {
  // Registration precedes the request, so this object is already the listener when the login goes
  // out.
  ZibReceive::GetInstance()->initLoginListener(this);
  login();
}

void ExampleLogin::login() {
  ZibReceive::GetInstance()->Login();
}

void ExampleLogin::onLogout() {
  engine::Log::debug("登出账户");
  ZibReceive::GetInstance()->isLogin = false;
  ZibReceive::GetInstance()->onLogout();
}

void ExampleLogin::onSwitchAccount() {
  engine::Log::debug("切换账户");
  ZibReceive::GetInstance()->switchAccount();
}

// Start-up and login failures are only reported: play goes on without an account.
void ExampleLogin::InitSDKSuccessful() {
  engine::Log::debug("初始化成功");
}

void ExampleLogin::InitSDKFail() {
  engine::Log::debug("初始化失败");
}

void ExampleLogin::LoginSuccess() {
  engine::Log::debug("登录成功");
  ZibReceive::GetInstance()->isLogin = true;
}

// Also clears a flag left true by an earlier login, so ExamplePay::Pay() asks for a login again.
void ExampleLogin::LoginFail() {
  engine::Log::debug("登录失败");
  ZibReceive::GetInstance()->isLogin = false;
}
