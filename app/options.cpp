// Command-line parsing: strict, so a typo stops the run before it touches the save file.
#include "app/options.h"

#include "engine/core/text.h"

namespace app {

const char* const kUsage =
    "usage: scrapyard [--save-dir DIR] [--script FILE] [--seconds S] [--lang NAME] [--seed N]\n"
    "                 [--fps N] [--log FILE] [--android-log FILE] [--state FILE]\n"
    "       scrapyard --help | --version\n";

namespace {

int positive_int(const std::string& option, const std::string& value) {
  int v = 0;
  try {
    v = engine::parse_int32(value);
  } catch (const std::exception&) {
    throw UsageError(option + " takes a whole number, not \"" + value + "\"");
  }
  if (v <= 0) throw UsageError(option + " must be above 0");
  return v;
}

}  // namespace

Options parse_options(const std::vector<std::string>& args) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      o.help = true;
      continue;
    }
    if (arg == "--version") {
      o.version = true;
      continue;
    }
    auto value = [&]() -> std::string {
      if (i + 1 >= args.size()) throw UsageError(arg + " needs a value");
      return args[++i];
    };
    if (arg == "--save-dir") {
      o.save_dir = value();
      if (o.save_dir.empty()) throw UsageError("--save-dir needs a folder");
    } else if (arg == "--script") {
      o.script = value();
    } else if (arg == "--seconds") {
      const std::string v = value();
      float s = 0.0f;
      try {
        s = engine::parse_float(v);
      } catch (const std::exception&) {
        throw UsageError("--seconds takes a number, not \"" + v + "\"");
      }
      if (s < 0.0f) throw UsageError("--seconds must not be negative");
      o.seconds = s;
    } else if (arg == "--lang") {
      o.lang = value();
    } else if (arg == "--seed") {
      const std::string v = value();
      int s = 0;
      try {
        s = engine::parse_int32(v);
      } catch (const std::exception&) {
        throw UsageError("--seed takes a whole number, not \"" + v + "\"");
      }
      if (s < 0) throw UsageError("--seed must not be negative");
      o.seed = static_cast<std::uint32_t>(s);
    } else if (arg == "--fps") {
      o.fps = positive_int(arg, value());
      if (o.fps > 1000) throw UsageError("--fps must be at most 1000");
    } else if (arg == "--log") {
      o.log = value();
    } else if (arg == "--android-log") {
      o.android_log = value();
    } else if (arg == "--state") {
      o.state = value();
    } else {
      throw UsageError("unknown option \"" + arg + "\"");
    }
  }
  return o;
}

}  // namespace app
