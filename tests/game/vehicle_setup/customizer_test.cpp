/*
 * Follows a loadout through TORV_Customizer: defaults on a new car, JSON text in the key-value
 * store, loading, application by the part managers, storing after a change, and reset. The tests
 * place text under LoadoutKey() or read it back through Stored(), and look at the engine, wheels
 * and spoilers to see that the loadout took effect. The fixture does not step a frame itself, so
 * each test decides what happens before the first one. The remaining tests cover the key each car
 * gets, applying on enabling, and showing or hiding the optional parts.
 */
#include "game/vehicle_setup/customization/customizer.hpp"

#include <gtest/gtest.h>

#include "engine/storage/json_record.hpp"
#include "tests/game/vehicle_setup/customization_fixture.hpp"

namespace vex {
namespace {

using testing::CustomizationTest;
using Data = TORV_CustomizationData;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class Customizer : public CustomizationTest {};

// Every field of a loadout set away from its default, the carried handling fields included.
TORV_CustomizationLoadout FullLoadout() {
  // A new loadout already comes with a customization record, which is filled through the pointer
  // further down.
  TORV_CustomizationLoadout loadout;
  loadout.paint = {0.2f, 0.4f, 0.6f, 1.f};
  loadout.spoiler = 1;
  // Zero is a real choice here and differs from the default, since an index of -1 stands for none
  // chosen.
  loadout.siren = 0;
  loadout.wheel = 2;
  // Levels start from 0, unlike the indices, so each one is given a value above it.
  loadout.engineLevel = 3;
  loadout.handlingLevel = 1;
  loadout.brakeLevel = 2;
  loadout.speedLevel = 4;
  loadout.nosLevel = 1;
  loadout.decalIndexFront = 0;
  loadout.decalIndexBack = 1;
  loadout.decalIndexLeft = 2;
  loadout.decalIndexRight = 1;
  loadout.neonIndex = 2;
  *loadout.customizationData = Data{.initialized = true,
                                    .suspensionDistanceFront = 0.15f,
                                    .suspensionDistanceRear = 0.25f,
                                    .suspensionSpringForceFront = 40000.f,
                                    .suspensionSpringForceRear = 50000.f,
                                    .suspensionDamperFront = 3000.f,
                                    .suspensionDamperRear = 4000.f,
                                    .suspensionTargetFront = 0.3f,
                                    .suspensionTargetRear = 0.7f,
                                    .cambersFront = -2.f,
                                    .cambersRear = -1.f,
                                    .gearShiftingThreshold = 0.7f,
                                    .clutchThreshold = 0.2f,
                                    .counterSteering = false,
                                    .steeringLimiter = false,
                                    .ABS = true,
                                    .ESP = true,
                                    .TCS = true,
                                    .SH = true,
                                    .NOS = true,
                                    .revLimiter = true,
                                    .automaticTransmission = true,
                                    .headlightColor = {1.f, 0.f, 0.f, 1.f},
                                    .wheelSmokeColor = {0.f, 1.f, 0.f, 0.35f}};
  return loadout;
}

// Compares the JSON text, so a difference in any written field fails and both texts appear in the
// message.
void ExpectSameLoadout(const TORV_CustomizationLoadout& a, const TORV_CustomizationLoadout& b) {
  EXPECT_EQ(JsonRecord::Write(a), JsonRecord::Write(b));
}

TEST_F(Customizer, ANewVehicleStartsFromTheDefaultLoadoutAndLeavesItsPartsAsTheyCame) {
  Step(2);
  const TORV_CustomizationLoadout& loadout = customizer_->GetLoadout();
  EXPECT_FALSE(TORV_CustomizationLoadout::IsChosenPaint(loadout.paint));
  for (int index : {loadout.spoiler, loadout.siren, loadout.wheel, loadout.decalIndexFront,
                    loadout.decalIndexBack, loadout.decalIndexLeft, loadout.decalIndexRight,
                    loadout.neonIndex}) {
    // -1 means that no part was chosen, so the car keeps what it came with.
    EXPECT_EQ(index, -1);
  }
  for (int level : {loadout.engineLevel, loadout.handlingLevel, loadout.brakeLevel,
                    loadout.speedLevel, loadout.nosLevel}) {
    EXPECT_EQ(level, 0);
  }
  // After the first frame the record holds the car's own suspension, untouched.
  ASSERT_TRUE(loadout.customizationData->initialized);
  EXPECT_FLOAT_EQ(loadout.customizationData->suspensionSpringForceFront, 45000.f);
  // Level 0 of each upgrade leaves the car's own figures as they are.
  EXPECT_FLOAT_EQ(car_->Engine()->maximumTorqueAsNM, 300.f);
  EXPECT_FLOAT_EQ(car_->Differential()->finalDriveRatio, 3.73f);
}

TEST_F(Customizer, AStoredLoadoutReadsBackWithEveryFieldAndIsAppliedBeforeTheFirstFrame) {
  const TORV_CustomizationLoadout full = FullLoadout();
  // Stored under the first car's key; the respawned car must arrive at the same key to find it.
  Store().SetString(customizer_->LoadoutKey(), JsonRecord::Write(full));
  Respawn();
  customizer_ = TORV_Customizer::Of(car_);
  // No Step has been taken since the respawn: the stored loadout must be in place when this
  // returns, so that the first frame applies it and not the defaults.
  TORV_DemoCustomization::KeepLoadout(*customizer_);
  ExpectSameLoadout(customizer_->GetLoadout(), full);

  Step(2);
  // Engine level 3 raises the torque by 12 percent, from 300 to 336.
  EXPECT_FLOAT_EQ(car_->Engine()->maximumTorqueAsNM, 300.f * 1.12f);
  EXPECT_TRUE(customizer_->GetSpoilerManager()->spoilers[1]->GetGameObject().IsActiveSelf());
  // The stored record arrives already marked initialized, and its -2 goes onto the wheel instead
  // of the car's own camber of 0.
  EXPECT_FLOAT_EQ(car_->FrontAxle()->leftWheelCollider->camber, -2.f);
  // Applying stores it again, unchanged.
  ASSERT_TRUE(Stored());
  ExpectSameLoadout(*Stored(), full);
}

TEST_F(Customizer, AnUnreadableStoredLoadoutIsLoggedAndKeptWhileTheCarStartsFromDefaults) {
  std::vector<std::string>& errors = Capture(LogLevel::Error);
  // Three ways to be unreadable: text cut off in the middle, valid JSON that is null, and valid
  // JSON that is an array instead of an object.
  for (const char* unreadable : {"{\"paint\": {\"r\": 1", "null", "[1, 2]"}) {
    Store().SetString(customizer_->LoadoutKey(), unreadable);
    // Capture hands back one growing list, so it is emptied to count the errors of this round
    // alone.
    errors.clear();
    customizer_->LoadLoadout();
    ASSERT_EQ(errors.size(), 1u) << unreadable;
    // The message names the key under which the text was kept, so that it can be found again.
    EXPECT_NE(errors[0].find(customizer_->UnreadableLoadoutKey()), std::string::npos);
    EXPECT_EQ(Store().GetString(customizer_->UnreadableLoadoutKey()), unreadable);
    // The next change writes a readable loadout; the unreadable one stays where it was kept.
    customizer_->GetUpgradeManager()->UpgradeEngine();
    ASSERT_TRUE(Stored());
    EXPECT_EQ(Stored()->engineLevel, 1);
    EXPECT_EQ(Store().GetString(customizer_->UnreadableLoadoutKey()), unreadable);
    // Takes the upgrade back, so that the next round does not begin with an upgraded engine.
    customizer_->GetUpgradeManager()->Restore();
  }
}

TEST_F(Customizer, TwoCarsKeepTheirOwnLoadoutsAndTwoCarsOfOneNameAreWarnedAbout) {
  std::vector<std::string>& warnings = Capture(LogLevel::Warning);
  TORV_CarController* red = PlaceCar("Red Car", 10.f);
  TORV_CarController* blue = PlaceCar("Blue Car", 20.f);
  // Different names give different keys, so placing both cars is silent.
  EXPECT_TRUE(warnings.empty());
  // Only the fixture's own car has saving switched on so far.
  for (TORV_CarController* each : {red, blue}) TORV_Customizer::Of(each)->saveOnChange = true;
  TORV_Customizer::Of(red)->GetUpgradeManager()->UpgradeEngine();
  TORV_Customizer::Of(blue)->GetSpoilerManager()->Upgrade(0);
  // An assertion, because with equal keys the checks below would read one loadout twice.
  ASSERT_NE(TORV_Customizer::Of(red)->LoadoutKey(), TORV_Customizer::Of(blue)->LoadoutKey());
  // Each car shows its own change and not the other's: red has the engine level and no spoiler,
  // blue the reverse.
  EXPECT_EQ(Stored(*TORV_Customizer::Of(red))->engineLevel, 1);
  EXPECT_EQ(Stored(*TORV_Customizer::Of(red))->spoiler, -1);
  EXPECT_EQ(Stored(*TORV_Customizer::Of(blue))->engineLevel, 0);
  EXPECT_EQ(Stored(*TORV_Customizer::Of(blue))->spoiler, 0);

  // PlaceCar names the car before it wakes, so the clash of keys is already noticed while it is
  // being placed.
  PlaceCar("Red Car", 30.f);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find(TORV_Customizer::Of(red)->LoadoutKey()), std::string::npos);
}

TEST_F(Customizer, AppliedWhenEnabledTheLoadoutIsPutOnAgainAtEveryEnabling) {
  customizer_->initializeMethod = TORV_Customizer::InitializeMethod::WhenEnabled;
  // Written straight into the loadout, past the spoiler manager, so the spoiler can only appear
  // when the loadout is applied.
  customizer_->GetLoadout().spoiler = 0;
  // The customizer is already enabled, so it has to go off and on again for the new method to take
  // effect.
  customizer_->SetEnabled(false);
  customizer_->SetEnabled(true);
  GameObject& lip = customizer_->GetSpoilerManager()->spoilers[0]->GetGameObject();
  EXPECT_TRUE(lip.IsActiveSelf());
  // Hidden without telling the customizer; if it shows again, the second enabling put it there.
  lip.SetActive(false);
  customizer_->SetEnabled(false);
  customizer_->SetEnabled(true);
  EXPECT_TRUE(lip.IsActiveSelf());
}

TEST_F(Customizer, ResetLoadoutStoresTheDefaultWithTheCarsOwnSuspensionOrNothingAtAll) {
  Step(2);
  TORV_CustomizationDataManager* data = customizer_->GetCustomizationDataManager();
  data->SetSuspensionSpringFront(70000.f);
  customizer_->GetUpgradeManager()->UpgradeEngine();
  customizer_->GetSpoilerManager()->Upgrade(1);
  customizer_->ResetLoadout();
  ASSERT_TRUE(Stored());
  EXPECT_EQ(Stored()->engineLevel, 0);
  EXPECT_EQ(Stored()->spoiler, -1);
  // The value is 45000 and not 70000: the handling manager restored the car's own springs and
  // wrote them into the new loadout.
  EXPECT_FLOAT_EQ(Stored()->customizationData->suspensionSpringForceFront, 45000.f);
  EXPECT_FLOAT_EQ(car_->Engine()->maximumTorqueAsNM, 300.f);

  // Without a handling manager nothing restores into the new loadout: nothing is stored.
  Object::DestroyImmediate(&data->GetGameObject());
  customizer_->customizationDataManager = nullptr;
  customizer_->ResetLoadout();
  // The reset above had left a stored loadout, so this also shows that the old entry is deleted.
  EXPECT_FALSE(Store().HasKey(customizer_->LoadoutKey()));
}

TEST_F(Customizer, HideAllAndShowAllReachEveryOptionalPart) {
  customizer_->ShowAll();
  const auto shownCount = [this] {
    int shown = 0;
    for (const auto& spoiler : customizer_->GetSpoilerManager()->spoilers) {
      // A bool adds 0 or 1, so the sum is the number of visible parts.
      shown += spoiler->GetGameObject().IsActiveSelf();
    }
    for (const auto& siren : customizer_->GetSirenManager()->sirens) {
      shown += siren->GetGameObject().IsActiveSelf();
    }
    TORV_DecalManager* decals = customizer_->GetDecalManager();
    // Walks over the addresses of the four slots, which lets one loop read them in place.
    for (const auto* slot :
         {&decals->decalFront, &decals->decalBack, &decals->decalLeft, &decals->decalRight}) {
      shown += (*slot)->GetGameObject().IsActiveSelf();
    }
    return shown + customizer_->GetNeonManager()->GetNeon()->GetGameObject().IsActiveSelf();
  };
  // Two spoilers, one siren, four decal slots and one neon make 8.
  EXPECT_EQ(shownCount(), 2 + 1 + 4 + 1);
  customizer_->HideAll();
  EXPECT_EQ(shownCount(), 0);
}

}  // namespace
}  // namespace vex
