/*
 * Checks how a car's tuning turns settings into numbers and colours: camber and ride height into
 * grip, drag and braking modifiers, upgrade bonuses into whole levels, and a saved record into
 * both at once. The fixture builds a car with a body, four hubs and a sample drivetrain, and links
 * the drivetrain after the car has been activated. The tests then set values directly or through
 * ApplyRecord and read the results back from the tuning, the drivetrain, the transforms and the
 * materials.
 */
#include "game/race/car/car_tuning.hpp"

#include <gtest/gtest.h>

#include "engine/core/transform.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "game/data/progress/car_record.hpp"
#include "game/garage/color_arrays.hpp"
#include "tests/game/race/car/car_fixture.hpp"

namespace vex {
namespace {

class CarTuningTest : public testing::CarTest {
 protected:
  void SetUp() override {
    CarTest::SetUp();
    GameObject* car = GameObject::Create("car");
    car->SetActive(false);  // the template is set up before it wakes
    GameObject* bodyObject = GameObject::Create("body");
    bodyObject->GetTransform().SetParent(&car->GetTransform());
    // The body starts at 0.4 and not at 0, so a ride height that replaced the position instead of
    // shifting it would show.
    bodyObject->GetTransform().SetLocalPosition(Vector3(0, 0.4f, 0));
    tuning = car->AddComponent<CarTuning>();
    tuning->body = Ref<Transform>(&bodyObject->GetTransform());
    for (auto* hub : {&tuning->frontLeftHub, &tuning->frontRightHub, &tuning->rearLeftHub,
                      &tuning->rearRightHub}) {
      GameObject* hubObject = GameObject::Create("hub");
      hubObject->GetTransform().SetParent(&car->GetTransform());
      *hub = Ref<Transform>(&hubObject->GetTransform());
    }
    drivetrain = car->AddComponent<PlayerDrivetrain>();
    // The gears and the torque curve are filled in while the car is still inactive, so they are in
    // place when its components wake.
    FillSampleDrivetrain(*drivetrain);
    car->SetActive(true);
    tuning->Link(drivetrain, nullptr);
  }

  CarTuning* tuning = nullptr;
  PlayerDrivetrain* drivetrain = nullptr;
};

TEST_F(CarTuningTest, CamberAndRideHeightSetTheModifiers) {
  struct Case {
    int rideHeight;
    float front;
    float rear;
    float grip;
    float drag;
    float braking;
  };
  // grip = -h x 0.002 + (f - 0.5 - over 4) x 0.02 + (r - 2.5 - over 6) x 0.02
  const Case cases[] = {
      {0, 0.5f, 2.5f, 0.0f, 0.0f, -0.75f - 0.0875f},
      {0, 5.0f, 2.5f, 0.05f, 0.0f, -7.5f - 0.0875f},
      {0, 4.0f, 2.5f, 0.07f, 0.0f, -6.0f - 0.0875f},
      {0, 0.5f, 7.0f, 0.05f, 0.0f, -0.75f - 0.245f},
      {0, 0.5f, 6.0f, 0.07f, 0.0f, -0.75f - 0.21f},
      {-5, 0.5f, 2.5f, 0.01f, -0.0016f, -0.75f - 0.0875f},
  };
  // Past 4 degrees in front the excess counts twice against the grip: 5.0 gives (4.5 - 2 x 1) x
  // 0.02 = 0.05, less than the 0.07 of 4.0. The rear does the same past 6. Braking loses 1.5 per
  // degree in front and 0.035 per degree at the rear, so 4.0 and 2.5 give -6.0 - 0.0875.
  for (const Case& c : cases) {
    tuning->SetRideHeight(c.rideHeight);
    tuning->SetFrontCamber(c.front);
    tuning->SetRearCamber(c.rear);
    EXPECT_NEAR(tuning->tuningGrip, c.grip, 1e-5f) << c.front << " " << c.rear;
    EXPECT_NEAR(tuning->heightDrag, c.drag, 1e-6f);
    EXPECT_NEAR(tuning->tuningBraking, c.braking, 1e-5f);
  }
  // These two checks read what the last case left behind: a ride height of -5 lowers the body by
  // 0.001 per unit, and a front camber of 0.5 moves the hub sideways by 0.003 per degree.
  EXPECT_NEAR(tuning->body->GetLocalPosition().y, 0.4f - 0.005f, 1e-6f);
  EXPECT_NEAR(tuning->frontRightHub->GetLocalPosition().x, 0.5f * 0.003f, 1e-6f);
}

TEST_F(CarTuningTest, UpgradeLevelsRoundHalvesToEvenAndBrakesUpgradeSixTimes) {
  tuning->brakeBonus = 2.5f;
  // Both 2.5 and 3.5 lie halfway between levels and go to the even neighbour, 2 and 4. Rounding
  // halves up would give 3 for the first.
  EXPECT_EQ(tuning->BrakeLevel(), 2);
  tuning->brakeBonus = 3.5f;
  EXPECT_EQ(tuning->BrakeLevel(), 4);
  tuning->brakeBonus = 0.0f;
  int upgrades = 0;
  while (tuning->BrakeValue() <
         tuning->BrakeBase() +
             static_cast<float>(tuning->brakeUpgradeCount * tuning->brakeUpgradeStep)) {
    // Each pass reads the rounded level, adds one step and writes it back, so a step lost or
    // gained in the rounding would change the number of passes.
    tuning->SetBrakeLevel(tuning->BrakeLevel() + tuning->brakeUpgradeStep);
    ++upgrades;
  }
  EXPECT_EQ(upgrades, 6);
  EXPECT_EQ(tuning->BrakeValue(), 230.0f);
}

TEST_F(CarTuningTest, RecordSetsUpgradesAndBadValuesFallBackToDefaults) {
  CarRecord* record = CarRecord::Create("tuning test car", 901);
  ASSERT_NE(record, nullptr);
  record->SetEngineLevel(15);
  record->SetBrakeLevel(10);
  // The record accepts this value as it is given; it is ApplyRecord that has to turn it into a
  // grip bonus of 0.
  record->SetHandlingLevel(NAN);
  record->SetGearRatio(3);
  record->SetRideHeight(-5);
  record->SetFrontCamber(1.5f);
  record->SetRearCamber(1e9f);
  tuning->ApplyRecord(*record, false);
  EXPECT_EQ(tuning->EngineLevel(), 15);
  EXPECT_EQ(tuning->EngineValue(), drivetrain->peakPower + 15.0f);
  EXPECT_EQ(tuning->brakeBonus, 10.0f);
  EXPECT_EQ(tuning->gripBonus, 0.0f);
  EXPECT_EQ(drivetrain->gearSetting, 3);
  EXPECT_EQ(tuning->RideHeight(), -5);
  EXPECT_EQ(tuning->FrontCamber(), 1.5f);
  // 1e9 is out of range, so the rear camber becomes 2.5, the value at which the rear term of the
  // grip is zero, and a warning is logged.
  EXPECT_EQ(tuning->RearCamber(), 2.5f);
  EXPECT_GE(WarningsContaining("rear camber"), 1);
  EXPECT_TRUE(std::isfinite(tuning->Grip()));
}

TEST_F(CarTuningTest, RecordWithPaintColoursTheBodyAndRimsByHowManyRimPartsThereAre) {
  const auto paint = Material::Create("Car/Body", "paint");
  const auto rim = Material::Create("Car/Rim", "rim");
  tuning->paintMaterial = paint;
  tuning->rimMaterial = rim;
  GameObject* shell = GameObject::Create("shell");
  auto* shellRenderer = shell->AddComponent<MeshRenderer>();
  shellRenderer->SetSharedMaterial(paint);
  tuning->bodyRenderers.push_back(Ref<MeshRenderer>(shellRenderer));
  std::vector<MeshRenderer*> rims;
  for (int i = 0; i < 3; ++i) {
    auto* renderer = GameObject::Create("rim")->AddComponent<MeshRenderer>();
    // Each rim gets a material of its own, apart from the tuning's rimMaterial, so the checks can
    // tell which of the two was coloured.
    renderer->SetSharedMaterial(Material::Create("Car/Rim", "own rim"));
    tuning->rimRenderers.push_back(Ref<MeshRenderer>(renderer));
    rims.push_back(renderer);
  }
  ColorArrays palette;
  palette.BodyColor_A = Color(0.8f, 0.1f, 0.1f, 1.0f);
  CarRecord* record = CarRecord::Create("paint test car", 902);
  record->SetPalette(&palette);
  record->SetRimColor(Color(0.2f, 0.2f, 0.9f, 1.0f));
  tuning->ApplyRecord(*record, true);
  // A driving scene paints the renderer's own copy, not the shared paint.
  EXPECT_EQ(shellRenderer->GetMaterial()->MainColor(), palette.BodyColor_A);
  EXPECT_NE(paint->MainColor(), palette.BodyColor_A);
  // Three rim parts or fewer: only the rim material takes the colour.
  EXPECT_EQ(rim->MainColor(), record->GetRimColor());
  EXPECT_NE(rims[0]->SharedMaterial()->MainColor(), record->GetRimColor());
  auto* fourth = GameObject::Create("rim")->AddComponent<MeshRenderer>();
  fourth->SetSharedMaterial(Material::Create("Car/Rim", "own rim"));
  // The fourth part takes the count past three. The next call then has to colour the renderers
  // themselves, which shows on this one's own material.
  tuning->rimRenderers.push_back(Ref<MeshRenderer>(fourth));
  tuning->ApplyRimColour(Color(0.1f, 0.9f, 0.1f, 1.0f));
  EXPECT_EQ(fourth->GetMaterial()->MainColor(), Color(0.1f, 0.9f, 0.1f, 1.0f));
}

}  // namespace
}  // namespace vex
