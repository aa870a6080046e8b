// The result types of the Android side's messages. The dispatcher compares against literals, so
// this holder only names them for readers.
#pragma once

#include <cstdint>

struct ReceiveCode {
  static constexpr std::int32_t InitSDKSuccessful = 0;
  static constexpr std::int32_t InitSDKFail = 1;
  static constexpr std::int32_t LoginSuccess = 2;
  static constexpr std::int32_t LoginFail = 3;
  static constexpr std::int32_t Code4 = 4;  // ignored by the dispatcher
  static constexpr std::int32_t PayResult = 5;
  static constexpr std::int32_t RedeemResult = 6;
  static constexpr std::int32_t RewardVideo = 7;
  static constexpr std::int32_t QueryGameData = 8;
  static constexpr std::int32_t LoginFail9 = 9;    // handled as a login failure
  static constexpr std::int32_t LoginFail10 = 10;  // handled as a login failure
  static constexpr std::int32_t GameArchive = 11;
};
