// The pending reward callbacks: equality, adding and removing (also from several threads at
// once), and running them once when the video pays.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "tests/sdk_bridge/bridge_fixture.h"

namespace bridge_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

void first() {
  listener_calls().push_back("first");
}
void second() {
  listener_calls().push_back("second");
}
// Throws without recording anything, so a run that reaches it leaves no entry in the list of
// calls.
void failing() {
  throw std::runtime_error("callback failed");
}

// A component whose callbacks record which instance ran.
class Rewardee : public engine::Component {
  ENGINE_COMPONENT(Rewardee)
  void coins() { listener_calls().push_back(name + ".coins"); }
  // Differs from coins() in the recorded suffix, which gives the tests two methods on one target
  // to tell apart.
  void weapon() { listener_calls().push_back(name + ".weapon"); }
  std::string name;
};

// Registers the type with no base given, built once on the first call.
const engine::TypeInfo& Rewardee::static_type() {
  static const engine::TypeInfo info = engine::TypeBuilder<Rewardee>("Rewardee").build();
  return info;
}

class RewardTest : public BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    start_scene(build_bridge_only);
  }
  // Gives the object and the component the same name, so a test can find the object by the name
  // that appears in the recorded calls. The pointer must not be used once that object is
  // destroyed.
  Rewardee* rewardee(const std::string& name) {
    auto* r = engine::Object::create(name)->add_component<Rewardee>();
    r->name = name;
    return r;
  }
  // Returns a copy of the current entries, which later changes to the list do not affect.
  std::vector<AdResultHandler> pending() { return *bridge().adResult.snapshot(); }
};

// Equality needs the same function and the same target: coins on a differs from coins on b and
// from weapon on a. A plain function is never equal to a bound method here, and a default handler
// converts to false.
TEST_F(RewardTest, HandlersAreEqualWhenBothFunctionAndTargetAre) {
  Rewardee* a = rewardee("a");
  Rewardee* b = rewardee("b");
  using H = AdResultHandler;
  EXPECT_EQ(H(&first), H(&first));
  EXPECT_FALSE(H(&first) == H(&second));
  EXPECT_EQ(H::bind<&Rewardee::coins>(a), H::bind<&Rewardee::coins>(a));
  EXPECT_FALSE(H::bind<&Rewardee::coins>(a) == H::bind<&Rewardee::coins>(b));
  EXPECT_FALSE(H::bind<&Rewardee::coins>(a) == H::bind<&Rewardee::weapon>(a));
  EXPECT_FALSE(H(&first) == H::bind<&Rewardee::coins>(a));
  EXPECT_FALSE(static_cast<bool>(H()));
}

// The line that reports clearing must be missing too, so an empty list ends the call before any
// logging.
TEST_F(RewardTest, ResultOnAnEmptyListDoesNothing) {
  bridge().result();
  EXPECT_THAT(calls(), IsEmpty());
  EXPECT_THAT(debug_lines(), IsEmpty());
}

// The second result() finds the list empty, so there is one call and one log line instead of two
// of each.
TEST_F(RewardTest, OneCallbackRunsOnceAndIsCleared) {
  Rewardee* a = rewardee("a");
  bridge().adResult.add(AdResultHandler::bind<&Rewardee::coins>(a));
  bridge().result();
  bridge().result();
  EXPECT_THAT(calls(), ElementsAre("a.coins"));
  EXPECT_THAT(debug_lines(), ElementsAre("清除成功"));
  EXPECT_THAT(pending(), IsEmpty());
}

// The list keeps duplicates and insertion order: adding the same function again makes a second
// entry that runs in its own place.
TEST_F(RewardTest, ValueAddedTwiceRunsTwiceAndBothGo) {
  bridge().adResult.add(&first);
  bridge().adResult.add(&second);
  bridge().adResult.add(&first);
  bridge().result();
  EXPECT_THAT(calls(), ElementsAre("first", "second", "first"));
  EXPECT_THAT(pending(), IsEmpty());
}

// The list starts as coins, first, coins, second. Removing coins takes the third entry and leaves
// coins, first, second; taking the earliest match would leave first, coins, second.
TEST_F(RewardTest, RemoveTakesTheLastEqualEntry) {
  Rewardee* a = rewardee("a");
  const auto coins = AdResultHandler::bind<&Rewardee::coins>(a);
  AdResultList& list = bridge().adResult;
  list.add(coins);
  list.add(&first);
  list.add(coins);
  list.add(&second);
  list.remove(coins);
  EXPECT_THAT(pending(), ElementsAre(coins, AdResultHandler(&first), AdResultHandler(&second)));

  // Removing an absent handler and removing or adding an empty one must leave the very same
  // snapshot in place, not an equal copy, since the comparison is between pointers.
  const auto before = list.snapshot();
  list.remove(AdResultHandler::bind<&Rewardee::weapon>(a));
  list.remove(AdResultHandler());
  list.add(AdResultHandler());
  EXPECT_EQ(list.snapshot(), before);
}

TEST_F(RewardTest, FailingCallbackStopsTheRestAndKeepsTheList) {
  bridge().adResult.add(&first);
  bridge().adResult.add(&failing);
  bridge().adResult.add(&second);
  // Goes through the engine so that the exception is caught and logged. Calling result() directly
  // would throw it into the test.
  engine->send_message("ZibReceive", "result");
  frames(1);
  EXPECT_THAT(calls(), ElementsAre("first"));
  EXPECT_THAT(errors(), ElementsAre("ZibReceive on ZibReceive: callback failed"));
  EXPECT_THAT(debug_lines(), IsEmpty());
  // All three entries remain, including first, which has already run. Clearing happens after the
  // whole run, so a failure part of the way leaves the list as it was.
  EXPECT_EQ(pending().size(), 3u);
}

TEST_F(RewardTest, SecondRewardRequestReplacesTheFirstCallback) {
  Rewardee* a = rewardee("a");
  bridge().ShowReward(AdResultHandler::bind<&Rewardee::weapon>(a));
  bridge().ShowReward(AdResultHandler::bind<&Rewardee::coins>(a));
  bridge().result();
  EXPECT_THAT(calls(), ElementsAre("a.coins"));
}

// oldResult is a separate list: neither result() nor CLearAllEvent() runs or clears it, and its
// entry goes only when it is removed explicitly.
TEST_F(RewardTest, OldResultNeverRuns) {
  bridge().oldResult.add(&first);
  bridge().adResult.add(&second);
  bridge().result();
  bridge().CLearAllEvent();
  EXPECT_THAT(calls(), ElementsAre("second"));
  EXPECT_THAT(*bridge().oldResult.snapshot(), ElementsAre(AdResultHandler(&first)));
  bridge().oldResult.remove(&first);
  EXPECT_THAT(*bridge().oldResult.snapshot(), IsEmpty());
}

TEST_F(RewardTest, CallbackOfADestroyedComponentIsSkipped) {
  Rewardee* gone = rewardee("gone");
  Rewardee* kept = rewardee("kept");
  bridge().adResult.add(AdResultHandler::bind<&Rewardee::coins>(gone));
  bridge().adResult.add(AdResultHandler::bind<&Rewardee::coins>(kept));
  engine->destroy(engine->find("gone"));
  // Lets the destruction take effect before the result is delivered.
  frames(1);
  // The handler of the destroyed component is still in the list, so running it has to detect that
  // its target is gone. It is passed over without an error, the next one runs, and the list is
  // cleared as usual.
  bridge().result();
  EXPECT_THAT(calls(), ElementsAre("kept.coins"));
  EXPECT_THAT(pending(), IsEmpty());
  EXPECT_THAT(debug_lines(), ElementsAre("清除成功"));
}

// Each thread adds its own callback many times and removes half of them again, all at once:
// a lost update would show as a wrong count for some thread.
TEST_F(RewardTest, ConcurrentAddsAndRemovesLoseNothing) {
  constexpr int kThreads = 8;
  // With 400 adds and 150 removes each thread leaves 250 entries, and the eight threads together
  // leave 2000.
  constexpr int kAdds = 400;
  constexpr int kRemoves = 150;
  std::vector<AdResultHandler> handlers;
  for (int t = 0; t < kThreads; ++t) {
    // Each thread gets a component of its own, so the handlers differ and can be counted
    // separately. They are created here, before any thread starts, which leaves the list as the
    // one engine structure the threads change.
    handlers.push_back(AdResultHandler::bind<&Rewardee::coins>(rewardee("r" + std::to_string(t))));
  }
  AdResultList& list = bridge().adResult;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&list, h = handlers[t]] {
      for (int i = 0; i < kAdds; ++i) {
        list.add(h);
        // Removes after every second add while i is 1, 3 and so on up to 299, which makes 150
        // removes. The thread has always added more of its own handlers than it has removed, so a
        // remove finds an entry to take.
        if (i % 2 == 1 && i / 2 < kRemoves) list.remove(h);
      }
    });
  }
  // Joined before the snapshot is taken, so the counts are final. Destroying a thread that is
  // still joinable would also end the process.
  for (auto& th : threads) th.join();
  const auto snapshot = list.snapshot();
  for (int t = 0; t < kThreads; ++t) {
    EXPECT_EQ(std::count(snapshot->begin(), snapshot->end(), handlers[t]), kAdds - kRemoves)
        << "thread " << t;
  }
  // The total catches entries that match none of the handlers, which the separate counts would
  // miss.
  EXPECT_EQ(snapshot->size(), std::size_t{kThreads} * (kAdds - kRemoves));
}

}  // namespace
}  // namespace bridge_test
