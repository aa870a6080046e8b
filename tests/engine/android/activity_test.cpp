// The current Java activity: calls throw without one, and the recording activity that the
// bridge's tests use records calls in order and answers flag queries.
#include <gtest/gtest.h>

#include <memory>

#include "engine/android/android.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/recording_activity.h"

namespace {

using engine::android::current_activity;
using engine::android::JavaException;
using engine::android::set_current_activity;
using test_support::RecordingActivity;
using Call = RecordingActivity::Call;

using Activity = test_support::EngineTest;

// There are two ways to have no activity: none was set since the engine was built, or one was set
// and then cleared with nullptr. Both must throw.
TEST_F(Activity, WithoutAnActivityEveryCallThrows) {
  EXPECT_THROW(current_activity().call("ReciveMessageFromTandril", 1, ""), JavaException);
  EXPECT_THROW(current_activity().call_bool("getVideoFlag"), JavaException);

  set_current_activity(std::make_shared<RecordingActivity>());
  set_current_activity(nullptr);
  EXPECT_THROW(current_activity().call_bool("getVideoFlag"), JavaException);
}

TEST_F(Activity, AnActivityBelongsToItsEngine) {
  set_current_activity(std::make_shared<RecordingActivity>());
  // The old engine must be gone before the next is built; assigning the new one directly would
  // construct it while the old one still lives.
  engine.reset();
  engine = std::make_unique<engine::Engine>();
  EXPECT_THROW(current_activity().call("ReciveMessageFromTandril", 1, ""), JavaException);
}

TEST_F(Activity, RecordingActivityRecordsCallsInOrderAndAnswersFlags) {
  auto recorder = std::make_shared<RecordingActivity>();
  recorder->set_flag("getVideoFlag", true);
  recorder->set_flag("getIntersFlag", false);
  set_current_activity(recorder);

  current_activity().call("ReciveMessageFromTandril", 1, "");
  EXPECT_TRUE(current_activity().call_bool("getVideoFlag"));
  EXPECT_FALSE(current_activity().call_bool("getIntersFlag"));
  current_activity().call("ReciveMessageFromTandril", 25, "1_1111");
  // The test keeps its own pointer to the recorder, so it can change an answer between calls; the
  // flag is looked up at each call.
  recorder->set_flag("getVideoFlag", false);
  EXPECT_FALSE(current_activity().call_bool("getVideoFlag"));

  // The second field marks a call that asks for a bool, not its answer: getIntersFlag answered
  // false and still has true here. Such calls carry no arguments, hence 0 and "".
  EXPECT_EQ(recorder->calls(), (std::vector<Call>{{"ReciveMessageFromTandril", false, 1, ""},
                                                  {"getVideoFlag", true, 0, ""},
                                                  {"getIntersFlag", true, 0, ""},
                                                  {"ReciveMessageFromTandril", false, 25, "1_1111"},
                                                  {"getVideoFlag", true, 0, ""}}));
  // Of the five recorded calls, requests() keeps the two made through call() and leaves out the
  // three flag queries.
  EXPECT_EQ(recorder->requests().size(), 2u);
}

TEST_F(Activity, RecordingActivityFailsLikeAJavaCall) {
  auto recorder = std::make_shared<RecordingActivity>();
  set_current_activity(recorder);
  // A flag nobody set is a method the activity lacks.
  EXPECT_THROW(current_activity().call_bool("isSupportExit"), JavaException);

  // From here the named method throws on each call, until stop_throwing.
  recorder->throw_on("ReciveMessageFromTandril");
  EXPECT_THROW(current_activity().call("ReciveMessageFromTandril", 5, ""), JavaException);
  // The call reached the activity before it failed.
  ASSERT_EQ(recorder->requests().size(), 1u);
  EXPECT_EQ(recorder->requests()[0].value, 5);

  // The same method works again, so the failure leaves nothing behind in the recorder or the
  // engine.
  recorder->stop_throwing();
  EXPECT_NO_THROW(current_activity().call("ReciveMessageFromTandril", 6, "code"));
}

}  // namespace
