// Language and browser of the machine the runner is on.
#include "engine/device/device.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"

extern char** environ;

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

bool on_path(const std::string& program) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::string dirs = path;
  std::size_t start = 0;
  while (start <= dirs.size()) {
    const std::size_t end = dirs.find(':', start);
    const std::string dir =
        dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return false;
}

// The address goes to the opener as one argument, never through a shell.
void desktop_open(const std::string& url) {
  static const char* kOpener = "xdg-open";
  if (!on_path(kOpener)) {
    Log::warning("no desktop opener for " + url);
    return;
  }
  std::vector<char*> argv{const_cast<char*>(kOpener), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, kOpener, nullptr, nullptr, argv.data(), environ) != 0) {
    Log::warning("could not start the desktop opener for " + url);
    return;
  }
  int status = 0;
  waitpid(pid, &status, 0);
}

}  // namespace

int Device::screen_width() {
  return Engine::current().screen_width();
}
int Device::screen_height() {
  return Engine::current().screen_height();
}

const std::string& Device::system_language() {
  return language();
}
void Device::set_system_language(std::string name) {
  language() = std::move(name);
}

std::string Device::language_from_locale(std::string_view lang) {
  const std::size_t cut = lang.find_first_of(".@");
  const std::string_view base = lang.substr(0, cut);
  if (base == "zh_CN" || base == "zh_SG") return "ChineseSimplified";
  if (base == "zh_TW" || base == "zh_HK") return "ChineseTraditional";
  if (base == "ja" || base.substr(0, 3) == "ja_") return "Japanese";
  return "English";
}

void Device::open_url(const std::string& url) {
  Log::debug("open url " + url);
  if (opener()) {
    opener()(url);
  } else {
    desktop_open(url);
  }
}

void Device::set_opener(Opener fn) {
  opener() = std::move(fn);
}

}  // namespace engine
