/*
 * Joins a configurable host with one of two fixed paths and hands the https address to the device.
 * Both public methods go through open_page(), which checks the host on every call, so a changed
 * setting counts from the next call on.
 */
#include "sdk_bridge/privacy_policy.h"

#include <string_view>

#include "engine/core/errors.h"
#include "engine/device/device.h"

namespace {

const char* const kPrivacyPath = "/game-qpvt/zibrelyszc.html";
const char* const kAgreementPath = "/game-qpvt/zibrelagreement.html";

// Compares ASCII ranges, so the locale has no influence and the bytes of an accented letter are
// refused.
bool host_character(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
}

// Dot-separated labels of 1 to 63 characters that neither begin nor end with a hyphen.
bool is_host_name(std::string_view host) {
  // 253 characters is the longest host name DNS allows in text form.
  if (host.empty() || host.size() > 253) return false;
  std::size_t start = 0;
  // "files.example.org" yields files, example and org; org has no dot after it and ends the loop.
  // "a." leaves start at the end of the text, where substr() still gives an empty label, which
  // fails.
  for (;;) {
    const std::size_t dot = host.find('.', start);
    const std::string_view label =
        host.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    // The empty test comes first because front() and back() need at least one character.
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') {
      return false;
    }
    for (char c : label) {
      if (!host_character(c)) return false;
    }
    if (dot == std::string_view::npos) return true;
    start = dot + 1;
  }
}

void open_page(const std::string& host, const char* path) {
  // The setting's text is not echoed: it may be anything a configuration put there.
  if (host.empty()) throw engine::FormatError("the policy page host is not set");
  // A port or a scheme in the setting fails too, as ':' and '/' are not host characters.
  if (!is_host_name(host)) throw engine::FormatError("the policy page host is not a host name");
  engine::Device::open_url("https://" + host + path);
}

}  // namespace

const engine::TypeInfo& PrivacyPolicy::static_type() {
  static const engine::TypeInfo info = engine::TypeBuilder<PrivacyPolicy>("PrivacyPolicy")
                                           .op("privacy", &PrivacyPolicy::privacy)
                                           .op("useragreement", &PrivacyPolicy::useragreement)
                                           .field("host", &PrivacyPolicy::host)
                                           .build();
  return info;
}

void PrivacyPolicy::privacy() {
  open_page(host, kPrivacyPath);
}

void PrivacyPolicy::useragreement() {
  open_page(host, kAgreementPath);
}
