// The payment demo: the login gate, what a result marks and confirms, and the results it refuses
// to honour; the gift-code demo: the code sent as typed and the outcome shown.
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

const char* const kDemoOrder =
    R"({"Price":1,"ProductId":"banana","ProductName":"banana","ProductDesc":"这是一根香蕉"})";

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
    bridge().isLogin = true;
  }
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
  // Nothing was queued: a success now answers no request of ours.
  deliver(pay_result(0, "banana", "order-1"));
  EXPECT_EQ(label(), "");
}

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

TEST_F(PayTest, AFailureOrAnUnknownResultMarksAndConfirmsNothing) {
  pay().Pay();
  activity->clear();
  deliver(pay_result(2, "banana", "order-1"));
  EXPECT_THAT(debug_lines(), IsEmpty());
  deliver(pay_result(1, "banana", "order-1"));
  EXPECT_THAT(debug_lines(), ElementsAre("支付失败"));
  EXPECT_EQ(label(), "");
  EXPECT_THAT(activity->calls(), IsEmpty());
  // The failure answered the one request.
  deliver(pay_result(0, "banana", "order-1"));
  EXPECT_EQ(label(), "");
}

struct Refused {
  const char* name;
  int requests;  // payment requests made before the results
  std::vector<std::string> results;
  std::string label;  // after every result
  std::string reason;
};

const Refused kRefused[] = {
    {"NoPaymentPending", 0, {pay_result(0, "banana", "order-1")}, "", "no payment is pending"},
    {"AnotherProduct",
     1,
     {pay_result(0, "apple", "order-1")},
     "",
     "it is for a product that was not asked for"},
    {"NoOrderId", 1, {pay_result(0, "banana", "")}, "", "it has no order id"},
    {"ReplayedOrder",
     2,
     {pay_result(0, "banana", "order-1"), pay_result(0, "banana", "order-1")},
     "1",
     "its order has already been delivered"},
    {"MoreSuccessesThanRequests",
     1,
     {pay_result(0, "banana", "order-1"), pay_result(0, "banana", "order-2")},
     "1",
     "no payment is pending"},
};

class RefusedPaymentTest : public PayTest, public ::testing::WithParamInterface<Refused> {};

TEST_P(RefusedPaymentTest, IsLoggedAndNeitherMarkedNorConfirmed) {
  const Refused& r = GetParam();
  for (int i = 0; i < r.requests; ++i) pay().Pay();
  for (const std::string& message : r.results) deliver(message);
  EXPECT_EQ(label(), r.label);
  const std::size_t confirmed = r.label.size();
  std::size_t confirmations = 0;
  for (const auto& c : activity->requests()) confirmations += c.value == 7;
  EXPECT_EQ(confirmations, confirmed);
  EXPECT_THAT(warnings(), ElementsAre("payment result not delivered: " + r.reason));
}

INSTANTIATE_TEST_SUITE_P(Results, RefusedPaymentTest, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PayTest, AfterLogoutThePayButtonAsksForALogin) {
  engine::Object::create("Login")->add_component<ExampleLogin>();
  frames(1);
  deliver(result(2, "42"));
  engine->find("Login")->get_component<ExampleLogin>()->onLogout();
  activity->clear();
  pay().Pay();
  EXPECT_THAT(activity->calls(), ElementsAre(request(1, "")));
}

TEST_F(PayTest, WithoutALabelTheOrderStaysOpen) {
  pay().Pay();
  pay().text.reset();
  activity->clear();
  deliver(pay_result(0, "banana", "order-1"));
  EXPECT_THAT(activity->calls(), IsEmpty());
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
