// scrapyard: plays the game headless, from a script or the bundled demo session.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "app/demo.h"
#include "app/log_file.h"
#include "app/options.h"
#include "app/script.h"
#include "app/session.h"
#include "engine/device/device.h"
#include "scenes/scenes.h"

namespace {

// Warnings and errors reach the terminal even without --log.
class ConsoleSink : public engine::LogSink {
 public:
  void write(engine::LogLevel level, std::string_view text) override {
    if (level != engine::LogLevel::Debug) std::cerr << app::LogFile::format(level, text);
  }
};

// The whole file, or nothing when it cannot be read to its end (a folder, a read error
// partway): a stream would take a read error for the end of the file.
std::optional<std::string> read_file(const std::string& path) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!in) return std::nullopt;
  std::string text;
  char chunk[1 << 16];
  while (const std::size_t n = std::fread(chunk, 1, sizeof chunk, in.get())) text.append(chunk, n);
  if (std::ferror(in.get())) return std::nullopt;
  return text;
}

// Opens for appending, so a file that exists keeps its text until the run writes it.
bool writable(const std::string& path) {
  return static_cast<bool>(std::ofstream(path, std::ios::app));
}

int fail_to_start(const std::string& message) {
  std::cerr << "scrapyard: " << message << '\n';
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  app::Options options;
  try {
    options = app::parse_options(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const app::UsageError& e) {
    std::cerr << "scrapyard: " << e.what() << '\n' << app::kUsage;
    return 2;
  }
  if (options.help) {
    std::cout << app::kUsage << app::kHelp;
    return 0;
  }
  if (options.version) {
    std::cout << "scrapyard " << SCRAPYARD_VERSION << '\n';
    return 0;
  }

  std::unique_ptr<app::ActionSource> actions;
  if (options.script) {
    const std::optional<std::string> text = read_file(*options.script);
    if (!text) return fail_to_start("cannot read the script " + *options.script);
    try {
      actions = std::make_unique<app::ScriptActions>(app::parse_script(*text));
    } catch (const app::ScriptError& e) {
      return fail_to_start(*options.script + ": " + e.what());
    }
  } else {
    actions = std::make_unique<app::Demo>(options.seconds, options.fps);
  }

  if (options.android_log && !writable(*options.android_log)) {
    return fail_to_start("cannot write the Android log " + *options.android_log);
  }
  // Found now, not after the run has changed the save file.
  if (options.state && !writable(*options.state)) {
    return fail_to_start("cannot write the state file " + *options.state);
  }
  std::unique_ptr<app::LogFile> log;
  if (options.log) {
    log = std::make_unique<app::LogFile>(*options.log);
    if (!log->is_open()) return fail_to_start("cannot write the log " + *options.log);
  }
  ConsoleSink console;
  engine::Log::add_sink(&console);

  if (options.lang) {
    engine::Device::set_system_language(*options.lang);
  } else if (const char* lang = std::getenv("LANG")) {
    engine::Device::set_system_language(engine::Device::language_from_locale(lang));
  }

  scenes::register_all();
  int status = app::Session(options, std::move(actions)).run();
  if (log && !log->close()) status = 1;
  engine::Log::remove_sink(&console);
  return status;
}
