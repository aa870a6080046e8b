// Nettle does the cipher and the Base64 codec; padding and the UTF-8 edges are ours.
#include "game/scene/text_cipher.h"

#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>

namespace text_cipher {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Gives DES the signature that Nettle's CBC routine calls, with an untyped context. Casting the
// function pointer instead would make the call undefined behaviour.
void encrypt_block(const void* ctx, std::size_t length, std::uint8_t* dst,
                   const std::uint8_t* src) {
  des_encrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}

// CBC decryption runs the block cipher backwards, so it needs this counterpart and cannot reuse
// encrypt_block.
void decrypt_block(const void* ctx, std::size_t length, std::uint8_t* dst,
                   const std::uint8_t* src) {
  des_decrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}

// Both directions build their key schedule here, so they refuse the same keys. The length is
// checked first because des_set_key reads 8 bytes whatever the vector holds.
des_ctx keyed(const Bytes& key) {
  if (key.size() != DES_KEY_SIZE) {
    throw CipherError("a DES key is 8 bytes, not " + std::to_string(key.size()));
  }
  des_ctx ctx;
  // Nettle still keys the context for a weak key; the platform cipher refuses one, and so do we.
  if (des_set_key(&ctx, key.data()) == 0) throw CipherError("a weak DES key");
  return ctx;
}

// Bytes of the form 10xxxxxx continue a UTF-8 character and never start one.
bool is_continuation(std::uint8_t b) {
  return (b & 0xC0) == 0x80;
}

}  // namespace

Bytes des_cbc_encrypt(const Bytes& key, const Block& iv, const Bytes& plain) {
  const des_ctx ctx = keyed(key);
  // The padding goes on a copy, as the caller's text is const. The cipher text is as long as the
  // padded text, so even an empty input gives one block.
  Bytes padded = plain;
  pkcs7_pad(padded);
  Bytes out(padded.size());
  Block chain = iv;  // Nettle advances the vector in place
  cbc_encrypt(&ctx, encrypt_block, DES_BLOCK_SIZE, chain.data(), padded.size(), out.data(),
              padded.data());
  return out;
}

Bytes des_cbc_decrypt(const Bytes& key, const Block& iv, const Bytes& cipher) {
  const des_ctx ctx = keyed(key);
  // Checked before decrypting, because the CBC routine requires whole blocks.
  if (cipher.empty() || cipher.size() % DES_BLOCK_SIZE != 0) {
    throw CipherError("a DES-CBC cipher text of " + std::to_string(cipher.size()) + " bytes");
  }
  Bytes out(cipher.size());
  Block chain = iv;
  cbc_decrypt(&ctx, decrypt_block, DES_BLOCK_SIZE, chain.data(), cipher.size(), out.data(),
              cipher.data());
  // A wrong key usually shows up only here, as padding that does not check out; if the last bytes
  // happen to fit, garbage is returned without an error.
  pkcs7_unpad(out);
  return out;
}

// Adds 1 to 8 bytes, each holding the number added. 6 bytes get two bytes of 2; 8 bytes get a
// whole block of 8s, so there is always padding to remove.
void pkcs7_pad(Bytes& data) {
  const auto fill = static_cast<std::uint8_t>(DES_BLOCK_SIZE - data.size() % DES_BLOCK_SIZE);
  data.insert(data.end(), fill, fill);
}

void pkcs7_unpad(Bytes& data) {
  if (data.empty() || data.size() % DES_BLOCK_SIZE != 0) throw CipherError("no padded block");
  const std::uint8_t fill = data.back();
  if (fill == 0 || fill > DES_BLOCK_SIZE) throw CipherError("wrong padding");
  // The size is at least 8 and fill at most 8, so the subtraction cannot wrap. A single block of
  // 8s leaves an empty result.
  for (std::size_t i = data.size() - fill; i < data.size(); ++i) {
    if (data[i] != fill) throw CipherError("wrong padding");
  }
  data.resize(data.size() - fill);
}

std::string base64_encode(const Bytes& data) {
  // Sized for whole groups of four characters with their padding: 8 bytes give 12 characters. The
  // raw encoder writes no terminating zero.
  std::string out(BASE64_ENCODE_RAW_LENGTH(data.size()), '\0');
  base64_encode_raw(out.data(), data.size(), data.data());
  return out;
}

Bytes base64_decode(std::string_view text) {
  base64_decode_ctx ctx;
  base64_decode_init(&ctx);
  // An upper bound from the text's length; the decoder reports the real count, and the resize
  // below cuts the rest.
  Bytes out(BASE64_DECODE_LENGTH(text.size()));
  std::size_t length = out.size();
  // The final check catches a text cut short of its last group or its padding.
  if (base64_decode_update(&ctx, &length, out.data(), text.size(), text.data()) == 0 ||
      base64_decode_final(&ctx) == 0) {
    throw CipherError("not Base64 text");
  }
  out.resize(length);
  return out;
}

Bytes bytes_of(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

// Stops at the lead byte of the character after the last one wanted, so that one's continuation
// bytes are kept. For "aéb" and a count of 2, the loop breaks at byte 3 and returns the three
// bytes of "aé".
std::string first_characters(std::string_view text, std::size_t count) {
  std::size_t seen = 0;
  std::size_t end = 0;
  for (; end < text.size(); ++end) {
    if (is_continuation(static_cast<std::uint8_t>(text[end]))) continue;
    if (seen == count) break;
    ++seen;
  }
  if (seen < count) {
    throw CipherError("a text of " + std::to_string(seen) + " characters, not " +
                      std::to_string(count));
  }
  return std::string(text.substr(0, end));
}

std::string utf8_text(const Bytes& data) {
  std::string out;
  // Only a first guess: a replacement takes three bytes and may stand for a single bad one.
  out.reserve(data.size());
  std::size_t i = 0;
  while (i < data.size()) {
    const std::uint8_t lead = data[i];
    if (lead < 0x80) {
      out += static_cast<char>(lead);
      ++i;
      continue;
    }
    // The bounds of the second byte exclude overlong forms, surrogates and code points past
    // U+10FFFF; a broken sequence is replaced as a whole up to the byte that breaks it.
    int needed = 0;
    // The narrowed range applies to the second byte alone; the loop below resets it to 80..BF
    // after one match. A lead that fits no branch keeps needed at 0 and is replaced by itself.
    std::uint8_t low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      needed = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      needed = 2;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      needed = 3;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    }
    std::size_t end = i + 1;
    int got = 0;
    while (got < needed && end < data.size() && data[end] >= low && data[end] <= high) {
      ++end;
      ++got;
      low = 0x80;
      high = 0xBF;
    }
    if (needed > 0 && got == needed) {
      out.append(data.begin() + static_cast<std::ptrdiff_t>(i),
                 data.begin() + static_cast<std::ptrdiff_t>(end));
    } else {
      out += kReplacement;
    }
    // The byte that broke a sequence is read again as a possible lead: E2 82 41 gives one U+FFFD
    // and then "A". The index moves at least one byte each round, so the loop ends.
    i = end;
  }
  return out;
}

}  // namespace text_cipher
