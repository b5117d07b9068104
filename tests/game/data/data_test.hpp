#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/static_state.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/content/game_parts.hpp"
#include "game/data/data_texts.hpp"
#include "tests/support/temp_dir.hpp"

namespace vex::testing {

// A player-data test: the game's texts, handlers and cars registered and a fresh key-value store
// file in a temporary folder. `Relaunch` plays a new start of the game on the same file.
class DataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGameParts();
    Application::SetPersistentDataPath(dir_.Path());
    KeyValueStore::Instance().Open(StoreFile());
    sinkId_ = Log::AddSink([this](LogLevel level, std::string_view line) {
      if (level != LogLevel::Info) warnings_.emplace_back(line);
    });
  }
  void TearDown() override {
    Log::RemoveSink(sinkId_);
    KeyValueStore::Instance().Close();
  }

  // Saves and closes the store, forgets every cache and instance, and opens the file again.
  void Relaunch() {
    StaticState::ResetAll();  // closes the store too
    KeyValueStore::Instance().Open(StoreFile());
  }

  std::filesystem::path StoreFile() const { return dir_.Path() / "prefs.sqlite3"; }

  int WarningsContaining(std::string_view part) const {
    int count = 0;
    for (const auto& line : warnings_) count += line.find(part) != std::string::npos ? 1 : 0;
    return count;
  }
  const std::vector<std::string>& Warnings() const { return warnings_; }

 private:
  TempDir dir_;
  int sinkId_ = 0;
  std::vector<std::string> warnings_;
};

}  // namespace vex::testing
