// A fresh engine per test whose save folder is a new temporary folder, and helpers that read and
// plant files there and end the application as a restart does.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/save/save_game.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/save_folder.h"

namespace save_test {

namespace fs = std::filesystem;

class SaveTest : public test_support::EngineTest {
 protected:
  void SetUp() override {
    dir = folder.path();
    engine::SaveGame::take_final_write_failed();  // what an earlier test's engine left
  }
  // The engine writes what is pending when it ends: end it before its folder goes.
  void TearDown() override { engine.reset(); }

  // Ends the application (the quit writes the file) and starts a new one on the same folder.
  void reopen() {
    engine.reset();
    engine = std::make_unique<engine::Engine>();
  }

  engine::SaveStore& store() { return engine::SaveGame::store(); }
  // Plays n frames, then waits until the writer is done with what they handed over.
  void frames_written(int n) {
    frames(n);
    store().flush();
  }
  fs::path file() const { return dir / "save.json"; }

  static std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static void plant(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
  }
  // Every file in the folder, by name, sorted.
  std::vector<std::string> listing() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  // What each .corrupt copy in the folder holds, in the order of their names.
  std::vector<std::string> copies() const {
    std::vector<std::string> texts;
    for (const std::string& name : listing()) {
      if (name.ends_with(".corrupt")) texts.push_back(read(dir / name));
    }
    return texts;
  }
  // Ends the application and reports whether its last write failed, as the runner asks.
  bool end_fails_to_save() {
    engine.reset();
    return engine::SaveGame::take_final_write_failed();
  }

  test_support::SaveFolder folder;
  fs::path dir;
};

}  // namespace save_test
