#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/scene/text_cipher.h"
#include "game/scene/ttt.h"
#include "tests/support/engine_fixture.h"

namespace {

using text_cipher::Bytes;

// Cipher texts made with `openssl enc -des-cbc` (PKCS #7 padding is its default) under the key
// "scrapkey" and the vector 12 34 56 78 90 AB CD EF unless a case says otherwise.
constexpr const char* kKey = "scrapkey";

class CipherTest : public test_support::EngineTest {
 public:
  // The vector is a static that a self-test sets at creation.
  void SetUp() override { ttt::DesIV = ttt::kDefaultIV; }
  void TearDown() override { ttt::DesIV = ttt::kDefaultIV; }
};

Bytes hex(const std::string& h) {
  Bytes out;
  for (std::size_t i = 0; i + 1 < h.size(); i += 2) {
    out.push_back(static_cast<std::uint8_t>(std::stoi(h.substr(i, 2), nullptr, 16)));
  }
  return out;
}

TEST_F(CipherTest, KnownAnswersBothWays) {
  struct Case {
    std::string plain, cipher;
  };
  const std::vector<Case> cases = {
      {"DES ok", "cklzDxp3yzc="},
      {"", "F4THFDEMaaQ="},                      // one block of padding alone
      {"12345678", "zJOlLCnYGyM+fEXwrwsnAg=="},  // a whole block takes a whole block of padding
      {"废料场 Scrapyard", "7fum22n9UG3lm7v3d0A1aYCwgLYvZrcy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plain);
    EXPECT_EQ(ttt::EncryptDES(c.plain, kKey), c.cipher);
    EXPECT_EQ(ttt::DecryptDES(c.cipher, kKey), c.plain);
  }
  EXPECT_TRUE(log.entries().empty());
}

TEST_F(CipherTest, ThePublishedCbcExampleUnderNettle) {
  // The CBC example of FIPS 81: its three blocks, then the block that padding adds.
  const Bytes key = hex("0123456789abcdef");
  const text_cipher::Block iv = {0x12, 0x34, 0x56, 0x78, 0x90, 0xab, 0xcd, 0xef};
  const Bytes plain = text_cipher::bytes_of("Now is the time for all ");
  const Bytes cipher =
      hex("e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6"
          "62c16a27e4fcf277");
  EXPECT_EQ(text_cipher::des_cbc_encrypt(key, iv, plain), cipher);
  EXPECT_EQ(text_cipher::des_cbc_decrypt(key, iv, cipher), plain);
}

TEST_F(CipherTest, RoundTripsWithEveryPaddingLength) {
  std::string plain;
  for (int length = 0; length <= 17; ++length) {
    SCOPED_TRACE(length);
    const std::string cipher = ttt::EncryptDES(plain, kKey);
    const std::size_t blocks = plain.size() / 8 + 1;
    EXPECT_EQ(text_cipher::base64_decode(cipher).size(), blocks * 8);
    EXPECT_EQ(ttt::DecryptDES(cipher, kKey), plain);
    plain += static_cast<char>('a' + length);
  }
  EXPECT_EQ(ttt::EncryptDES("1234567", kKey).size(), 12u);
  EXPECT_TRUE(log.entries().empty());
}

TEST_F(CipherTest, BothOperationsChainFromTheConfiguredVector) {
  ttt::DesIV = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08};
  EXPECT_EQ(ttt::EncryptDES("iv ok", "yard2024"), "A3NnQ0mTHb8=");
  EXPECT_EQ(ttt::DecryptDES("A3NnQ0mTHb8=", "yard2024"), "iv ok");
  ttt::DesIV = ttt::kDefaultIV;
  EXPECT_EQ(ttt::EncryptDES("iv ok", "yard2024"), "jdqojHnrpQs=");
}

TEST_F(CipherTest, EncryptionKeysOnTheFirstEightCharactersAndFailsSilently) {
  EXPECT_EQ(ttt::EncryptDES("DES ok", "scrapkey and more"), "cklzDxp3yzc=");
  struct Case {
    const char* why;
    std::string key;
  };
  const std::vector<Case> failing = {
      {"shorter than 8 characters", "short"},
      {"4 characters of 8 bytes", "ключ"},
      {"8 characters of 9 bytes", "schlüsse"},
      {"a weak DES key", std::string(8, '\x01')},
  };
  for (const Case& c : failing) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(ttt::EncryptDES("DES ok", c.key), "DES ok");
  }
  EXPECT_TRUE(log.entries().empty());
}

TEST_F(CipherTest, DecryptionKeysOnTheWholeKeysBytes) {
  // Eight bytes of UTF-8 make a key, whatever their number of characters.
  EXPECT_EQ(ttt::DecryptDES("CVzVUUymhg8=", "ключ"), "DES ok");
  EXPECT_TRUE(log.entries().empty());
}

TEST_F(CipherTest, AFailedDecryptionLogsCatchAndAnswersWithItsCipherText) {
  struct Case {
    const char* why;
    std::string cipher, key;
  };
  const std::vector<Case> cases = {
      {"a key longer than 8 characters", "cklzDxp3yzc=", "scrapkey and more"},
      {"a key of 9 bytes", "cklzDxp3yzc=", "schlüsse"},
      {"a key shorter than 8 bytes", "cklzDxp3yzc=", "short"},
      {"a weak DES key", "cklzDxp3yzc=", std::string(8, '\x01')},
      {"the wrong key", "cklzDxp3yzc=", "Scrapkey"},
      {"not Base64", "@@@@", kKey},
      {"Base64 cut short of its padding", "cklzDxp3yzc", kKey},
      {"3 bytes, not a block", "QUJD", kKey},
      {"nothing at all", "", kKey},
      {"a padding byte past the block", "chhflGMjaEc=", kKey},      // ends 00
      {"a padding byte of 9", "YgmcGUA6e30=", kKey},                // ends 09
      {"padding that says 3 over 01 02 03", "nMRTV5Cycxw=", kKey},  // ends 01 02 03
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    log.clear();
    EXPECT_EQ(ttt::DecryptDES(c.cipher, c.key), c.cipher);
    EXPECT_EQ(debug_lines(), std::vector<std::string>{"catch"});
    EXPECT_TRUE(errors().empty());
  }
}

TEST_F(CipherTest, DecryptedBytesThatAreNotUtf8BecomeReplacementCharacters) {
  // 0xFF 0x41 under the default key and vector.
  EXPECT_EQ(ttt::DecryptDES("9zrolopO7iQ=", kKey),
            "\xEF\xBF\xBD"
            "A");
  const std::string r = "\xEF\xBF\xBD";
  struct Case {
    Bytes bytes;
    std::string text;
  };
  const std::vector<Case> cases = {
      {hex("e695b0f09f9880"), "\xE6\x95\xB0\xF0\x9F\x98\x80"},  // valid 3- and 4-byte forms
      {hex("c080"), r + r},                                     // an overlong NUL
      {hex("eda080"), r + r + r},                               // a surrogate
      {hex("f4908080"), r + r + r + r},                         // past U+10FFFF
      {hex("e69541"), r + "A"},                                 // cut short, then ASCII
      {hex("e695"), r},                                         // cut short by the end
      {hex("ff"), r},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text_cipher::utf8_text(c.bytes), c.text);
  }
}

class SelfTestTest : public CipherTest {
 public:
  // A self-test in a scene of its own, in the application running now.
  void run(const std::string& cipher, const std::string& key, const ttt::Vector& iv) {
    load_scene([&] {
      auto* t = engine::Object::create("CipherSelfTest")->add_component<ttt>();
      t->cipherText = cipher;
      t->key = key;
      t->iv = iv;
    });
    frames(1);
  }
  // Ends the application and starts the next.
  void restart() {
    engine.reset();
    engine = std::make_unique<engine::Engine>();
  }
};

TEST_F(SelfTestTest, LogsThePlainTextOrCatchAndTheCipherTextBeforeTheFirstFrame) {
  struct Case {
    const char* name;
    std::string cipher, key;
    ttt::Vector iv;
    std::vector<std::string> lines;
  };
  const ttt defaults;
  const std::vector<Case> cases = {
      {"the defaults", defaults.cipherText, defaults.key, defaults.iv, {"DES ok"}},
      {"other settings", "A3NnQ0mTHb8=", "yard2024", {1, 2, 3, 4, 5, 6, 7, 8}, {"iv ok"}},
      {"another vector than the cipher text's",
       "A3NnQ0mTHb8=",
       "yard2024",
       ttt::kDefaultIV,
       {"catch", "A3NnQ0mTHb8="}},
      {"a cipher text that is not Base64",
       "not base64!!",
       kKey,
       ttt::kDefaultIV,
       {"catch", "not base64!!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    log.clear();
    run(c.cipher, c.key, c.iv);
    EXPECT_EQ(debug_lines(), c.lines);
    EXPECT_TRUE(errors().empty());
    for (const auto& entry : log.entries()) EXPECT_EQ(entry.text.find(c.key), std::string::npos);
  }
}

TEST_F(SelfTestTest, TheFirstUseInAnApplicationSetsTheVectorForTheWholeApplication) {
  const ttt::Vector other = {1, 2, 3, 4, 5, 6, 7, 8};
  run("A3NnQ0mTHb8=", "yard2024", other);
  // A later self-test, in the same scene load or another, chains from the first one's vector.
  run("cklzDxp3yzc=", kKey, ttt::kDefaultIV);
  EXPECT_EQ(debug_lines(), (std::vector<std::string>{"iv ok", "catch", "cklzDxp3yzc="}));
  EXPECT_EQ(ttt::DesIV, other);

  // The next application starts again from its own first use.
  restart();
  log.clear();
  run("cklzDxp3yzc=", kKey, ttt::kDefaultIV);
  EXPECT_EQ(debug_lines(), std::vector<std::string>{"DES ok"});

  // An operation that comes before any self-test keeps the default for the application.
  restart();
  log.clear();
  EXPECT_EQ(ttt::EncryptDES("DES ok", kKey), "cklzDxp3yzc=");
  run("A3NnQ0mTHb8=", "yard2024", other);
  EXPECT_EQ(debug_lines(), (std::vector<std::string>{"catch", "A3NnQ0mTHb8="}));
}

}  // namespace
