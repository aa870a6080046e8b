// The device the game runs on: screen size, system language, and the web browser.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Device {
 public:
  using Opener = std::function<void(const std::string& url)>;

  static int screen_width();
  static int screen_height();

  // "English", "ChineseSimplified", "ChineseTraditional", "Japanese", ...
  static const std::string& system_language();
  static void set_system_language(std::string name);
  // The language a LANG value names: the part before any '.' or '@' decides.
  static std::string language_from_locale(std::string_view lang);

  // Opens the address in the desktop's browser (without a shell) and logs it.
  static void open_url(const std::string& url);
  // Replaces what open_url starts; an empty opener restores the desktop's.
  static void set_opener(Opener opener);
};

}  // namespace engine
