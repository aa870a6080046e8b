// Result messages for the listener tests, built as the Android side writes them: the envelope
// with "type" and "msg", and the JSON payloads that travel as text inside "msg".
#pragma once

#include <cstdint>
#include <string>

#include "nlohmann/json.hpp"
#include "tests/support/recording_activity.h"

namespace bridge_test {

inline std::string result(std::int32_t type, const std::string& msg) {
  nlohmann::ordered_json m;
  m["type"] = type;
  m["msg"] = msg;
  return m.dump();
}

inline std::string pay_result(std::int32_t pay, const std::string& product,
                              const std::string& order) {
  nlohmann::ordered_json p;
  p["payResult"] = pay;
  p["productId"] = product;
  p["orderId"] = order;
  return result(5, p.dump());
}

inline std::string gift_result(std::int32_t number) {
  nlohmann::ordered_json p;
  p["propNumber"] = number;
  p["propType"] = "coin";
  p["msg"] = "ok";
  return result(6, p.dump());
}

inline test_support::RecordingActivity::Call request(std::int32_t code, std::string text) {
  return {"ReciveMessageFromTandril", false, code, std::move(text)};
}

}  // namespace bridge_test
