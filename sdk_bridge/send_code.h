// The request codes the Android side understands. The request operations write their codes as
// literals, so this holder is documentation for readers of the Android-side log.
#pragma once

#include <cstdint>

struct SendCode {
  static constexpr std::int32_t Code0 = 0;  // reserved: no request sends it
  static constexpr std::int32_t Login = 1;
  static constexpr std::int32_t Pay = 2;
  static constexpr std::int32_t ShowInters = 3;
  static constexpr std::int32_t ShowBanner = 4;
  static constexpr std::int32_t ShowReward = 5;
  static constexpr std::int32_t Gift = 6;
  static constexpr std::int32_t setPropDeliveredComplete = 7;
  static constexpr std::int32_t Exit = 8;
  static constexpr std::int32_t ShowSplash = 11;
  static constexpr std::int32_t getDownloadUrl = 12;
  static constexpr std::int32_t Openforum = 13;
  static constexpr std::int32_t HideBanner = 14;
  static constexpr std::int32_t Code15 = 15;  // reserved: no request sends it
  static constexpr std::int32_t hideBigNative = 16;
  static constexpr std::int32_t checkBigNative = 17;
  static constexpr std::int32_t OpenMoreGame = 18;
  static constexpr std::int32_t showBigNative = 19;
  static constexpr std::int32_t UmCustomEvent = 20;  // UmCustomEvents sends this one too
  static constexpr std::int32_t Code21 = 21;         // reserved: no request sends it
  static constexpr std::int32_t switchAccount = 22;
  static constexpr std::int32_t onLogout = 23;
  static constexpr std::int32_t UmRegisterEvent = 24;
  static constexpr std::int32_t setGameArchive = 25;
  static constexpr std::int32_t getGameArchive = 26;
};
