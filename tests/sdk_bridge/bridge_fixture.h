// A fresh engine per test with a recording Java activity (every flag answering true), scenes
// with the bridge and recording listeners, and delivery of result messages through the engine,
// as the Android side's arrive.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/android/android.h"
#include "nlohmann/json.hpp"
#include "sdk_bridge/zib_receive.h"
#include "tests/sdk_bridge/recording_listeners.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/recording_activity.h"

namespace bridge_test {

inline const std::string kInitSuccess =
    "Tandril InitSDKSuccessful ================================= QLXSDK "
    "=============================== 调用成功";
inline const std::string kInitFail =
    "Tandril InitSDKFail ================================= QLXSDK "
    "=============================== 调用失败";
inline const std::string kLoginSuccess =
    "Tandril LoginSuccess=================================QLXSDK"
    "===============================调用成功";
inline const std::string kLoginFail =
    "Tandril LoginFail====================================QLXSDK"
    "===============================调用失败";

class BridgeTest : public test_support::EngineTest {
 protected:
  void SetUp() override {
    listener_calls().clear();
    for (const char* flag :
         {"getVideoFlag", "getIntersFlag", "getBigNativeFlag", "isSupportExit"}) {
      activity->set_flag(flag, true);
    }
    engine::android::set_current_activity(activity);
  }

  // Loads the scene and plays its first frame, so the listeners have registered; the log and
  // the recorded calls start empty after it.
  void start_scene(void (*builder)() = build_bridge_scene) {
    load_scene(builder);
    frames(1);
    log.clear();
    listener_calls().clear();
    activity->clear();
  }

  // One message as the Android side sends it: delivered at the start of the next frame.
  void deliver(const std::string& json) {
    engine->send_message("ZibReceive", "recieveMessageFromAndroid", json);
    frames(1);
  }

  ZibReceive& bridge() { return *ZibReceive::GetInstance(); }
  const std::vector<std::string>& calls() const { return listener_calls(); }

  std::shared_ptr<test_support::RecordingActivity> activity =
      std::make_shared<test_support::RecordingActivity>();
};

// An archive record as the bridge and the Android side write it: its five members in order, the
// serial number a JSON integer. Returns the record for the caller's own checks.
inline nlohmann::ordered_json expect_archive_record(const std::string& text, int serial) {
  const auto record = nlohmann::ordered_json::parse(text);
  std::vector<std::string> keys;
  for (const auto& [key, value] : record.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"userId", "serialNumber", "gameArchive", "createTime",
                                            "updateTime"}));
  EXPECT_TRUE(record["serialNumber"].is_number_integer()) << text;
  EXPECT_EQ(record["serialNumber"], serial);
  return record;
}

}  // namespace bridge_test
