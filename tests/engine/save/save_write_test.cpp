// When and how the file is written: once per frame with changes, on quit and pause, atomically.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/object.h"
#include "tests/engine/save/save_fixture.h"

namespace save_test {
namespace {

using engine::SaveGame;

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

using SaveWrites = SaveTest;

TEST_F(SaveWrites, ManyWritesInAFrameMakeOneFileWrite) {
  for (int i = 0; i < 50; ++i) {
    SaveGame::save("coins", i);
    SaveGame::save("key" + std::to_string(i), i % 2 == 0);
  }
  // Memory is current at once; the file waits for the end of the frame.
  EXPECT_EQ(SaveGame::load("coins", 0), 49);
  EXPECT_FALSE(fs::exists(file()));
  frames(1);
  EXPECT_EQ(store().write_count(), 1u);
  EXPECT_EQ(nlohmann::json::parse(read(file())).size(), 51u);

  frames(3);
  SaveGame::save("coins", 49);  // the same value again is no change
  frames(1);
  EXPECT_EQ(store().write_count(), 1u);

  SaveGame::save("coins", 50);
  frames(1);
  EXPECT_EQ(store().write_count(), 2u);
}

TEST_F(SaveWrites, QuitAndPauseWriteWhatTheirHooksSaved) {
  load_scene([] { engine::Object::create("counter")->add_component<QuitSaver>(); });
  frames(1);
  engine->pause(true);
  EXPECT_EQ(nlohmann::json::parse(read(file()))["at_pause"]["value"], 12);
  engine->pause(false);
  engine->quit();
  EXPECT_EQ(nlohmann::json::parse(read(file()))["at_quit"]["value"], 11);
  EXPECT_EQ(store().write_count(), 2u);
}

TEST_F(SaveWrites, LeftoverTemporaryFileDoesNotHideTheLastGoodFile) {
  SaveGame::save("coins", 10);
  reopen();
  // A write that stopped before its rename.
  plant(dir / "save.json.tmp", R"({"coins": {"type": "int", "val)");
  EXPECT_EQ(SaveGame::load("coins", 0), 10);
  EXPECT_TRUE(warnings().empty());

  SaveGame::save("coins", 11);
  frames(1);
  EXPECT_EQ(listing(), std::vector<std::string>{"save.json"});
  reopen();
  EXPECT_EQ(SaveGame::load("coins", 0), 11);
}

TEST_F(SaveWrites, TemporaryFileWithoutASaveFileIsNotRead) {
  plant(dir / "save.json.tmp", R"({"coins": {"type": "int", "value": 99}})");
  EXPECT_EQ(SaveGame::load("coins", 0), 0);
  EXPECT_TRUE(warnings().empty());
}

TEST_F(SaveWrites, AnUnwritableFolderWarnsOnceAndKeepsTheValues) {
  plant(dir / "blocker", "a file where the folder should be");
  SaveGame::set_folder(dir / "blocker" / "saves");
  SaveGame::save("coins", 3);
  frames(5);
  EXPECT_EQ(warnings().size(), 1u);
  EXPECT_EQ(SaveGame::load("coins", 0), 3);
  EXPECT_TRUE(store().pending());

  // Once the folder can be made, the pending change goes out.
  fs::remove(dir / "blocker");
  frames(1);
  EXPECT_FALSE(store().pending());
  EXPECT_EQ(nlohmann::json::parse(read(dir / "blocker" / "saves" / "save.json"))["coins"]["value"],
            3);
}

TEST_F(SaveWrites, AFolderIsCreatedOnFirstWrite) {
  SaveGame::set_folder(dir / "nested" / "deeper");
  SaveGame::save("coins", 1);
  frames(1);
  EXPECT_TRUE(fs::exists(dir / "nested" / "deeper" / "save.json"));
}

}  // namespace
}  // namespace save_test
