// The start-up cipher self-test: before its first frame it decrypts the configured cipher text
// with the configured key and writes the plain text to the debug log, which shows that the
// cipher works on the device. It also offers the matching encryption.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/engine.h"

class ttt : public engine::Component {
  ENGINE_COMPONENT(ttt)

  using Vector = std::array<std::uint8_t, 8>;
  static constexpr Vector kDefaultIV = {0x12, 0x34, 0x56, 0x78, 0x90, 0xAB, 0xCD, 0xEF};

  // The chaining vector of both operations, set once per application by the class's first use:
  // the first self-test created takes it from its own setting, later ones leave it alone, and an
  // operation called before any self-test keeps the setting's default.
  static Vector DesIV;

  // Decrypts Base64 DES-CBC text with the whole key. Never throws: on any failure it writes
  // "catch" to the debug log and answers with the cipher text unchanged.
  static std::string DecryptDES(const std::string& decryptString, const std::string& decryptKey);
  // Encrypts with the key's first 8 characters. Never throws: on any failure it answers with the
  // plain text unchanged, silently.
  static std::string EncryptDES(const std::string& encryptString, const std::string& encryptKey);

  void awake() override;
  void start() override;

  // Settings of the check; the scene or a configuration may set others. The default cipher text
  // is "DES ok" under the default key and vector.
  std::string cipherText = "cklzDxp3yzc=";
  std::string key = "scrapkey";
  Vector iv = kDefaultIV;
};
