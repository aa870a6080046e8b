// The payment demo: the login gate, what a result marks and confirms, the genuine payments it
// honours and the results it refuses; the gift-code demo: the code sent as typed and the outcome
// shown.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "sdk_bridge/example_gift.h"
#include "sdk_bridge/example_login.h"
#include "sdk_bridge/example_pay.h"
#include "tests/sdk_bridge/bridge_fixture.h"
#include "tests/sdk_bridge/listener_messages.h"

namespace bridge_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The tests compare this text byte for byte with what the bridge sends, so the key order, the
// unquoted price and the raw UTF-8 description all have to match. A change to the demo product in
// ExamplePay needs the same change here.
const char* const kDemoOrder =
    R"({"Price":1,"ProductId":"banana","ProductName":"banana","ProductDesc":"这是一根香蕉"})";

// The bridge is built before the Pay object, because the listener registers with it. ExamplePay
// and its Text sit on one object, which lets pay() and label() find both by the name "Pay".
void pay_scene() {
  build_bridge_only();
  engine::Object* o = engine::Object::create("Pay");
  auto* pay = o->add_component<ExamplePay>();
  pay->text = o->add_component<engine::Text>();
}

void gift_scene() {
  build_bridge_only();
  engine::Object* o = engine::Object::create("Gift");
  auto* gift = o->add_component<ExampleGift>();
  gift->InputField = o->add_component<engine::InputField>();
  gift->textmsg = o->add_component<engine::Text>();
}

class PayTest : public BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    start_scene(pay_scene);
    // The flag is set directly, without a login result passing through the bridge. Without it
    // Pay() would send the login request, code 1, instead of the order.
    bridge().isLogin = true;
  }
  // Looks the component up by name on each call. After a scene reload or an application restart it
  // therefore returns the new instance, so don't keep the reference across such a step.
  ExamplePay& pay() { return *engine->find("Pay")->get_component<ExamplePay>(); }
  const std::string& label() { return engine->find("Pay")->get_component<engine::Text>()->text; }
};

TEST_F(PayTest, RegistersAndPaysForTheDemoProductWhenLoggedIn) {
  EXPECT_EQ(bridge().payListener.get(), &pay());
  pay().Pay();
  EXPECT_THAT(activity->calls(), ElementsAre(request(2, kDemoOrder)));
}

TEST_F(PayTest, LoggedOutItAsksForALoginInstead) {
  bridge().isLogin = false;
  pay().Pay();
  EXPECT_THAT(activity->calls(), ElementsAre(request(1, "")));
}

// A success appends "1" to the label rather than setting it, so two orders give "11". The activity
// is cleared after the two Pay() calls to drop their code 2 requests and leave just the
// confirmations, code 7 with the order id as text.
TEST_F(PayTest, EachSuccessMarksTheLabelAndConfirmsItsOrderOnce) {
  pay().Pay();
  pay().Pay();
  activity->clear();
  deliver(pay_result(0, "banana", "order-1"));
  deliver(pay_result(0, "banana", "order-2"));
  EXPECT_EQ(label(), "11");
  EXPECT_THAT(activity->calls(), ElementsAre(request(7, "order-1"), request(7, "order-2")));
  EXPECT_THAT(debug_lines(), ElementsAre("支付成功", "支付成功"));
  EXPECT_THAT(warnings(), IsEmpty());
}

// Result 2 has to be silent, while result 1 logs the failure line. Checking the debug lines
// between the two deliveries shows that the single line at the end came from result 1.
TEST_F(PayTest, AFailureOrAnUnknownResultMarksAndConfirmsNothing) {
  pay().Pay();
  activity->clear();
  deliver(pay_result(2, "banana", "order-1"));
  EXPECT_THAT(debug_lines(), IsEmpty());
  deliver(pay_result(1, "banana", "order-1"));
  EXPECT_THAT(debug_lines(), ElementsAre("支付失败"));
  EXPECT_EQ(label(), "");
  EXPECT_THAT(activity->calls(), IsEmpty());
  EXPECT_THAT(warnings(), IsEmpty());
}

// What happens between the results of a case.
enum class Step { Pay, Result, ReloadScene, RestartApplication };

// One scenario for PayResultTest: the steps run in order, and the other fields are compared after
// the last step. The label is read from the Pay object that exists then, so marks made before a
// reload or restart are not in it.
struct PayCase {
  const char* name;
  // The string is read for Result steps alone; the other steps carry an empty one.
  std::vector<std::pair<Step, std::string>> steps;  // a result step carries its message
  std::string label;                                // the label at the end
  std::vector<std::string> confirmed;               // order ids sent with code 7, in order
  std::vector<std::string> warnings;
};

// Must stay above kPayCases: the table concatenates it during static initialisation, and within
// one source file that runs in order of definition.
const std::string kNotDelivered = "payment result not delivered: ";

// Each name becomes part of a test name, so it has to be unique and made of letters and digits. In
// AnOrderDeliveredInAnEarlierScene the first result marks the old label and confirms o-1, the
// reload brings a new empty label, and the repeated result is refused: label "", one confirmation,
// one warning. In AnOrderAgainInTheNextApplication the same id counts again after the restart, so
// o-1 is confirmed twice and the new label shows "1".
const PayCase kPayCases[] = {
    // Results the SDK reports for genuine payments.
    {"AfterASceneReloadBetweenPayAndTheAnswer",
     {{Step::Pay, ""}, {Step::ReloadScene, ""}, {Step::Result, pay_result(0, "banana", "o-1")}},
     "1",
     {"o-1"},
     {}},
    {"ForAnyProductId",
     {{Step::Pay, ""}, {Step::Result, pay_result(0, "apple", "o-1")}},
     "1",
     {"o-1"},
     {}},
    {"AfterAFailureForTheSameOrder",
     {{Step::Pay, ""},
      {Step::Result, pay_result(1, "banana", "o-1")},
      {Step::Result, pay_result(0, "banana", "o-1")}},
     "1",
     {"o-1"},
     {}},
    {"WithoutARequestOfThisInstance",
     {{Step::Result, pay_result(0, "banana", "o-1")}, {Step::Result, pay_result(0, "", "o-2")}},
     "11",
     {"o-1", "o-2"},
     {}},
    {"AnOrderAgainInTheNextApplication",
     {{Step::Result, pay_result(0, "banana", "o-1")},
      {Step::RestartApplication, ""},
      {Step::Result, pay_result(0, "banana", "o-1")}},
     "1",
     {"o-1", "o-1"},
     {}},
    // Results that would hand out the product for nothing.
    {"WithoutAnOrderId",
     {{Step::Pay, ""}, {Step::Result, pay_result(0, "banana", "")}},
     "",
     {},
     {kNotDelivered + "it has no order id"}},
    {"AnOrderAlreadyDelivered",
     {{Step::Pay, ""},
      {Step::Result, pay_result(0, "banana", "o-1")},
      {Step::Result, pay_result(0, "banana", "o-1")}},
     "1",
     {"o-1"},
     {kNotDelivered + "its order has already been delivered"}},
    {"AnOrderDeliveredInAnEarlierScene",
     {{Step::Pay, ""},
      {Step::Result, pay_result(0, "banana", "o-1")},
      {Step::ReloadScene, ""},
      {Step::Result, pay_result(0, "banana", "o-1")}},
     "",
     {"o-1"},
     {kNotDelivered + "its order has already been delivered"}},
};

class PayResultTest : public PayTest, public ::testing::WithParamInterface<PayCase> {
 protected:
  // Keeps the order ids of code 7 requests, in sending order. The orders that Pay steps send with
  // code 2 are left out, so a case lists confirmations alone.
  std::vector<std::string> confirmed() const {
    std::vector<std::string> out;
    for (const auto& c : activity->requests()) {
      if (c.value == 7) out.push_back(c.text);
    }
    return out;
  }
};

TEST_P(PayResultTest, HonoursEveryOrderOnceAndOnlyWithAnId) {
  // Holds what was confirmed before a restart, so the final comparison covers both applications.
  // It stays empty in cases without one.
  std::vector<std::string> confirmed_before;
  for (const auto& [step, message] : GetParam().steps) {
    switch (step) {
      case Step::Pay:
        pay().Pay();
        break;
      case Step::Result:
        deliver(message);
        break;
      case Step::ReloadScene:
        // The bridge survives the load; the listener is a new one.
        load_scene([] {
          // Builds the Pay object alone. Calling pay_scene here would create a second bridge
          // beside the surviving one.
          engine::Object* o = engine::Object::create("Pay");
          o->add_component<ExamplePay>()->text = o->add_component<engine::Text>();
        });
        // Runs a frame of the new scene before the next step can deliver a result to its listener.
        frames(1);
        break;
      case Step::RestartApplication:
        confirmed_before = confirmed();
        // The old engine is destroyed before the next one is constructed. Assigning the new one
        // directly would construct it while the old one still existed.
        engine.reset();
        engine = std::make_unique<engine::Engine>();
        // The same recorder is made current again before the scene starts, so requests of the
        // second application are captured too.
        engine::android::set_current_activity(activity);
        start_scene(pay_scene);
        // SetUp gave the flag to the previous bridge, so the new one has to be marked as logged in
        // again.
        bridge().isLogin = true;
        break;
    }
  }
  std::vector<std::string> all = confirmed_before;
  for (const std::string& id : confirmed()) all.push_back(id);
  EXPECT_EQ(label(), GetParam().label);
  EXPECT_EQ(all, GetParam().confirmed);
  EXPECT_EQ(warnings(), GetParam().warnings);
  // A refused result is reported as a warning, so an error line fails any of the cases.
  EXPECT_THAT(errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Results, PayResultTest, ::testing::ValuesIn(kPayCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The login flag is already true from SetUp, so it is onLogout() that has to make Pay() fall back
// to the login request. The activity is cleared after the logout, which keeps the logout's own
// traffic out of the comparison.
TEST_F(PayTest, AfterLogoutThePayButtonAsksForALogin) {
  engine::Object::create("Login")->add_component<ExampleLogin>();
  frames(1);
  deliver(result(2, "42"));
  engine->find("Login")->get_component<ExampleLogin>()->onLogout();
  activity->clear();
  pay().Pay();
  EXPECT_THAT(activity->calls(), ElementsAre(request(1, "")));
}

// The order must not count as delivered when the label could not be marked: nothing is confirmed,
// and the same id is accepted later. Recording the id before marking the label would turn the
// second delivery into a refused duplicate.
TEST_F(PayTest, WithoutALabelTheOrderStaysOpen) {
  pay().Pay();
  // Drops the reference only. The Text component stays on the object, so it can be found and
  // assigned again below.
  pay().text.reset();
  activity->clear();
  deliver(pay_result(0, "banana", "order-1"));
  EXPECT_THAT(activity->calls(), IsEmpty());
  // Stops the test on a wrong count, because errors()[0] on an empty list would be out of range.
  ASSERT_EQ(errors().size(), 1u);
  EXPECT_THAT(errors()[0], ::testing::HasSubstr("missing reference"));
  // The SDK offering the same order again is honoured once a label is there.
  pay().text = engine->find("Pay")->get_component<engine::Text>();
  deliver(pay_result(0, "banana", "order-1"));
  EXPECT_EQ(label(), "1");
  EXPECT_THAT(activity->calls(), ElementsAre(request(7, "order-1")));
}

class GiftTest : public BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    start_scene(gift_scene);
  }
  ExampleGift& gift() { return *engine->find("Gift")->get_component<ExampleGift>(); }
  const std::string& label() { return engine->find("Gift")->get_component<engine::Text>()->text; }
};

// Spaces, an empty code and non-ASCII text go out as typed, with no trimming and no check for
// emptiness. The log is not cleared in the loop, so the last check covers all four codes and every
// kind of log entry, not just debug lines.
TEST_F(GiftTest, SendsTheTypedCodeUnchangedAndNeverLogsIt) {
  EXPECT_EQ(bridge().giftListener.get(), &gift());
  for (const char* code : {"WELCOME-2024", "  spaced  code ", "", "礼包码"}) {
    activity->clear();
    gift().InputField->set_text(code);
    gift().GetGift();
    EXPECT_THAT(activity->calls(), ElementsAre(request(6, code)));
  }
  EXPECT_THAT(log.entries(), IsEmpty());
}

// The cases 1 and 5 against 0 and -1 put the boundary at zero: a positive number means delivered.
// Unlike the payment label, this one is replaced, since it equals the latest outcome without being
// reset between cases.
TEST_F(GiftTest, ShowsAndLogsWhetherTheGiftWasDelivered) {
  const std::pair<std::int32_t, const char*> cases[] = {
      {1, "道具下放成功"}, {5, "道具下放成功"}, {0, "道具下放失败"}, {-1, "道具下放失败"}};
  for (const auto& [number, outcome] : cases) {
    SCOPED_TRACE(number);
    log.clear();
    deliver(gift_result(number));
    EXPECT_EQ(label(), outcome);
    EXPECT_THAT(debug_lines(), ElementsAre(outcome));
  }
}

}  // namespace
}  // namespace bridge_test
