#include "engine/device/desktop_opener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"

extern char** environ;

namespace engine::desktop_opener {

namespace {

const char* const kDefaultProgram = "xdg-open";

std::string& program() {
  static std::string name = kDefaultProgram;
  return name;
}

// Kept by the process rather than an engine: an opener may outlive the application that
// started it, and the next one reaps it.
std::vector<pid_t>& children() {
  static std::vector<pid_t> pids;
  return pids;
}

// Never waits: a child that is still running stays in the list.
void reap() {
  auto& pids = children();
  pids.erase(std::remove_if(pids.begin(), pids.end(),
                            [](pid_t pid) {
                              int status = 0;
                              const pid_t done = waitpid(pid, &status, WNOHANG);
                              // ECHILD: someone else reaped it; nothing is left to wait for.
                              return done == pid || (done < 0 && errno == ECHILD);
                            }),
             pids.end());
}

// Reaps at the end of every frame of the engine that started an opener.
class Reaper final : public Service {
 public:
  explicit Reaper(Engine& engine) {
    engine.add_phase(Phase::EndOfFrame, "desktop opener", [] { reap(); });
  }
  ~Reaper() override { reap(); }
};

bool findable(const std::string& name) {
  if (name.find('/') != std::string::npos) return access(name.c_str(), X_OK) == 0;
  const char* path = std::getenv("PATH");
  if (!path) return false;
  const std::string dirs = path;
  std::size_t start = 0;
  while (start <= dirs.size()) {
    const std::size_t end = dirs.find(':', start);
    const std::string dir =
        dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!dir.empty() && access((dir + "/" + name).c_str(), X_OK) == 0) return true;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return false;
}

}  // namespace

void open(const std::string& url) {
  reap();
  const std::string name = program();
  if (!findable(name)) {
    Log::warning("no desktop opener for " + url);
    return;
  }
  std::vector<char*> argv{const_cast<char*>(name.c_str()), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, name.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    Log::warning("could not start the desktop opener for " + url);
    return;
  }
  children().push_back(pid);
  if (Engine* engine = Engine::current_or_null()) engine->service<Reaper>();
}

void set_program(std::string name) {
  program() = name.empty() ? kDefaultProgram : std::move(name);
}

std::size_t running() {
  return children().size();
}

}  // namespace engine::desktop_opener
