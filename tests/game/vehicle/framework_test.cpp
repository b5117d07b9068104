#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/life_cycle.hpp"
#include "engine/core/object.hpp"
#include "game/vehicle/ai/ai.hpp"
#include "game/vehicle/camera/vehicle_camera_points.hpp"
#include "game/vehicle/powertrain/other_addons.hpp"
#include "game/vehicle/recorder/recorder.hpp"
#include "game/vehicle_setup/scene/events.hpp"
#include "tests/game/vehicle/vehicle_fixture.hpp"

namespace vex {
namespace {

using testing::ScriptedCar;
using testing::VehicleTest;

class Framework : public VehicleTest {
 protected:
  Framework() { Settings().overrideBehavior = false; }
};

TEST_F(Framework, ComponentsRegisterIntoTheirSlotsWhereverTheyAre) {
  ScriptedCar rig = ScriptedCar::Build({.powertrain = false});
  // Two levels below the root: the lookup misses it, its own registration does not.
  GameObject* holder = GameObject::Create("Holder", &rig.car->GetTransform());
  auto* engine = ScriptedCar::Child<TORV_Engine>(*holder, "Engine");
  EXPECT_EQ(rig.car->Engine(), engine);
  engine->SetEnabled(false);
  engine->SetEnabled(true);
  EXPECT_EQ(rig.car->Engine(), engine);
  EXPECT_EQ(rig.car->Axles()->AxleList().size(), 2u);
}

// A customization manager: a vehicle component that also takes the root's customization call.
class NoteTaker : public TORV_Component, public TORV_ICustomizationComponent {
 public:
  void InitializeCustomization(TORV_CarController* controller) override {
    notes.push_back(controller ? "customization" : "none");
  }
  static std::vector<std::string> notes;

 protected:
  bool RegisterInto(TORV_MainComponent& /*car*/) override {
    if (notes.empty()) notes.push_back("vehicle");
    return true;
  }
};
std::vector<std::string> NoteTaker::notes;

TEST_F(Framework, ACustomizationManagerIsInitialisedAfterTheVehicleComponents) {
  ScriptedCar rig;
  {
    LifeCycle::ConstructionScope building;
    rig = ScriptedCar::Build({.powertrain = false});
    ScriptedCar::Child<NoteTaker>(rig.car->GetGameObject(), "Paint");
  }
  // Registered as a vehicle component first, then initialised as a customization one, once.
  ASSERT_EQ(rig.car->allCustomizationComponents.size(), 1u);
  EXPECT_EQ(NoteTaker::notes, (std::vector<std::string>{"vehicle", "customization"}));

  // The demo car as placed in the scenes: its eight managers take the customization call.
  TORV_CarController& placed = *Instantiate(TORV_DemoCarPrefab::kName, Vector3{5, 0.6f, 0})
                                    ->GetComponent<TORV_CarController>();
  EXPECT_EQ(placed.allCustomizationComponents.size(), 8u);
  for (const Ref<TORV_ICustomizationComponent>& manager : placed.allCustomizationComponents) {
    EXPECT_EQ(dynamic_cast<TORV_Component&>(*manager.Get()).CarController(), &placed);
  }
}

TEST_F(Framework, TheDriverAndViewAddOnsTakeTheirSlotsOnlyInAnAddOnsContainer) {
  ScriptedCar rig = ScriptedCar::Build({.powertrain = false});
  GameObject& root = rig.car->GetGameObject();
  auto* stray = ScriptedCar::Child<TORV_Recorder>(root, "Recorder");
  EXPECT_FALSE(stray->IsEnabled());
  Object::DestroyImmediate(&stray->GetGameObject());

  auto* addons = ScriptedCar::Child<TORV_OtherAddons>(root, "Other Addons");
  GameObject& inside = addons->GetGameObject();
  auto* recorder = ScriptedCar::Child<TORV_Recorder>(inside, "Recorder");
  auto* driver = ScriptedCar::Child<TORV_AI>(inside, "AI");
  auto* points = ScriptedCar::Child<TORV_VehicleCameraPoints>(inside, "Camera Points");
  EXPECT_EQ(addons->recorder.Get(), recorder);
  EXPECT_EQ(addons->aiDriver.Get(), driver);
  EXPECT_EQ(addons->cameraPoints.Get(), points);
  EXPECT_TRUE(recorder->IsEnabled() && driver->IsEnabled() && points->IsEnabled());
  // The AI takes the car out of the player's hands while it is enabled.
  EXPECT_TRUE(rig.car->externalControl);
  EXPECT_TRUE(rig.input->overrideExternalInputs);
  driver->SetEnabled(false);
  EXPECT_FALSE(rig.car->externalControl);
  EXPECT_FALSE(rig.input->overrideExternalInputs);
}

TEST_F(Framework, AComponentOutsideAnyVehicleOrAnAxleWithoutContainerIsDisabled) {
  std::vector<std::string>& errors = Capture(LogLevel::Error);
  auto* stray = GameObject::Create("Stray")->AddComponent<TORV_Engine>();
  EXPECT_FALSE(stray->IsEnabled());
  EXPECT_EQ(errors.size(), 1u);

  ScriptedCar rig = ScriptedCar::Build({.powertrain = false});
  Object::DestroyImmediate(&rig.car->Axles()->GetGameObject());
  auto* axle = ScriptedCar::Child<TORV_Axle>(rig.car->GetGameObject(), "Loose Axle");
  EXPECT_FALSE(axle->IsEnabled());
  EXPECT_EQ(errors.size(), 1u);  // without a log
}

TEST_F(Framework, FrontAndRearAxleComeFromTheWheelsPlaces) {
  ScriptedCar rig = ScriptedCar::Build({.powertrain = false});
  EXPECT_EQ(rig.car->FrontAxle(), rig.front);
  EXPECT_EQ(rig.car->RearAxle(), rig.rear);

  // An axle with only its right wheel is placed by that wheel.
  Object::DestroyImmediate(&rig.wheels[0]->GetGameObject());
  EXPECT_EQ(rig.car->FrontAxle(), rig.front);

  // Equal places: the later axle is both front and rear.
  rig.wheels[3]->GetTransform().SetLocalPosition({0.8f, 0.f, 1.35f});
  rig.wheels[2]->GetTransform().SetLocalPosition({-0.8f, 0.f, 1.35f});
  EXPECT_EQ(rig.car->FrontAxle(), rig.rear);
  EXPECT_EQ(rig.car->RearAxle(), rig.rear);

  // One axle left: none, and the last answer is kept.
  rig.car->Axles()->AxleList().pop_back();
  EXPECT_EQ(rig.car->FrontAxle(), nullptr);
  EXPECT_EQ(rig.car->frontAxle.Get(), rig.rear);
}

TEST_F(Framework, RoleListsAreRefilledInPlace) {
  ScriptedCar rig = ScriptedCar::Build({.powertrain = false});
  const TORV_AxleList& powered = rig.car->PoweredAxles();
  EXPECT_TRUE(powered.empty());
  rig.rear->isPower = true;
  rig.car->PoweredAxles();
  ASSERT_EQ(powered.size(), 1u);
  EXPECT_EQ(powered.front().Get(), rig.rear);
  rig.front->isPower = true;
  rig.car->PoweredAxles();
  EXPECT_EQ(powered.size(), 2u);
  rig.rear->isPower = false;
  rig.car->PoweredAxles();
  ASSERT_EQ(powered.size(), 1u);
  EXPECT_EQ(powered.front().Get(), rig.front);
  // Without axles in the container the list keeps what it had.
  rig.car->Axles()->axleList.clear();
  Object::DestroyImmediate(&rig.front->GetGameObject());
  Object::DestroyImmediate(&rig.rear->GetGameObject());
  EXPECT_EQ(rig.car->PoweredAxles().size(), 1u);
}

TEST_F(Framework, AppliedPedalsAverageOverTheAxlesHavingEachRole) {
  // The front axle steers and brakes, the rear brakes and handbrakes. The rear is cut loose from
  // the controller so that it keeps its own pedals instead of the driver's.
  ScriptedCar rig = ScriptedCar::Build({.powertrain = false});
  auto record = std::make_shared<TORV_Inputs>(0.f, 0.8f, 0.5f, 1.f, 0.f, 0.f, 0.f, 0.f);
  rig.input->OverrideInputs(record);
  rig.input->steeringLimiter = false;
  Step(3);  // the driver's pedals reach the axles, and through them the controller
  rig.rear->carController = nullptr;
  rig.rear->brake = 0.2f;
  rig.rear->steer = 0.9f;
  rig.rear->handbrake = 0.4f;
  Step();
  ASSERT_EQ(rig.front->brake, 0.8f);
  EXPECT_FLOAT_EQ(rig.car->appliedBrake, (0.8f + 0.2f) / 2.f);
  EXPECT_EQ(rig.car->appliedSteer, rig.front->steer);
  EXPECT_EQ(rig.car->appliedHandbrake, 0.4f);
  // An axle that takes a role on counts from the next read.
  rig.rear->isSteer = true;
  Step();
  EXPECT_FLOAT_EQ(rig.car->appliedSteer, (rig.front->steer + 0.9f) / 2.f);
  // One that gives its brakes up no longer counts, whatever its pedal holds.
  rig.rear->isBrake = false;
  Step();
  EXPECT_EQ(rig.car->appliedBrake, 0.8f);
}

TEST_F(Framework, LosingControlZeroesEveryDriverCommandOnTheNextFrame) {
  ScriptedCar rig = ScriptedCar::Build({.powertrain = false});
  auto record = std::make_shared<TORV_Inputs>(0.f, 0.8f, 0.5f, 1.f, 0.f, 0.f, 0.f, 0.f);
  rig.input->OverrideInputs(record);
  rig.input->steeringLimiter = false;
  Step(2);
  EXPECT_EQ(rig.car->driverBrake, 0.8f);
  EXPECT_EQ(rig.car->driverHandbrake, 1.f);
  rig.car->SetCanControl(false);
  Step();
  EXPECT_EQ(rig.car->driverBrake, 0.f);
  EXPECT_EQ(rig.car->driverHandbrake, 0.f);
  EXPECT_EQ(rig.car->driverSteer, 0.f);
}

TEST_F(Framework, WheelSpeedsAverageOverTwoWheelsPerPoweredAxle) {
  ScriptedCar rig = ScriptedCar::Build({.powertrain = false});
  rig.front->isPower = rig.rear->isPower = true;
  for (ScriptedWheel* wheel : rig.physics) wheel->rpm = 100.f;
  rig.physics[1]->SetEnabled(false);
  rig.physics[3]->SetEnabled(false);
  Step();
  // Two enabled wheels of 100 rpm and 0.35 m over four places.
  EXPECT_NEAR(rig.car->wheelSpeed, 50.f * 0.175f * 2.f * 3.14159265f * 60.f / 1000.f, 1e-3f);
  // No gearbox: no gear engaged, so the wheels impose nothing on the engine.
  EXPECT_EQ(rig.car->gearInput, 0.f);
  EXPECT_EQ(rig.car->wheelDrivenEngineRPM, 0.f);
}

TEST_F(Framework, ControllerAnnouncesItselfAndAppliesTheSelectedPresetOneStepLater) {
  Settings().overrideBehavior = true;
  Settings().behaviorSelectedIndex = 1;  // drift
  int spawned = 0;
  auto counting = TORV_Events::onTORVSpawned.Subscribe([&](TORV_CarController*) { ++spawned; });
  ScriptedCar rig = ScriptedCar::Build({.powertrain = true, .stability = true});
  EXPECT_EQ(spawned, 1);
  EXPECT_FALSE(rig.wheels[0]->driftMode);
  Step();
  EXPECT_TRUE(rig.wheels[0]->driftMode);
  EXPECT_FALSE(rig.stability->ESP);
  EXPECT_EQ(rig.differential->differentialType, DifferentialType::Limited);
  EXPECT_EQ(rig.front->antirollForce, 1000.f);  // raised to the preset's minimum
  // Front wheels take the front curve, with no grip until the ground sets it.
  EXPECT_EQ(rig.wheels[0]->defaultSidewaysFrictionCurve.extremumValue, 1.f);
  EXPECT_EQ(rig.wheels[2]->defaultSidewaysFrictionCurve.extremumValue, 1.05f);
  EXPECT_NEAR(rig.input->steeringCurve.Evaluate(0.f), 1.f, 1e-4f);  // taken as a factor
}

}  // namespace
}  // namespace vex
