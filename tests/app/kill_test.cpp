// The runner killed with SIGKILL at random moments while it earns coins: after every kill the save
// file still parses, and it never holds fewer coins than the last run that completed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Starts the runner's demo on `folder`, its output discarded.
pid_t start_runner(const fs::path& folder, const char* seconds) {
  std::vector<std::string> args = {RUNNER, "--save-dir", folder.string(), "--seconds", seconds};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, RUNNER, &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  return rc == 0 ? pid : -1;
}

// The coins the save file holds; fails the test when it does not parse as a save file.
int saved_coins(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  try {
    return nlohmann::json::parse(text.str()).at("totalldoller").at("value").get<int>();
  } catch (const std::exception& e) {
    ADD_FAILURE() << file << " is no save file (" << e.what() << "):\n" << text.str();
    return -1;
  }
}

TEST(RunnerKill, TheSaveFileSurvivesKillsAtRandomMoments) {
  std::string pattern = "/tmp/scrapyard-kill-XXXXXX";
  ASSERT_TRUE(mkdtemp(pattern.data()));
  const fs::path folder = pattern;
  const fs::path file = folder / "save.json";

  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 draw(seed);
  // Up to the first few hundred milliseconds of a run, where its writes are.
  std::uniform_int_distribution<int> moment_us(2'000, 400'000);

  int completed = 0;  // the coins of the last run that completed
  int kills = 0;
  for (int round = 0; kills < 50; ++round) {
    const bool to_the_end = round % 10 == 0;
    const pid_t pid = start_runner(folder, to_the_end ? "4" : "60");
    ASSERT_GT(pid, 0);
    int moment = 0;
    if (!to_the_end) {
      moment = moment_us(draw);
      std::this_thread::sleep_for(std::chrono::microseconds(moment));
      ::kill(pid, SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (killed) ++kills;
    if (!fs::exists(file)) {
      ASSERT_EQ(completed, 0) << "the save file is gone after a kill at " << moment << " us";
      ASSERT_TRUE(killed);
      continue;
    }
    const int coins = saved_coins(file);
    ASSERT_GE(coins, completed) << "after a kill at " << moment << " us";
    if (!killed) {
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
      completed = coins;
    }
  }
  EXPECT_GT(completed, 0);
  fs::remove_all(folder);
}

}  // namespace
