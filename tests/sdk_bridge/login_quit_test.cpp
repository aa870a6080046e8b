// The login listener: its start-up login, how each start-up and login result moves the logged-in
// flag, logout and account switching; and the quit button's exit request.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk_bridge/example_login.h"
#include "sdk_bridge/example_quit.h"
#include "tests/sdk_bridge/bridge_fixture.h"
#include "tests/sdk_bridge/listener_messages.h"

namespace bridge_test {
namespace {

using test_support::RecordingActivity;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Builds the objects without running a frame, so a test can look at the state between the
// listener's creation and its start.
void login_scene() {
  build_bridge_only();
  engine::Object::create("Login")->add_component<ExampleLogin>();
}

// The button reference is filled in only after add_component returns, so ExampleQuit cannot use it
// while it is being created.
void quit_scene() {
  build_bridge_only();
  engine::Object* o = engine::Object::create("Quit");
  auto* button = o->add_component<engine::Button>();
  o->add_component<ExampleQuit>()->Quitbtn = button;
}

class LoginTest : public BridgeTest {
 protected:
  ExampleLogin& login() { return *engine->find("Login")->get_component<ExampleLogin>(); }
};

TEST_F(LoginTest, BeforeItsFirstFrameItRegistersAndSendsOneLoginRequest) {
  load_scene(login_scene);
  // Creation alone asks nothing of the Android side; registration and the login request belong to
  // the first frame.
  EXPECT_THAT(activity->calls(), IsEmpty());
  frames(1);
  EXPECT_THAT(activity->calls(), ElementsAre(request(1, "")));
  EXPECT_EQ(bridge().loginListener.get(), &login());
  EXPECT_THAT(debug_lines(), ElementsAre("Tandril调用登录"));
  // The login is sent once at the start and not repeated from frame to frame, even while no answer
  // has come.
  frames(10);
  EXPECT_EQ(activity->calls().size(), 1u);
}

// One result message with the flag before and after it; the name becomes part of the test's name
// and must be unique.
struct Outcome {
  const char* name;
  std::int32_t type;
  bool logged_in_before;
  std::vector<std::string> lines;  // the bridge's lines, then the listener's
  bool logged_in_after;
};

// Results that should change the flag start from its opposite value, so the change is visible.
// Types 0 and 1 report start-up only and must leave it alone, while 3, 9 and 10 are handled alike
// as failed logins.
const Outcome kOutcomes[] = {
    {"StartUpSuccessLeavesTheFlag", 0, true, {kInitSuccess, "初始化成功"}, true},
    {"StartUpFailureLeavesTheFlag", 1, false, {kInitFail, "初始化失败"}, false},
    {"LoginSuccessSetsTheFlag", 2, false, {kLoginSuccess, "账号为::::42", "登录成功"}, true},
    {"SecondLoginSuccessChangesOnlyTheLog",
     2,
     true,
     {kLoginSuccess, "账号为::::42", "登录成功"},
     true},
    {"Type3ClearsTheFlag", 3, true, {kLoginFail, "登录失败"}, false},
    {"Type9ClearsTheFlag", 9, true, {kLoginFail, "登录失败"}, false},
    {"Type10ClearsTheFlag", 10, true, {kLoginFail, "登录失败"}, false},
};

class LoginOutcomeTest : public LoginTest, public ::testing::WithParamInterface<Outcome> {};

TEST_P(LoginOutcomeTest, LogsAfterTheBridgeAndKeepsTheFlag) {
  const Outcome& o = GetParam();
  // By the time this returns, the listener has registered and its start-up login is no longer in
  // the recorded calls, so the empty list expected below stands for the result alone.
  start_scene(login_scene);
  // Set after the start and before the delivery, so that only the message under test can move it.
  bridge().isLogin = o.logged_in_before;
  deliver(result(o.type, "42"));
  // The order counts: the bridge logs first and then calls the listener. The "42" sent as msg
  // comes back in the account line of a successful login.
  EXPECT_THAT(debug_lines(), ::testing::ElementsAreArray(o.lines));
  EXPECT_EQ(bridge().isLogin, o.logged_in_after);
  EXPECT_THAT(activity->calls(), IsEmpty()) << "no retry, no other request";
  EXPECT_THAT(errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Results, LoginOutcomeTest, ::testing::ValuesIn(kOutcomes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoginTest, LogoutClearsTheFlagBeforeTheRequestGoesOut) {
  start_scene(login_scene);
  deliver(result(2, "42"));
  ASSERT_TRUE(bridge().isLogin);
  log.clear();

  login().onLogout();
  EXPECT_FALSE(bridge().isLogin);
  EXPECT_THAT(activity->calls(), ElementsAre(request(23, "")));
  EXPECT_THAT(debug_lines(), ElementsAre("登出账户", "Tandril调用登出"));

  // Even a logout that never reaches the Android side leaves the player logged out.
  bridge().isLogin = true;
  // The exception comes out of the request itself and passes through onLogout(), so a flag cleared
  // after the request would still be true.
  activity->throw_on("ReciveMessageFromTandril");
  EXPECT_THROW(login().onLogout(), engine::android::JavaException);
  EXPECT_FALSE(bridge().isLogin);
}

TEST_F(LoginTest, AnAccountSwitchKeepsTheFlagUntilTheNextLoginResult) {
  start_scene(login_scene);
  deliver(result(2, "42"));
  log.clear();

  login().onSwitchAccount();
  // Unlike a logout, the request leaves the flag set.
  EXPECT_TRUE(bridge().isLogin);
  EXPECT_THAT(activity->calls(), ElementsAre(request(22, "")));
  EXPECT_THAT(debug_lines(), ElementsAre("切换账户", "Tandril调用切换账号"));

  // Passing frames change nothing; only the result does, here a failed login that clears the flag.
  frames(5);
  EXPECT_TRUE(bridge().isLogin);
  deliver(result(3, ""));
  EXPECT_FALSE(bridge().isLogin);
}

TEST_F(LoginTest, ALaterListenerTakesOverTheResults) {
  start_scene(login_scene);
  engine::Object* second = engine::Object::create("Second");
  auto* newer = second->add_component<ExampleLogin>();
  // The newer listener registers in its first frame and takes the earlier one's place at the
  // bridge. The single request recorded is its own login.
  frames(1);
  EXPECT_EQ(bridge().loginListener.get(), newer);
  EXPECT_THAT(activity->calls(), ElementsAre(request(1, ""))) << "each listener logs in once";
}

TEST_F(BridgeTest, EveryQuitClickSendsOneExitRequestWithoutAskingTheFlag) {
  start_scene(quit_scene);
  auto* button = engine->find("Quit")->get_component<engine::Button>();
  ASSERT_TRUE(button->click());
  // The second click follows with no frame between, and still sends its own request. The exact
  // list also shows that no flag was asked.
  ASSERT_TRUE(button->click());
  EXPECT_THAT(activity->calls(), ElementsAre(request(8, ""), request(8, "")));
}

}  // namespace
}  // namespace bridge_test
