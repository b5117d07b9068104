#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/game_content.hpp"
#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/core/log.hpp"
#include "engine/render/screen.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/core/wheel_collider.hpp"
#include "game/vehicle_setup/demo/demo_car_prefab.hpp"
#include "game/vehicle_setup/scene/scene_manager.hpp"
#include "tests/support/temp_dir.hpp"

namespace vex::testing {

// The vehicle package's demo scenes headless on the simulated clock, with the game's scenes
// registered, the store in a temporary folder and the log kept for reading.
class VehicleDemoTest : public ::testing::Test {
 protected:
  VehicleDemoTest() {
    KeyValueStore::Instance().Open(dir_.Path() / "prefs.sqlite3");
    Application::SetHeadless(true);
    Screen::SetResolution(1920, 1080);
    RegisterGameContent();
    sink_ = Log::AddSink([this](LogLevel, std::string_view line) { lines_.emplace_back(line); });
  }
  ~VehicleDemoTest() override { Log::RemoveSink(sink_); }

  void Run(float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60.f); ++frame) runtime_.Step();
  }
  static TORV_CarController* Player() { return TORV_SceneManager::Instance().currentVehicle.Get(); }
  bool Logged(std::string_view text) const {
    for (const std::string& line : lines_) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

  TempDir dir_;
  Runtime runtime_{Runtime::Settings{.simulatedClock = true, .frameTime = 1.f / 60.f}};
  int sink_ = 0;
  std::vector<std::string> lines_;
};

// A template of the demo car with one front wheel, as a three-wheeler is built.
inline constexpr std::string_view kThreeWheeler = "Three-Wheeler";
inline void RegisterThreeWheeler() {
  Prefabs::Register(std::string(kThreeWheeler), [](GameObject& root) {
    TORV_DemoCarPrefab::BuildCore(root);
    for (TORV_WheelCollider* wheel : root.GetComponentsInChildren<TORV_WheelCollider>(true)) {
      if (wheel->GetGameObject().GetName() == "Wheel FR") {
        Object::DestroyImmediate(&wheel->GetGameObject());
      }
    }
  });
}

}  // namespace vex::testing
