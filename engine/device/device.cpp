// Language and browser of the machine the runner is on.
#include "engine/device/device.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/device/desktop_opener.h"

namespace engine {

namespace {

std::string& language() {
  static std::string name = "English";
  return name;
}

Device::Opener& opener() {
  static Device::Opener fn;
  return fn;
}

}  // namespace

int Device::screen_width() {
  return Engine::current().screen_width();
}
int Device::screen_height() {
  return Engine::current().screen_height();
}

// Returns a reference to the one stored string, so a caller that must keep the old name across
// set_system_language needs a copy.
const std::string& Device::system_language() {
  return language();
}
void Device::set_system_language(std::string name) {
  language() = std::move(name);
}

std::string Device::language_from_locale(std::string_view lang) {
  // "zh_TW.UTF-8" is cut at 5 and leaves "zh_TW", so ChineseTraditional. Without '.' or '@', cut
  // is npos and substr keeps the whole text. A bare "zh" or an empty text matches nothing and
  // gives English.
  const std::size_t cut = lang.find_first_of(".@");
  const std::string_view base = lang.substr(0, cut);
  if (base == "zh_CN" || base == "zh_SG") return "ChineseSimplified";
  if (base == "zh_TW" || base == "zh_HK") return "ChineseTraditional";
  if (base == "ja" || base.substr(0, 3) == "ja_") return "Japanese";
  return "English";
}

void Device::open_url(const std::string& url) {
  Log::debug("open url " + url);
  // An empty std::function tests false; calling it would throw, so the desktop's opener takes over
  // here.
  if (opener()) {
    opener()(url);
  } else {
    desktop_opener::open(url);
  }
}

void Device::set_opener(Opener fn) {
  opener() = std::move(fn);
}

void Device::set_opener_program(std::string program) {
  desktop_opener::set_program(std::move(program));
}

std::size_t Device::running_openers() {
  return desktop_opener::running();
}

}  // namespace engine
