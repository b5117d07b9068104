/*
 * Checks how the settings and the ground table are loaded, repaired and used to pick a behaviour
 * preset. Tests either register the demo assets, register resources with bad values, or register
 * nothing, and then ask for the shared instances. What a load or a refused call has to report is
 * counted through a log sink that keeps warnings only.
 */
#include "game/vehicle_setup/settings/settings.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "game/vehicle_setup/demo/demo_grounds.hpp"
#include "game/vehicle_setup/scene/events.hpp"
#include "game/vehicle_setup/scene/scene_manager.hpp"
#include "game/vehicle_setup/settings/ground_materials.hpp"
#include "game/vehicle_setup/settings/vehicle_texts.hpp"

namespace vex {
namespace {

// Shared by the tests of this file, so the fixture empties it before adding its sink; otherwise
// counts would carry over.
std::vector<std::string> warnings;

class PackageSettings : public ::testing::Test {
 protected:
  PackageSettings() {
    warnings.clear();
    sink_ = Log::AddSink([](LogLevel level, std::string_view message) {
      if (level == LogLevel::Warning) warnings.emplace_back(message);
    });
  }
  ~PackageSettings() override { Log::RemoveSink(sink_); }
  int sink_;
};

TEST_F(PackageSettings, SelectedPresetNeedsTheSwitchAndAnIndexInsideThePresets) {
  TORV_DemoGrounds::RegisterAssets();
  TORV_Settings& settings = *TORV_Settings::Instance();
  ASSERT_EQ(settings.behaviorTypes.size(), 2u);
  EXPECT_EQ(settings.SelectedBehavior(), &settings.behaviorTypes[0]);
  settings.overrideBehavior = false;
  EXPECT_EQ(settings.SelectedBehavior(), nullptr);
  settings.overrideBehavior = true;
  // The switch is on again, but two presets have only the indexes 0 and 1, so 5 selects nothing.
  settings.behaviorSelectedIndex = 5;
  EXPECT_EQ(settings.SelectedBehavior(), nullptr);
}

TEST_F(PackageSettings, ABehaviourOutsideThePresetsIsRefusedWithoutTellingTheVehicles) {
  TORV_DemoGrounds::RegisterAssets();
  int changes = 0;
  auto counting = TORV_Events::onBehaviorChanged.Subscribe([&] { ++changes; });
  // The two values just outside the range 0 to 1. Each refusal logs one warning, and neither the
  // stored index nor the event count may move.
  TORV_SceneManager::SetBehavior(2);
  TORV_SceneManager::SetBehavior(-1);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(TORV_Settings::Instance()->behaviorSelectedIndex, 0);
  EXPECT_EQ(warnings.size(), 2u);
  TORV_SceneManager::SetBehavior(1);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(TORV_Settings::Instance()->behaviorSelectedIndex, 1);
}

TEST_F(PackageSettings, MissingAssetsAnswerDefaultsWithOneLineAndAreLoadedOnceThere) {
  EXPECT_TRUE(TORV_Settings::Instance()->behaviorTypes.empty());
  EXPECT_EQ(TORV_GroundMaterials::Instance()->frictions.size(), 1u);
  // Asking again must not warn again: two missing assets make two warnings, however often the
  // defaults are handed out.
  TORV_Settings::Instance();
  TORV_GroundMaterials::Instance();
  EXPECT_EQ(warnings.size(), 2u);
  // The defaults are not final: once the assets are registered, the next request loads them.
  TORV_DemoGrounds::RegisterAssets();
  EXPECT_EQ(TORV_Settings::Instance()->behaviorTypes.size(), 2u);
}

TEST_F(PackageSettings, BadStoredValuesFallBackToDefaults) {
  // The resource names below are read through Texts, so the texts have to be registered first.
  RegisterVehicleTexts();
  Resources::Register<TORV_Settings>(Texts::Get(VehicleTexts::kSettingsResource), [] {
    auto settings = std::make_shared<TORV_Settings>(TORV_Settings::Create());
    // NaN compares false with every number, so a check that only looks for values below or above a
    // limit would let it through.
    settings->fixedTimeStep = std::nanf("");
    settings->maxFPS = 0;
    settings->behaviorTypes.resize(1);
    // With a single preset only index 0 is valid.
    settings->behaviorSelectedIndex = 3;
    return settings;
  });
  Resources::Register<TORV_GroundMaterials>(Texts::Get(VehicleTexts::kGroundMaterialsResource), [] {
    auto table = std::make_shared<TORV_GroundMaterials>();
    table->frictions.resize(2);
    // Two bad fields in one entry: each gets its own default, but the entry is reported once.
    table->frictions[1].sidewaysStiffness = -2.f;
    table->frictions[1].slip = INFINITY;
    return table;
  });
  const TORV_Settings& settings = *TORV_Settings::Instance();
  EXPECT_EQ(settings.fixedTimeStep, 0.02f);
  EXPECT_EQ(settings.maxFPS, 60);
  EXPECT_EQ(settings.behaviorSelectedIndex, 0);
  const TORV_GroundMaterials& grounds = *TORV_GroundMaterials::Instance();
  EXPECT_EQ(grounds.frictions[1].sidewaysStiffness, 1.f);
  EXPECT_EQ(grounds.frictions[1].slip, 0.25f);
  EXPECT_EQ(warnings.size(), 4u);  // three settings and one ground entry
  // A ground index outside the table reads the default ground.
  EXPECT_EQ(&grounds.Ground(7), &grounds.frictions[0]);
}

}  // namespace
}  // namespace vex
