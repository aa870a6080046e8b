// The building blocks of the start-up cipher self-test: DES in CBC mode with PKCS #7 padding over
// bytes, the Base64 text that cipher texts travel as, and the UTF-8 edges of the text operations.
// Every failure throws CipherError; the component that uses them decides what a failure means.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace text_cipher {

using Bytes = std::vector<std::uint8_t>;
using Block = std::array<std::uint8_t, 8>;

class CipherError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The key must be 8 bytes and not one of DES's weak or semi-weak keys.
Bytes des_cbc_encrypt(const Bytes& key, const Block& iv, const Bytes& plain);
// Throws for a length that is not a positive multiple of the block or for padding that does not
// check out after decryption.
Bytes des_cbc_decrypt(const Bytes& key, const Block& iv, const Bytes& cipher);

void pkcs7_pad(Bytes& data);
void pkcs7_unpad(Bytes& data);

// Standard alphabet with '=' padding; decoding skips white space and throws for anything else.
std::string base64_encode(const Bytes& data);
Bytes base64_decode(std::string_view text);

Bytes bytes_of(std::string_view text);
// The first `count` characters (code points) of a UTF-8 text; throws when it has fewer.
std::string first_characters(std::string_view text, std::size_t count);
// Bytes read as UTF-8; a sequence that is not UTF-8 becomes U+FFFD, so the result is always
// text the log can hold.
std::string utf8_text(const Bytes& data);

}  // namespace text_cipher
