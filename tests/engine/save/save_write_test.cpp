// When and how the file is written: once per frame with changes, on quit and pause, atomically.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/object.h"
#include "tests/engine/save/save_fixture.h"

namespace save_test {
namespace {

using engine::SaveGame;
using namespace std::chrono_literals;

// Saves when the application closes, as the game's counters do.
class QuitSaver : public engine::Component {
  ENGINE_COMPONENT(QuitSaver)
  void on_application_quit() override { SaveGame::save("at_quit", 11); }
  void on_application_pause(bool paused) override {
    if (paused) SaveGame::save("at_pause", 12);
  }
};

const engine::TypeInfo& QuitSaver::static_type() {
  static const engine::TypeInfo info = engine::TypeBuilder<QuitSaver>("QuitSaver").build();
  return info;
}

class SaveWrites : public SaveTest {
 protected:
  // A save folder that cannot be made while a file stands in its way; `unblock` removes it.
  fs::path blocked_folder() {
    plant(dir / "blocker", "a file where the folder should be");
    SaveGame::set_folder(dir / "blocker" / "saves");
    return dir / "blocker" / "saves" / "save.json";
  }
  void unblock() { fs::remove(dir / "blocker"); }
};

TEST_F(SaveWrites, ManyWritesInAFrameMakeOneFileWrite) {
  for (int i = 0; i < 50; ++i) {
    SaveGame::save("coins", i);
    SaveGame::save("key" + std::to_string(i), i % 2 == 0);
  }
  // Memory is current at once; the file waits for the end of the frame.
  EXPECT_EQ(SaveGame::load("coins", 0), 49);
  EXPECT_FALSE(fs::exists(file()));
  frames_written(1);
  EXPECT_EQ(store().write_count(), 1u);
  EXPECT_EQ(nlohmann::json::parse(read(file())).size(), 51u);

  frames_written(3);
  SaveGame::save("coins", 49);  // the same value again is no change
  frames_written(1);
  EXPECT_EQ(store().write_count(), 1u);

  SaveGame::save("coins", 50);
  frames_written(1);
  EXPECT_EQ(store().write_count(), 2u);
}

TEST_F(SaveWrites, QuitAndPauseWriteWhatTheirHooksSaved) {
  load_scene([] { engine::Object::create("counter")->add_component<QuitSaver>(); });
  frames(1);
  // Neither waits for a later frame: the file holds what the hooks saved when each returns.
  engine->pause(true);
  EXPECT_EQ(nlohmann::json::parse(read(file()))["at_pause"]["value"], 12);
  engine->pause(false);
  engine->quit();
  EXPECT_EQ(nlohmann::json::parse(read(file()))["at_quit"]["value"], 11);
  EXPECT_EQ(store().write_count(), 2u);
}

TEST_F(SaveWrites, LeftoverTemporaryFilesDoNotHideTheLastGoodFile) {
  SaveGame::save("coins", 10);
  reopen();
  // Writes that stopped before their rename, in this version's names and the earlier one's.
  for (const char* name : {"save.json.tmp", "save.json.4242-1.tmp"}) {
    plant(dir / name, R"({"coins": {"type": "int", "val)");
    fs::last_write_time(dir / name, fs::file_time_type::clock::now() - 1h);
  }
  EXPECT_EQ(SaveGame::load("coins", 0), 10);
  EXPECT_TRUE(warnings().empty());

  SaveGame::save("coins", 11);
  frames_written(1);
  EXPECT_EQ(listing(), std::vector<std::string>{"save.json"});
  reopen();
  EXPECT_EQ(SaveGame::load("coins", 0), 11);
}

TEST_F(SaveWrites, AnotherWritersTemporaryFileIsLeftAlone) {
  // One being written now, and one whose writer holds it however old it looks.
  const fs::path fresh = dir / "save.json.4242-1.tmp";
  const fs::path held = dir / "save.json.4242-2.tmp";
  plant(fresh, "");
  plant(held, "");
  fs::last_write_time(held, fs::file_time_type::clock::now() - 1h);
  const int fd = ::open(held.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  SaveGame::save("coins", 1);
  frames_written(1);
  ::close(fd);
  EXPECT_EQ(listing(), (std::vector<std::string>{"save.json", fresh.filename(), held.filename()}));
}

TEST_F(SaveWrites, WritersOfTwoProcessesNeverFailEachOther) {
  // Each thread stands for a runner of its own on the same folder.
  const fs::path target = file();
  std::atomic<int> failures{0};
  const auto writer = [&target, &failures](int id) {
    for (int i = 0; i < 200; ++i) {
      try {
        engine::save_file::write_atomic(target, "{\"w\": {\"type\": \"int\", \"value\": " +
                                                    std::to_string(id * 1000 + i) + "}}");
      } catch (const std::exception&) {
        ++failures;
      }
    }
  };
  std::thread a(writer, 1);
  std::thread b(writer, 2);
  a.join();
  b.join();
  EXPECT_EQ(failures, 0);
  const int last = SaveGame::load("w", 0);
  EXPECT_TRUE(last == 1199 || last == 2199) << last;
  EXPECT_EQ(listing(), std::vector<std::string>{"save.json"});
}

TEST_F(SaveWrites, TemporaryFileWithoutASaveFileIsNotRead) {
  plant(dir / "save.json.tmp", R"({"coins": {"type": "int", "value": 99}})");
  EXPECT_EQ(SaveGame::load("coins", 0), 0);
  EXPECT_TRUE(warnings().empty());
}

TEST_F(SaveWrites, AnUnwritableFolderWarnsOnceAndKeepsTheValues) {
  const fs::path blocked = blocked_folder();
  SaveGame::save("coins", 3);
  frames_written(5);
  EXPECT_EQ(warnings().size(), 1u);
  EXPECT_EQ(SaveGame::load("coins", 0), 3);
  EXPECT_TRUE(store().pending());

  // Once the folder can be made, the pending change goes out.
  unblock();
  frames_written(1);
  EXPECT_FALSE(store().pending());
  EXPECT_EQ(nlohmann::json::parse(read(blocked))["coins"]["value"], 3);
  EXPECT_FALSE(end_fails_to_save());
  EXPECT_TRUE(errors().empty());
}

TEST_F(SaveWrites, AnEndWithoutItsWriteIsAnErrorNamingTheFile) {
  const fs::path blocked = blocked_folder();
  SaveGame::save("coins", 3);
  frames_written(2);
  EXPECT_TRUE(end_fails_to_save());
  ASSERT_EQ(errors().size(), 1u);
  EXPECT_NE(errors()[0].find(blocked.string()), std::string::npos);
  EXPECT_EQ(warnings().size(), 1u);
  // The next application starts with a clean slate.
  engine = std::make_unique<engine::Engine>();
  EXPECT_FALSE(end_fails_to_save());
}

TEST_F(SaveWrites, AFolderIsCreatedOnFirstWrite) {
  SaveGame::set_folder(dir / "nested" / "deeper");
  SaveGame::save("coins", 1);
  frames_written(1);
  EXPECT_TRUE(fs::exists(dir / "nested" / "deeper" / "save.json"));
}

}  // namespace
}  // namespace save_test
