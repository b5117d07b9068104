#include "game/vehicle/lights/lights.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/life_cycle.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/primitive_meshes.hpp"
#include "engine/render/shapes.hpp"
#include "game/vehicle/lights/light.hpp"
#include "game/vehicle_setup/input/input_manager.hpp"
#include "tests/game/vehicle/vehicle_fixture.hpp"

namespace vex {
namespace {

using Type = TORV_Light::LightType;

class VehicleLights : public testing::DemoCarTest {
 protected:
  TORV_Lights& Switches() { return *car_->Lights(); }
  static TORV_Light& Lamp(const std::string& name) {
    for (TORV_Light* lamp : FindObjectsOfType<TORV_Light>()) {
      if (lamp->GetGameObject().GetName() == name) return *lamp;
    }
    ADD_FAILURE() << "no lamp " << name;
    return *FindObjectOfType<TORV_Light>();
  }
  static float Brightness(const std::string& name) { return Lamp(name).LightSource()->Intensity(); }
  // The glow of a lamp's lens, red channel.
  static float Glow(const std::string& name) {
    const TORV_Light& lamp = Lamp(name);
    return lamp.emissiveMaterial ? lamp.emissiveMaterial->GetColor("_EmissionColor").r : -1.f;
  }
  void Switch(bool low, bool high, bool left, bool right, bool hazard) {
    Switches().lowBeamHeadLightsOn = low;
    Switches().highBeamHeadLightsOn = high;
    Switches().indicatorsLeft = left;
    Switches().indicatorsRight = right;
    Switches().indicatorsAll = hazard;
  }
};

// At the demo frame time (20 ms) a lamp closes its whole gap in a frame, so each row's lamps
// stand at their targets a frame after their switches. The head lamps shine at 1.5, the others
// at 1.
TEST_F(VehicleLights, EachLampFollowsItsSwitchesAndTheCar) {
  struct Case {
    const char* what;
    bool low, high, needsLow, braking, left, right, hazard;
    float lowBeam, highBeam, brake, indicatorLeft, indicatorRight;
  } cases[] = {
      {"all off", false, false, false, false, false, false, false, 0.f, 0.f, 0.f, 0.f, 0.f},
      {"low beams: brake lamps glow as tail lamps", true, false, false, false, false, false, false,
       1.5f, 0.f, 0.3f, 0.f, 0.f},
      {"braking with low beams", true, false, false, true, false, false, false, 1.5f, 0.f, 1.f, 0.f,
       0.f},
      {"braking alone", false, false, false, true, false, false, false, 0.f, 0.f, 1.f, 0.f, 0.f},
      {"high beams", false, true, false, false, false, false, false, 0.f, 1.5f, 0.f, 0.f, 0.f},
      {"high beams that need the low beams", false, true, true, false, false, false, false, 0.f,
       0.f, 0.f, 0.f, 0.f},
      {"left indicator", false, false, false, false, true, false, false, 0.f, 0.f, 0.f, 1.f, 0.f},
      {"hazard and left", false, false, false, false, true, false, true, 0.f, 0.f, 0.f, 1.f, 1.f},
  };
  for (const Case& c : cases) {
    if (c.braking) {
      // Brakes, not the pedal a standing car backs away on.
      record_->throttleInput = 0.5f;
      Drive(1.f);
      record_->throttleInput = 0.f;
      record_->brakeInput = 1.f;
    }
    Switch(c.low, c.high, c.left, c.right, c.hazard);
    Switches().highBeamNeedsLowBeam = c.needsLow;
    // The pedal reaches the brake lamps through the input, the controller and the axles.
    Drive(0.1f);
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(Brightness("Headlight L"), c.lowBeam, 1e-4f);
    EXPECT_NEAR(Brightness("High Beam R"), c.highBeam, 1e-4f);
    EXPECT_NEAR(Brightness("Brakelight R"), c.brake, 1e-4f);
    EXPECT_NEAR(Brightness("Indicator FL"), c.indicatorLeft, 1e-4f);
    EXPECT_NEAR(Brightness("Indicator RR"), c.indicatorRight, 1e-4f);
    EXPECT_EQ(car_->lowBeamOn, c.low);
    EXPECT_EQ(car_->indicatorAllOn, c.hazard);
    Switch(false, false, false, false, false);
    record_->brakeInput = 0.f;
    Drive(0.04f);
  }
}

TEST_F(VehicleLights, IndicatorsBlinkOnceASecondStartingLit) {
  Switches().indicatorsAll = true;
  int litFrames = 0;
  bool litAtStart = false;
  for (int frame = 0; frame < 100; ++frame) {
    Step();
    if (frame == 0) litAtStart = Brightness("Indicator FR") > 0.f;
    if (Brightness("Indicator FR") > 0.5f) ++litFrames;
  }
  EXPECT_TRUE(litAtStart);
  EXPECT_NEAR(litFrames, 50, 2);
  Switches().indicatorsAll = false;
  Step();
  EXPECT_EQ(Switches().indicatorTimer, 0.f);
}

TEST_F(VehicleLights, ATailLampTakesOverFromTheBrakeLampsAndReversingLightsTheReverseLamps) {
  {
    LifeCycle::ConstructionScope building;
    GameObject* tail = GameObject::Create("Tail", &Switches().GetTransform());
    tail->AddComponent<Light>();
    tail->AddComponent<TORV_Light>()->lightType = Type::Taillight;
  }
  EXPECT_TRUE(Switches().hasTailLights);
  Switches().lowBeamHeadLightsOn = true;
  Step(2);
  EXPECT_EQ(Brightness("Brakelight L"), 0.f);
  EXPECT_EQ(Brightness("Tail"), 1.f);
  // A standing car backs away on the brake pedal.
  record_->brakeInput = 1.f;
  Drive(1.5f);
  EXPECT_TRUE(car_->reversingNow);
  EXPECT_EQ(Brightness("Reverselight L"), 1.f);
}

// A slow lamp eases by frame time × smoothness × 100 of the gap per frame; its lens glows with it.
TEST_F(VehicleLights, LampsEaseTowardTheirTargetAndTheirLensesGlowAsBright) {
  TORV_Light& lamp = Lamp("Headlight L");
  lamp.smoothness = 0.1f;  // a fifth of the gap per 20 ms frame
  Switches().lowBeamHeadLightsOn = true;
  const float expected[] = {0.3f, 0.54f, 0.732f};
  for (const float brightness : expected) {
    Step();
    EXPECT_NEAR(Brightness("Headlight L"), brightness, 1e-4f);
    EXPECT_NEAR(Glow("Headlight L"), brightness * lamp.emissiveColor.r, 1e-4f);
  }
}

TEST_F(VehicleLights, ABrokenLampStaysDarkUntilRepaired) {
  TORV_Light& lamp = Lamp("Headlight R");
  Switches().lowBeamHeadLightsOn = true;
  Step();
  lamp.ApplyDamage(3.f);
  EXPECT_EQ(lamp.strength, 40.f);
  EXPECT_FALSE(lamp.broken);
  lamp.ApplyDamage(0.25f);
  EXPECT_EQ(lamp.strength, 35.f);
  EXPECT_TRUE(lamp.broken);
  RunSeconds(2.f);
  EXPECT_EQ(Brightness("Headlight R"), 0.f);
  EXPECT_EQ(Glow("Headlight R"), 0.f);
  EXPECT_EQ(Brightness("Headlight L"), 1.5f);
  lamp.ApplyDamage(10.f);
  EXPECT_EQ(lamp.strength, 35.f) << "a broken lamp takes no more hits";
  lamp.SetEnabled(false);
  lamp.Repair();
  EXPECT_TRUE(lamp.broken) << "a lamp switched off is not repaired";
  lamp.SetEnabled(true);
  lamp.Repair();
  EXPECT_FALSE(lamp.broken);
  EXPECT_EQ(lamp.strength, 100.f);
  Step();
  EXPECT_EQ(Brightness("Headlight R"), 1.5f);
  lamp.ApplyDamage(100.f);
  EXPECT_EQ(lamp.strength, 0.f);
}

// The flare of a head lamp seen from straight ahead is at its base brightness whatever the
// distance; it dims with the angle and is gone at 100 degrees.
TEST_F(VehicleLights, AHeadLampsFlareDimsWithTheViewAngleAndDistance) {
  // Held still, so that the lamp points where the test measures from.
  Step();
  car_->RigidBody()->SetKinematic(true);
  TORV_Light& lamp = Lamp("Headlight L");
  lamp.GetTransform().SetRotation(Quaternion::Identity());
  const Vector3 at = lamp.GetTransform().GetPosition();
  GameObject* eye = GameObject::Create("Main Camera");
  eye->SetTag(Camera::kMainCameraTag);
  eye->AddComponent<Camera>();
  Switches().lowBeamHeadLightsOn = true;
  struct Case {
    float angle, distance, flare;
  } cases[] = {
      {0.f, 5.f, 1.5f},  {0.f, 40.f, 1.5f}, {50.f, 8.f, 0.5f * (4.f / 8.f * 1.5f) / 3.f},
      {100.f, 8.f, 0.f}, {150.f, 8.f, 0.f},
  };
  for (const Case& c : cases) {
    const float radians = c.angle * Mathf::Deg2Rad;
    eye->GetTransform().SetPosition(at + Vector3{std::sin(radians), 0.f, std::cos(radians)} *
                                             c.distance);
    lamp.FindMainCamera();
    Step();
    SCOPED_TRACE(c.angle);
    EXPECT_NEAR(lamp.finalFlareBrightness, c.flare, 1e-4f);
    EXPECT_NEAR(lamp.lensFlare->Brightness(), c.flare * 1.5f, 1e-4f);
  }
}

// A lamp told to glow on a material its renderer does not have says so once and shines anyway.
TEST_F(VehicleLights, ALensMaterialThatDoesNotExistIsToldOnceAndSkipped) {
  std::vector<std::string>& warnings = Capture(LogLevel::Warning);
  TORV_Light& lamp = Lamp("Reverselight R");
  lamp.emissiveMaterialIndex = 3;
  lamp.emissiveMaterial = nullptr;
  TORV_EmissiveRenderer further = TORV_EmissiveRenderer::Create();
  further.emissiveRenderer = lamp.emissiveRenderer;
  further.emissiveMaterialIndex = -1;  // skipped without a word
  lamp.emissiveRenderers.push_back(further);
  record_->brakeInput = 1.f;
  Drive(1.5f);
  EXPECT_EQ(Brightness("Reverselight R"), 1.f);
  EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                          [](const std::string& line) {
                            return line.find("Reverselight R") != std::string::npos;
                          }),
            1);
}

TEST_F(VehicleLights, TheDriversLightKeysWorkOnlyWhileTheCarIsControllable) {
  TORV_InputManager::LowBeamHeadlights();
  Step();
  EXPECT_TRUE(Switches().lowBeamHeadLightsOn);
  EXPECT_TRUE(car_->lowBeamOn);
  EXPECT_EQ(Brightness("Headlight L"), 1.5f);
  TORV_InputManager::LeftIndicator();
  TORV_InputManager::HazardLights();
  EXPECT_FALSE(Switches().indicatorsLeft) << "one indicator switch clears the others";
  EXPECT_TRUE(Switches().indicatorsAll);
  car_->SetCanControl(false);
  TORV_InputManager::LowBeamHeadlights();
  EXPECT_TRUE(Switches().lowBeamHeadLightsOn);
}

}  // namespace
}  // namespace vex
