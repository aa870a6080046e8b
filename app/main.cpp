// scrapyard: plays the game headless, from a script or the bundled demo session.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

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
    std::cout << app::kUsage;
    return 0;
  }
  if (options.version) {
    std::cout << "scrapyard " << SCRAPYARD_VERSION << '\n';
    return 0;
  }

  std::vector<app::Action> actions;
  if (options.script) {
    std::ifstream in(*options.script);
    if (!in) return fail_to_start("cannot read the script " + *options.script);
    std::stringstream text;
    text << in.rdbuf();
    try {
      actions = app::parse_script(text.str());
    } catch (const app::ScriptError& e) {
      return fail_to_start(*options.script + ": " + e.what());
    }
  } else {
    actions = app::demo_actions(options.seconds);
  }

  std::unique_ptr<app::LogFile> log;
  if (options.log) {
    log = std::make_unique<app::LogFile>(*options.log);
    if (!log->is_open()) return fail_to_start("cannot write the log " + *options.log);
  }
  if (options.android_log) {
    std::ofstream probe(*options.android_log, std::ios::app);
    if (!probe) return fail_to_start("cannot write the Android log " + *options.android_log);
  }
  ConsoleSink console;
  engine::Log::add_sink(&console);

  if (options.lang) {
    engine::Device::set_system_language(*options.lang);
  } else if (const char* lang = std::getenv("LANG")) {
    engine::Device::set_system_language(engine::Device::language_from_locale(lang));
  }

  scenes::register_all();
  const int status = app::Session(options, std::move(actions)).run();
  engine::Log::remove_sink(&console);
  return status;
}
