// Command-line parsing: strict, so a typo stops the run before it touches the save file.
#include "app/options.h"

#include "app/limits.h"
#include "engine/core/text.h"

namespace app {

// Turns the command-line words into one Options value, or throws UsageError at the first word it
// cannot accept. parse_options walks the words from left to right: --help and --version stand
// alone, and each other option takes the word after it, whatever that word looks like. Numbers are
// first read and then checked against their range. File names are only stored, since opening them
// is the caller's work, and the two texts are constants for the caller to print.
const char* const kUsage =
    "usage: scrapyard [--save-dir DIR] [--script FILE] [--seconds S] [--lang NAME] [--seed N]\n"
    "                 [--fps N] [--log FILE] [--android-log FILE] [--state FILE]\n"
    "       scrapyard --help | --version\n";

// Starts with a blank line because it is printed straight after kUsage. The bounds and defaults
// are typed out by hand, so a change to a limit or to a default in Options has to be repeated
// here.
const char* const kHelp =
    "\n"
    "Plays the game headless: a script's lines, or without --script the bundled demo (the play\n"
    "button, then a tap every half second, walking over the aiming area).\n"
    "\n"
    "options:\n"
    "  --save-dir DIR        folder of save.json, kept between runs (default ./.scrapyard)\n"
    "  --script FILE         play FILE's lines, then end (default: the demo)\n"
    "  --seconds S           length of the demo, 0 to 86400 (default 60)\n"
    "  --lang NAME           device language: English, ChineseSimplified, ... (default: from "
    "LANG)\n"
    "  --seed N              random seed, 0 to 2147483647 (default 1)\n"
    "  --fps N               frames per second of the game clock, 1 to 1000 (default 60)\n"
    "  --log FILE            what the game logged, one entry a line (default: none)\n"
    "  --android-log FILE    every request and flag query to the Android side (default: none)\n"
    "  --state FILE          the save and what the game shows, as JSON at the end (default: none)\n"
    "  --help                this text\n"
    "  --version             the build's version\n"
    "\n"
    "script lines (one a line; X and Y are screen pixels; a line whose first non-blank character\n"
    "is # is a comment, and a # later in a line is part of it):\n"
    "  wait S                play S seconds of game time, 0 to 86400\n"
    "  frames N              play N frames, 0 to 86400000\n"
    "  tap X Y               the pointer down at (X, Y) for one frame, then up\n"
    "  hold X Y S            the pointer down at (X, Y) for S seconds, 0 to 86400\n"
    "  click NAME            a click on the shown button object NAME (logged and skipped if none)\n"
    "  key K                 key K, one letter of either case, down for one frame\n"
    "  type NAME TEXT        the input field object NAME's text becomes TEXT\n"
    "  pause                 the application goes to the background\n"
    "  resume                the application comes back\n"
    "  restart               the application closes and starts again from the save\n"
    "  lang NAME             the device language from now on\n"
    "  android flag NAME true|false  the simulated SDK's answer to a flag query (default true)\n"
    "  android auto on|off   whether the simulated SDK answers requests by itself (default on)\n"
    "  android send JSON     one result message to the bridge, the rest of the line as it stands\n"
    "  android call OP       a no-argument operation of the bridge, by name\n"
    "\n"
    "exit status: 0 played; 1 a write at the end failed; 2 a bad option, script line or file,\n"
    "found before the run starts, with the save file untouched.\n";

namespace {

// Refuses zero as well as negatives, because Session divides one second by the frame rate read
// here. The upper bound is left to the caller.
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

// A repeated option overwrites the earlier one, so "--fps 30 --fps 50" gives 50. --help and
// --version do not end the walk, so a bad option after them still throws.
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
    // Moves the loop's own index onto the value, so that the loop's ++i then steps past it. With
    // "--fps 30 --help", i goes from 0 to 1 here and the walk goes on at 2. Call it once for an
    // option: a second call would swallow the next word.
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
      // An empty answer means the time is accepted. Both ends pass: 0 gives a demo of the play
      // click alone, and 86400 is a full day.
      if (const std::string why = seconds_refused(s); !why.empty()) {
        throw UsageError("--seconds " + why);
      }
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
      // Checked before the cast, which would turn -1 into 4294967295. The top of the range comes
      // from the int itself.
      if (s < 0) throw UsageError("--seed must not be negative");
      o.seed = static_cast<std::uint32_t>(s);
    } else if (arg == "--fps") {
      o.fps = positive_int(arg, value());
      // Together with the limit on seconds this caps a run's frames: 86400 seconds at 1000 frames
      // each make 86,400,000, which fits a 32-bit int.
      if (o.fps > kMaxFps) throw UsageError("--fps must be at most " + std::to_string(kMaxFps));
    } else if (arg == "--log") {
      o.log = value();
    } else if (arg == "--android-log") {
      o.android_log = value();
    } else if (arg == "--state") {
      o.state = value();
    } else {
      // A word that no option took as its value also ends here, so a stray file name stops the run
      // like a mistyped option.
      throw UsageError("unknown option \"" + arg + "\"");
    }
  }
  return o;
}

}  // namespace app
