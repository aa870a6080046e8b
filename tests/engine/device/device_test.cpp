// The device: language names from LANG values, and the browser opener, which a click never
// waits for.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/device/device.h"
#include "tests/support/engine_fixture.h"

namespace {

TEST(DeviceLanguage, LangValuesMapToLanguageNames) {
  // For zh the region picks the script, while an encoding after "." or a modifier after "@"
  // changes nothing. A bare "zh" and "jaxx" both give English, so neither a missing region nor a
  // mere "ja" prefix is enough for a match.
  const std::pair<const char*, const char*> cases[] = {{"zh_CN.UTF-8", "ChineseSimplified"},
                                                       {"zh_SG", "ChineseSimplified"},
                                                       {"zh_TW.Big5", "ChineseTraditional"},
                                                       {"zh_HK@x", "ChineseTraditional"},
                                                       {"ja", "Japanese"},
                                                       {"ja_JP.UTF-8", "Japanese"},
                                                       {"en_US.UTF-8", "English"},
                                                       {"", "English"},
                                                       {"zh", "English"},
                                                       {"jaxx", "English"}};
  for (const auto& [lang, name] : cases) {
    EXPECT_EQ(engine::Device::language_from_locale(lang), name) << lang;
  }
}

class DeviceUrl : public test_support::EngineTest {};

TEST_F(DeviceUrl, OpenUrlIsLoggedAndGoesToTheOpener) {
  std::vector<std::string> opened;
  engine::Device::set_opener([&](const std::string& url) { opened.push_back(url); });
  engine::Device::open_url("https://example.invalid/a b;rm -rf");
  // The opener holds a reference to the local vector, so it has to be taken out before the test
  // returns.
  engine::Device::set_opener({});
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.invalid/a b;rm -rf"});
  EXPECT_TRUE(log.contains(engine::LogLevel::Debug, "https://example.invalid/a b;rm -rf"));
}

// The desktop's opener replaced by a script that notes its argument and its process id, then
// sleeps far longer than any test runs: a call or a frame that waited for it would not return.
class DesktopOpener : public test_support::EngineTest {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "opener-XXXXXX").string();
    // mkdtemp replaces the X's inside the string itself, so the pattern must be writable, and it
    // names the real directory only after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    const std::filesystem::path script = dir / "opener";
    // The address is written first and the process id is moved into place last, so once opener.pid
    // exists both files are complete. Because exec keeps the process id, the noted id is that of
    // the sleep itself. The temporary stream closes at the end of this statement, before the
    // script is run.
    std::ofstream(script) << "#!/bin/sh\n"
                          << "printf '%s' \"$1\" > \"$0.url\"\n"
                          << "echo $$ > \"$0.tmp\" && mv \"$0.tmp\" \"$0.pid\"\n"
                          << "exec sleep 120\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    engine::Device::set_opener_program(script.string());
  }
  void TearDown() override {
    // With pid still 0, kill would signal the whole process group of the test run, hence the
    // guard.
    if (pid > 0) kill(pid, SIGKILL);
    engine::Device::set_opener_program({});
    std::filesystem::remove_all(dir);
  }

  // The opener's process id, once it has started.
  pid_t started_opener() {
    const std::filesystem::path file = dir / "opener.pid";
    // Polls for at least ten seconds in all. If the file never appears the read below fails and 0
    // is returned, which the caller has to check.
    for (int i = 0; i < 2000 && !std::filesystem::exists(file); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    pid_t read = 0;
    std::ifstream(file) >> read;
    return read;
  }
  std::string noted_url() const {
    std::ostringstream text;
    text << std::ifstream(dir / "opener.url").rdbuf();
    return text.str();
  }

  std::filesystem::path dir;
  pid_t pid = 0;
};

TEST_F(DesktopOpener, ASlowOpenerBlocksNeitherTheCallNorAFrameAndIsReapedOnceItEnds) {
  const std::string url = "https://example.invalid/a b;rm -rf";
  engine::Device::open_url(url);
  EXPECT_TRUE(log.contains(engine::LogLevel::Debug, url));
  // Kept in the fixture's field so that TearDown ends the sleeping process even when a later
  // assertion stops the test.
  pid = started_opener();
  ASSERT_GT(pid, 0);
  EXPECT_EQ(noted_url(), url) << "the address is the opener's one argument, untouched";
  // Signal 0 delivers nothing and only asks whether the process exists. An ended process that has
  // not been reaped still counts as existing, which is why the same call can show at the end of
  // the test that no zombie is left.
  EXPECT_EQ(kill(pid, 0), 0) << "the call returned while the opener still runs";
  EXPECT_EQ(engine::Device::running_openers(), 1u);

  frames(3);
  EXPECT_EQ(kill(pid, 0), 0) << "the frames did not wait for it either";
  EXPECT_EQ(engine::Device::running_openers(), 1u);

  ASSERT_EQ(kill(pid, SIGKILL), 0);
  // The process ends some time after the signal is sent, and a frame does the reaping, so each
  // pass waits a little and runs one frame until the count drops or the tries run out.
  for (int i = 0; i < 2000 && engine::Device::running_openers() > 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    frames(1);
  }
  EXPECT_EQ(engine::Device::running_openers(), 0u) << "a frame reaps the ended opener";
  EXPECT_NE(kill(pid, 0), 0) << "and leaves no zombie behind";
  // Once reaped, the id may be given to another process, so it is cleared to keep TearDown from
  // killing a stranger.
  pid = 0;
  EXPECT_TRUE(warnings().empty());
}

TEST_F(DesktopOpener, AMissingOpenerIsAWarningAndStartsNothing) {
  // The directory is new for this test and holds only the script, so this path cannot exist.
  engine::Device::set_opener_program((dir / "absent").string());
  engine::Device::open_url("https://example.invalid/");
  EXPECT_EQ(warnings(), std::vector<std::string>{"no desktop opener for https://example.invalid/"});
  EXPECT_EQ(engine::Device::running_openers(), 0u);
}

}  // namespace
