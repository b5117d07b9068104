/*
 * Raises the car's upgrades through the manager and compares three things: the tuned values on the
 * car's parts, the levels the manager reports and the loadout in the store. The expected values
 * are all worked out from the car's own values, never from the result of the step before. Where a
 * test has to show that a save did or did not happen, it deletes the loadout key first and then
 * looks for it again. Levels can also enter through an edited loadout, which the manager reads
 * when Initialize is called. The last test builds a second vehicle without parts to see how
 * upgrades behave with nothing to tune.
 */
#include <gtest/gtest.h>

#include "engine/physics/rigidbody.hpp"
#include "game/vehicle/addons/nos.hpp"
#include "game/vehicle_setup/customization/upgrade_manager.hpp"
#include "tests/game/vehicle_setup/customization_fixture.hpp"

namespace vex {
namespace {

using testing::CustomizationTest;

class Upgrades : public CustomizationTest {
 protected:
  // Before the first frame, so that these are the car's own values the upgrades start from: a
  // rear axle that brakes less than the front and a steering helper unlike the traction helper.
  Upgrades() {
    car_->RearAxle()->maxBrakeTorque = 2000.f;
    car_->Stability()->steerHelperStrength = 0.5f;
    Step();
    upgrades_ = customizer_->GetUpgradeManager();
  }
  TORV_Nos* Nitro() { return car_->OtherAddons()->GetNos(); }

  TORV_UpgradeManager* upgrades_ = nullptr;
};

TEST_F(Upgrades, EachLevelAddsItsShareOfTheTopFactorToEveryTunedValue) {
  EXPECT_FLOAT_EQ(car_->Engine()->maximumTorqueAsNM, 300.f);
  EXPECT_FLOAT_EQ(car_->RearAxle()->maxBrakeTorque, 2000.f);  // level 0 leaves the car alone
  EXPECT_FLOAT_EQ(car_->Stability()->steerHelperStrength, 0.5f);
  for (int level = 1; level <= 5; ++level) {
    upgrades_->UpgradeEngine();
    upgrades_->UpgradeBrake();
    upgrades_->UpgradeHandling();
    upgrades_->UpgradeSpeed();
    // Level 5 gives 1 + 0.04 * 5 = 1.2, so the torque ends at 360. An upgrade that multiplied the
    // already raised value would fail at level 2, where 1.04 * 1.04 = 1.0816 and not 1.08.
    const float raise = 1.f + 0.04f * static_cast<float>(level);
    SCOPED_TRACE(level);
    EXPECT_FLOAT_EQ(car_->Engine()->maximumTorqueAsNM, 300.f * raise);
    EXPECT_FLOAT_EQ(car_->FrontAxle()->maxBrakeTorque, 3500.f * raise);
    EXPECT_FLOAT_EQ(car_->RearAxle()->maxBrakeTorque, 2000.f * raise);
    EXPECT_FLOAT_EQ(car_->Stability()->tractionHelperStrength, 0.2f * raise);
    EXPECT_FLOAT_EQ(car_->Stability()->steerHelperStrength, 0.5f * raise);
    // This value falls as the level rises: at level 5 the factor is 1 - 0.08 = 0.92, about 3.43.
    EXPECT_FLOAT_EQ(car_->Differential()->finalDriveRatio,
                    3.73f * (1.f - 0.016f * static_cast<float>(level)));
    const TORV_CustomizationLoadout stored = *Stored();
    for (int storedLevel :
         {stored.engineLevel, stored.brakeLevel, stored.handlingLevel, stored.speedLevel}) {
      EXPECT_EQ(storedLevel, level);
    }
  }
  // At the top a further upgrade neither applies nor stores.
  car_->Engine()->maximumTorqueAsNM = 1.f;
  // With the torque set to 1 and the key gone, a sixth upgrade that applied or stored anything
  // would leave a trace in one of the two.
  Store().DeleteKey(customizer_->LoadoutKey());
  upgrades_->UpgradeEngine();
  EXPECT_EQ(upgrades_->EngineLevel(), 5);
  EXPECT_FLOAT_EQ(car_->Engine()->maximumTorqueAsNM, 1.f);
  EXPECT_FALSE(Store().HasKey(customizer_->LoadoutKey()));
}

TEST_F(Upgrades, RestoreGivesTheCarsOwnValuesBackExactly) {
  for (int i = 0; i < 3; ++i) {
    upgrades_->UpgradeEngine();
    upgrades_->UpgradeBrake();
    upgrades_->UpgradeHandling();
    upgrades_->UpgradeSpeed();
  }
  upgrades_->UpgradeNitro();
  upgrades_->Restore();
  // Compared with EXPECT_EQ and not EXPECT_FLOAT_EQ: after three levels (a factor of 1.12),
  // dividing the raise out again could leave a rounding error, so the values must come back to the
  // last bit.
  EXPECT_EQ(car_->Engine()->maximumTorqueAsNM, 300.f);
  EXPECT_EQ(car_->FrontAxle()->maxBrakeTorque, 3500.f);
  EXPECT_EQ(car_->RearAxle()->maxBrakeTorque, 2000.f);
  EXPECT_EQ(car_->Stability()->tractionHelperStrength, 0.2f);
  EXPECT_EQ(car_->Stability()->steerHelperStrength, 0.5f);
  EXPECT_EQ(car_->Differential()->finalDriveRatio, 3.73f);
  EXPECT_FALSE(Nitro()->IsEnabled());
  for (int level : {upgrades_->EngineLevel(), upgrades_->BrakeLevel(), upgrades_->HandlingLevel(),
                    upgrades_->SpeedLevel(), upgrades_->NitroLevel()}) {
    EXPECT_EQ(level, 0);
  }
}

TEST_F(Upgrades, StoredLevelsOutsideEachRangeAreIgnored) {
  TORV_CustomizationLoadout& loadout = customizer_->GetLoadout();
  for (int bad : {7, 6, -1, -5}) {
    loadout.engineLevel = loadout.brakeLevel = loadout.handlingLevel = loadout.speedLevel = bad;
    // The nitro has a single level, so its first value out of range is 2, while 6 is the first one
    // above the other upgrades' top of 5.
    loadout.nosLevel = bad == 6 ? 2 : bad;
    // Makes the manager take its levels from the loadout edited above.
    upgrades_->Initialize();
    SCOPED_TRACE(bad);
    for (int level : {upgrades_->EngineLevel(), upgrades_->BrakeLevel(), upgrades_->HandlingLevel(),
                      upgrades_->SpeedLevel(), upgrades_->NitroLevel()}) {
      EXPECT_EQ(level, 0);
    }
    EXPECT_FLOAT_EQ(car_->Engine()->maximumTorqueAsNM, 300.f);
  }
  // The other levels still hold -5 from the last round, so one valid level counts even beside
  // invalid ones: 300 * 1.2 = 360.
  loadout.engineLevel = 5;
  upgrades_->Initialize();
  EXPECT_FLOAT_EQ(car_->Engine()->maximumTorqueAsNM, 360.f);
}

TEST_F(Upgrades, TheNitroUpgradeSwitchesTheNitroOnAndStaysAtOne) {
  EXPECT_FALSE(Nitro()->IsEnabled());
  upgrades_->UpgradeNitro();
  EXPECT_TRUE(Nitro()->IsEnabled());
  EXPECT_EQ(Stored()->nosLevel, 1);
  // With the key gone, the level read below can only come from the second call. The engine at its
  // top level stores nothing; the nitro does.
  Store().DeleteKey(customizer_->LoadoutKey());
  upgrades_->UpgradeNitro();  // applied and stored again, still level 1
  EXPECT_EQ(upgrades_->NitroLevel(), 1);
  EXPECT_EQ(Stored()->nosLevel, 1);
}

TEST_F(Upgrades, SetBrakeLevelTakesLevelsUpToFourWithoutStoring) {
  Store().DeleteKey(customizer_->LoadoutKey());
  upgrades_->SetBrakeLevel(5);
  EXPECT_EQ(upgrades_->BrakeLevel(), 0);
  // A level can be set directly, without passing through 1 and 2: 1 + 0.04 * 3 = 1.12.
  upgrades_->SetBrakeLevel(3);
  EXPECT_EQ(upgrades_->BrakeLevel(), 3);
  EXPECT_FLOAT_EQ(car_->RearAxle()->maxBrakeTorque, 2000.f * 1.12f);
  EXPECT_FALSE(Store().HasKey(customizer_->LoadoutKey()));
}

TEST_F(Upgrades, TheSpeedUpgradesEfficiencySetsHowFarTheRatioFalls) {
  TORV_SpeedUpgrade* speed = upgrades_->GetSpeedUpgrade();
  for (int i = 0; i < 5; ++i) upgrades_->UpgradeSpeed();
  // At level 5 the share drops by 0.4 for each unit of efficiency above 1: 1.5 gives 1 - 0.4 * 0.5
  // = 0.8. Below 1 and above 2 the efficiency has no further effect, so 0.5 acts like 1 and 3 like
  // 2.
  const struct {
    float efficiency;
    float share;
  } kCases[] = {{1.f, 1.f}, {0.5f, 1.f}, {1.5f, 0.8f}, {2.f, 0.6f}, {3.f, 0.6f}};
  for (const auto& entry : kCases) {
    speed->efficiency = entry.efficiency;
    // Each call starts from the car's own ratio: the row for 3 follows the row for 2 and still
    // expects 0.6, not 0.36.
    speed->Apply();
    EXPECT_FLOAT_EQ(car_->Differential()->finalDriveRatio, 3.73f * entry.share) << entry.efficiency;
  }
}

TEST_F(Upgrades, AnUpgradeWhoseVehiclePartIsMissingLogsAndSwitchesItselfOff) {
  std::vector<std::string>& errors = Capture(LogLevel::Error);
  // A bare vehicle: no engine, axles, stability aids, differential or add-ons.
  GameObject* root =
      GameObject::Create("Bare Vehicle", Vector3{50.f, 5.f, 0.f}, Quaternion::Identity());
  root->AddComponent<Rigidbody>()->SetUseGravity(false);
  auto* bare = root->AddComponent<TORV_CarController>();
  auto* manager =
      GameObject::Create("Upgrades", &bare->GetTransform())->AddComponent<TORV_UpgradeManager>();
  manager->Initialize();
  // One child object per upgrade, under the manager's own object.
  EXPECT_EQ(manager->GetTransform().ChildCount(), 5u);
  const TORV_UpgradeComponent* upgrades[] = {
      manager->GetEngineUpgrade(), manager->GetBrakeUpgrade(), manager->GetHandlingUpgrade(),
      manager->GetSpeedUpgrade(), manager->GetNitroUpgrade()};
  for (const TORV_UpgradeComponent* upgrade : upgrades) EXPECT_FALSE(upgrade->IsEnabled());
  // One line per upgrade, and one saying the vehicle has no customizer to read levels from.
  EXPECT_EQ(errors.size(), 6u);
  for (const std::string& line : errors) EXPECT_NE(line.find("Bare Vehicle"), std::string::npos);

  // The demo car loses its engine: the upgrade notices in the next frame.
  errors.clear();
  // Destroyed at once, so the engine is already gone when the frame below runs.
  Object::DestroyImmediate(&car_->Engine()->GetGameObject());
  Step();
  EXPECT_FALSE(upgrades_->GetEngineUpgrade()->IsEnabled());
  // A single line also shows that the bare vehicle's upgrades, switched off above, stay silent in
  // this frame.
  EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
}  // namespace vex
