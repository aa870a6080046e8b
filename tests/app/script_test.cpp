/*
 * Checks how the app handles text: scripts become lists of actions, command-line words become
 * options, and log entries become indented lines. Each test passes strings straight to the
 * function and compares what comes back, so the tests share no state. A rejected script is
 * compared by its exact error message, rejected options only by their exception type.
 */
#include <gtest/gtest.h>

#include "app/log_file.h"
#include "app/options.h"
#include "app/script.h"

namespace {

using app::Action;

TEST(Script, EveryLineKindParses) {
  const auto actions = app::parse_script(
      "# a comment\n"
      "   # indented comment\n"
      "\n"
      "wait 1.5\n"
      "frames 3\n"
      "tap 540 960\n"
      "hold 10 20 0.5\n"
      "click slot_bt2\n"
      "key a\n"
      "type GiftInput  CODE 42 \n"
      "android flag getVideoFlag false\n"
      "android auto off\n"
      "android send {\"type\": 7, \"msg\": \"1\"}\n"
      "android call result\n"
      "pause\n"
      "resume\n"
      "restart\n"
      "lang ChineseSimplified\n");
  // Eighteen lines go in; the two comments and the blank line give no action, which leaves 15.
  ASSERT_EQ(actions.size(), 15u);
  EXPECT_EQ(actions[0].kind, Action::Kind::Wait);
  EXPECT_DOUBLE_EQ(actions[0].number, 1.5);
  EXPECT_EQ(actions[0].line, 4);
  EXPECT_EQ(actions[1].count, 3);
  EXPECT_EQ(actions[2].x, 540.0f);
  EXPECT_EQ(actions[3].kind, Action::Kind::Hold);
  EXPECT_DOUBLE_EQ(actions[3].number, 0.5);
  EXPECT_EQ(actions[4].name, "slot_bt2");
  // The script says "key a", but the letter is stored in upper case.
  EXPECT_EQ(actions[5].letter, 'A');
  EXPECT_EQ(actions[6].name, "GiftInput");
  // Spaces around the text are dropped, here two before it and one after, while the one inside it
  // stays.
  EXPECT_EQ(actions[6].text, "CODE 42");
  EXPECT_EQ(actions[7].name, "getVideoFlag");
  EXPECT_FALSE(actions[7].flag);
  EXPECT_FALSE(actions[8].flag);
  // The message is the rest of the line, so its quotes and inner spaces come through unsplit.
  EXPECT_EQ(actions[9].text, "{\"type\": 7, \"msg\": \"1\"}");
  EXPECT_EQ(actions[10].name, "result");
  EXPECT_EQ(actions[14].name, "ChineseSimplified");
}

TEST(Script, ABadLineNamesItsNumber) {
  const std::pair<const char*, const char*> cases[] = {
      {"wait 1\nwiat 2\n", "line 2: unknown command \"wiat\""},
      {"wait\n", "line 1: missing seconds"},
      {"wait -1\n", "line 1: seconds must not be negative"},
      {"frames 1.5\n", "line 1: frame count must be a whole number, not \"1.5\""},
      {"tap 10\n", "line 1: missing y"},
      {"tap 10 20 30\n", "line 1: unexpected \"30\""},
      {"key ab\n", "line 1: a key is one letter, not \"ab\""},
      {"key 1\n", "line 1: a key is one letter, not \"1\""},
      {"android flag getVideoFlag maybe\n", "line 1: expected true or false, not \"maybe\""},
      {"android flag getVideo true\n", "line 1: unknown Android flag \"getVideo\""},
      {"android auto\n", "line 1: missing on or off"},
      {"android send   \n", "line 1: missing message"},
      {"android dance\n", "line 1: unknown android command \"dance\""},
      {"\n\npause now\n", "line 3: unexpected \"now\""},
      // Times are bounded, so no count of frames overflows.
      {"wait 1.6e17\n", "line 1: seconds must be at most 86400"},
      {"wait 86400.01\n", "line 1: seconds must be at most 86400"},
      {"hold 1 2 1e30\n", "line 1: seconds must be at most 86400"},
      {"frames 86400001\n", "line 1: frame count must be at most 86400000"},
      {"frames 99999999999\n", "line 1: frame count must be at most 86400000"},
      {"wait 1e39\n", "line 1: seconds must be a number, not \"1e39\""},
  };
  for (const auto& [text, message] : cases) {
    // A text that parses is recorded as a failure and the loop goes on, so one wrong case does not
    // hide the next.
    try {
      app::parse_script(text);
      ADD_FAILURE() << "accepted: " << text;
    } catch (const app::ScriptError& e) {
      // Both sides are C strings; without the std::string this would compare addresses instead of
      // characters.
      EXPECT_EQ(std::string(e.what()), message);
    }
  }
}

// The upper limits are inclusive: 86400 seconds pass where 86400.01 fails, and 86400000 frames
// pass where 86400001 fails. Zero is a valid wait.
TEST(Script, TimesAtTheirBoundsAreTaken) {
  const auto actions = app::parse_script("wait 86400\nhold 0 0 86400\nframes 86400000\nwait 0\n");
  ASSERT_EQ(actions.size(), 4u);
  EXPECT_DOUBLE_EQ(actions[0].number, 86400.0);
  EXPECT_EQ(actions[2].count, 86400000);
}

TEST(Script, ARejectedLineIsEchoedCutShort) {
  const std::string huge(5'000'000, 'x');
  // A cut never splits a character: 59 ASCII bytes, then two-byte characters.
  std::string utf8 = std::string(59, 'a');
  // This makes 59 + 10 * 2 = 79 bytes. A cut after 60 bytes would fall inside the first two-byte
  // character, so the echo stops at 59.
  for (int i = 0; i < 10; ++i) utf8 += "\xC3\xA9";
  // The count in brackets is the size of the rejected word, not of the line or the echo: "pause "
  // adds nothing to the 5000000.
  const std::pair<std::string, std::string> cases[] = {
      {huge + "\n", "line 1: unknown command \"" + std::string(60, 'x') + "\"... (5000000 bytes)"},
      {"pause " + huge, "line 1: unexpected \"" + std::string(60, 'x') + "\"... (5000000 bytes)"},
      {"key " + utf8,
       "line 1: a key is one letter, not \"" + std::string(59, 'a') + "\"... (79 bytes)"},
  };
  for (const auto& [text, message] : cases) {
    try {
      app::parse_script(text);
      ADD_FAILURE() << "accepted";
    } catch (const app::ScriptError& e) {
      EXPECT_EQ(std::string(e.what()), message);
    }
  }
}

TEST(Options, DefaultsAndValues) {
  const auto d = app::parse_options({});
  EXPECT_EQ(d.save_dir, "./.scrapyard");
  EXPECT_DOUBLE_EQ(d.seconds, 60.0);
  EXPECT_EQ(d.seed, 1u);
  EXPECT_EQ(d.fps, 60);
  const auto o = app::parse_options({"--save-dir", "/tmp/x", "--seconds", "5", "--seed", "9",
                                     "--fps", "30", "--lang", "Japanese", "--state", "s.json"});
  EXPECT_EQ(o.save_dir, "/tmp/x");
  EXPECT_DOUBLE_EQ(o.seconds, 5.0);
  EXPECT_EQ(o.seed, 9u);
  EXPECT_EQ(o.fps, 30);
  EXPECT_EQ(*o.lang, "Japanese");
  EXPECT_EQ(*o.state, "s.json");
}

TEST(Options, BadOptionsAreRejected) {
  // Covers an unknown name, a missing or empty value, text that is no number, and numbers out of
  // range.
  const std::vector<std::vector<std::string>> cases = {
      {"--bogus"},           {"--seconds"},       {"--seconds", "ten"}, {"--fps", "0"},
      {"--seed", "-1"},      {"--fps", "1.5"},    {"--save-dir", ""},   {"--seconds", "86401"},
      {"--seconds", "1e30"}, {"--seconds", "-1"}, {"--fps", "1001"}};
  for (const auto& args : cases) {
    EXPECT_THROW(app::parse_options(args), app::UsageError) << args[0];
  }
}

TEST(LogFile, MultiLineEntriesAreIndented) {
  EXPECT_EQ(app::LogFile::format(engine::LogLevel::Debug, "one"), "log: one\n");
  // Both \n and \r\n become a line break plus two spaces, which sets continuation lines apart from
  // new entries.
  EXPECT_EQ(app::LogFile::format(engine::LogLevel::Error, "a\nb\r\nc"), "error: a\n  b\n  c\n");
  EXPECT_EQ(app::LogFile::format(engine::LogLevel::Warning, "w"), "warning: w\n");
}

}  // namespace
