// A fresh save folder under /tmp for one test, so no test reads another's save file or the
// repository's. The engine writes what is pending when it ends, so end the engine before this
// folder goes (declare it before the engine, or reset the engine in TearDown).
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/save/save_game.h"

namespace test_support {

class SaveFolder {
 public:
  SaveFolder() {
    std::string pattern = "/tmp/scrapyard-save-XXXXXX";
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed";
    path_ = pattern;
    engine::SaveGame::set_folder(path_);
  }
  ~SaveFolder() {
    engine::SaveGame::set_folder(".scrapyard");
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  SaveFolder(const SaveFolder&) = delete;
  SaveFolder& operator=(const SaveFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path file() const { return path_ / "save.json"; }

 private:
  std::filesystem::path path_;
};

}  // namespace test_support
