#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/camera.hpp"
#include "game/vehicle/addons/fuel_tank.hpp"
#include "game/vehicle/addons/limiter.hpp"
#include "game/vehicle/addons/lod.hpp"
#include "game/vehicle/addons/nos.hpp"
#include "game/vehicle/lights/lights.hpp"
#include "game/vehicle/powertrain/aero_dynamics.hpp"
#include "tests/game/vehicle/damage_fixture.hpp"

namespace vex::testing {
namespace {

class AddonsTest : public EquippedCarTest {
 protected:
  TORV_OtherAddons& Addons() { return *car_->OtherAddons(); }
};

TEST_F(AddonsTest, EveryAddOnTakesItsSlot) {
  EXPECT_NE(Addons().GetNos(), nullptr);
  EXPECT_NE(Addons().GetLimiter(), nullptr);
  EXPECT_NE(Addons().GetFuelTank(), nullptr);
  EXPECT_NE(Addons().GetTrailerAttacher(), nullptr);
  ASSERT_NE(Addons().GetExhausts(), nullptr);
  EXPECT_FALSE(Addons().GetExhausts()->GetAllExhausts().empty());
  EXPECT_NE(car_->LOD(), nullptr);
  EXPECT_FALSE(car_->Lights()->allLights.empty());
}

// A car without an add-on answers none, and finds one placed on its container later, even where
// the add-on did not take its slot itself.
TEST_F(AddonsTest, AnAddOnPlacedAfterAMissedSearchIsFound) {
  Object::DestroyImmediate(&Addons().GetNos()->GetGameObject());
  EXPECT_EQ(Addons().GetNos(), nullptr);
  EXPECT_EQ(Addons().GetNos(), nullptr);
  GameObject* placed = GameObject::Create("Spare Nitro", &Addons().GetTransform());
  auto* nitro = placed->AddComponent<TORV_Nos>();
  Addons().nitro = Ref<TORV_Nos>();
  EXPECT_EQ(Addons().GetNos(), nitro);
}

// Held from a full tank the nitro fires until 0.1 s is left; 2 s after the last use it refills at
// one second per second. It needs half throttle.
TEST_F(AddonsTest, NitroEmptiesAndRegenerates) {
  TORV_Nos& nitro = *Addons().GetNos();
  record_->throttleInput = 0.4f;
  record_->nosInput = 1.f;
  Drive(0.5f);
  EXPECT_FALSE(nitro.nosInUse);
  EXPECT_EQ(car_->nosActive, 0.f);
  record_->throttleInput = 1.f;
  float firing = 0.f;
  for (int frame = 0; frame < 200 && (firing == 0.f || nitro.nosInUse); ++frame) {
    Drive(0.02f);
    if (nitro.nosInUse) firing += 0.02f;
  }
  EXPECT_NEAR(firing, 2.9f, 0.05f);
  EXPECT_LE(nitro.nosTimer, TORV_Nos::kMinimumLeft + 1e-4f);
  // Held on, it stays empty; refilling starts 2 s after the last firing frame.
  Drive(1.9f);
  EXPECT_FALSE(nitro.nosInUse);
  EXPECT_NEAR(nitro.nosTimer, 0.1f, 0.05f);
  record_->nosInput = 0.f;
  Drive(1.1f);
  EXPECT_NEAR(nitro.nosTimer, 1.1f, 0.06f);
  EXPECT_NEAR(nitro.nosAmount, 1.1f / 3.f, 0.02f);
}

// An entry of 30 km/h in first gear holds the car there, whatever order the limiter and the
// engine's own rev limiter run in; 999 never holds.
TEST_F(AddonsTest, TheLimiterHoldsItsPerGearSpeed) {
  TORV_Limiter& limiter = *Addons().GetLimiter();
  ASSERT_EQ(limiter.limitSpeedAtGear.size(), car_->Gearbox()->gearRatios.size());
  limiter.limitSpeedAtGear[0] = 30.f;
  car_->Gearbox()->transmissionType = TransmissionType::Manual;
  record_->throttleInput = 1.f;
  float top = 0.f;
  for (int second = 0; second < 8; ++second) {
    Drive(1.f);
    top = std::max(top, car_->speed);
  }
  EXPECT_EQ(car_->currentGear, 0);
  EXPECT_GT(top, 27.f);
  EXPECT_LT(top, 34.f);
  limiter.limitSpeedAtGear[0] = TORV_Limiter::kNoLimit;
  Drive(2.f);
  EXPECT_FALSE(limiter.limitingNow);
  EXPECT_GT(car_->speed, 36.f);
  limiter.SetEnabled(false);
  EXPECT_FALSE(car_->Engine()->externalFuelCut);
}

TEST_F(AddonsTest, FuelRunsOutAndTheEngineStops) {
  TORV_FuelTank& tank = *Addons().GetFuelTank();
  TORV_Engine& engine = *car_->Engine();
  engine.overrideEngineRPM = true;
  engine.SetEngineRPM(3000.f);
  const float before = tank.fuelTankFillAmount;
  Drive(1.f);
  EXPECT_NEAR(before - tank.fuelTankFillAmount, 0.03f, 0.002f);
  tank.fuelTankFillAmount = 0.01f;
  Drive(1.f);
  EXPECT_EQ(tank.fuelTankFillAmount, 0.f);
  EXPECT_EQ(tank.fuelTankFillAmountNormalized, 0.f);
  EXPECT_FALSE(engine.engineRunning);
  tank.Refuel(10.f);
  EXPECT_GT(tank.fuelTankFillAmount, 0.f);
}

// With the default factor the levels start at 63.9, 76.7 and 95.8 m from the camera.
TEST_F(AddonsTest, LevelOfDetailFollowsTheCameraDistance) {
  TORV_LOD& lod = *car_->LOD();
  EXPECT_NEAR(lod.GetLODFactor(), 1.2778f, 1e-3f);
  GameObject* view = GameObject::Create("Camera");
  TORV_SceneManager::Instance().mainCamera = view->AddComponent<Camera>();
  RunSeconds(1.1f);  // a scene manager that came late is found within a second
  struct Case {
    float distance;
    int level;
    bool partsOn;
    bool soundOn;
  };
  for (const Case& c :
       {Case{10.f, 0, true, true}, Case{70.f, 1, false, true}, Case{80.f, 2, false, false},
        Case{100.f, 3, false, false}, Case{20.f, 0, true, true}}) {
    SCOPED_TRACE(c.distance);
    view->GetTransform().SetPosition(car_->GetTransform().GetPosition() +
                                     Vector3{c.distance, 0.f, 0.f});
    Step(2);
    EXPECT_EQ(lod.currentLODLevel, c.level);
    EXPECT_EQ(damage_->IsEnabled(), c.partsOn);
    EXPECT_EQ(car_->Stability()->IsEnabled(), c.partsOn);
    EXPECT_EQ(car_->Lights()->IsEnabled(), c.partsOn);
    EXPECT_EQ(car_->AllWheelColliders()[0]->alignWheelModel, c.partsOn);
    EXPECT_EQ(car_->AllWheelColliders()[0]->drawSkidmarks, c.partsOn);
    EXPECT_EQ(car_->Particles()->IsEnabled(), c.partsOn);
    EXPECT_EQ(car_->VehicleAudio()->IsEnabled(), c.soundOn);
  }
}

}  // namespace
}  // namespace vex::testing
