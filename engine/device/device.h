// The device the game runs on: screen size, system language, and the web browser.
#pragma once

#include <cstddef>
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

  // Logs the address and has the desktop open it in its browser: the opener program starts
  // without a shell and is not waited for, so the call returns at once.
  static void open_url(const std::string& url);
  // Replaces what open_url starts; an empty opener restores the desktop's.
  static void set_opener(Opener opener);
  // The program the desktop's opener runs with the address as its one argument; empty restores
  // "xdg-open".
  static void set_opener_program(std::string program);
  // The desktop's openers that have been started and not yet reaped. They are reaped, without
  // waiting, at the end of the frames of the engine that started them.
  static std::size_t running_openers();
};

}  // namespace engine
