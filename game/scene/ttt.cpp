// The one place in the game that catches failures: a self-test must report a cipher that does
// not work, not end the operation that asked.
#include "game/scene/ttt.h"

#include "engine/core/log.h"
#include "game/scene/text_cipher.h"

ttt::Vector ttt::DesIV = ttt::kDefaultIV;

namespace {

// Present once the class has been used in the running application; the application's end takes
// the vector back to its default, as it empties every other static.
struct VectorFixed final : engine::Service {
  explicit VectorFixed(engine::Engine&) {}
  ~VectorFixed() override { ttt::DesIV = ttt::kDefaultIV; }
};

// The first use in an application fixes the vector: a self-test's own setting, or the default
// when an operation comes first.
void first_use(const ttt::Vector* setting) {
  engine::Engine* app = engine::Engine::current_or_null();
  if (!app || app->find_service<VectorFixed>()) return;
  app->service<VectorFixed>();
  if (setting) ttt::DesIV = *setting;
}

}  // namespace

const engine::TypeInfo& ttt::static_type() {
  static const engine::TypeInfo info = engine::TypeBuilder<ttt>("ttt")
                                           .field("cipherText", &ttt::cipherText)
                                           .field("key", &ttt::key)
                                           .build();
  return info;
}

std::string ttt::DecryptDES(const std::string& decryptString, const std::string& decryptKey) {
  first_use(nullptr);
  try {
    const text_cipher::Bytes cipher = text_cipher::base64_decode(decryptString);
    return text_cipher::utf8_text(
        text_cipher::des_cbc_decrypt(text_cipher::bytes_of(decryptKey), DesIV, cipher));
  } catch (...) {
    engine::Log::debug("catch");
    return decryptString;
  }
}

std::string ttt::EncryptDES(const std::string& encryptString, const std::string& encryptKey) {
  first_use(nullptr);
  try {
    // Any non-ASCII character among the first 8 makes the key longer than 8 bytes, so counting
    // code points rather than UTF-16 units never changes which keys work.
    const std::string key = text_cipher::first_characters(encryptKey, 8);
    return text_cipher::base64_encode(text_cipher::des_cbc_encrypt(
        text_cipher::bytes_of(key), DesIV, text_cipher::bytes_of(encryptString)));
  } catch (...) {
    return encryptString;
  }
}

void ttt::awake() {
  first_use(&iv);
}

void ttt::start() {
  // Logging the plain text is the check's whole output; the key itself is never logged.
  engine::Log::debug(DecryptDES(cipherText, key));
}
