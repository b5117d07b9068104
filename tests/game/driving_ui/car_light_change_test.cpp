/*
 * Checks how a car's lights answer the driver's commands and how their flares fade with distance.
 * The fixture builds one light component with a spotlight, a back light and two beams. The
 * switching test is one continuous sequence, where each step starts from the lights the last one
 * left, while the flare test only calls a static function.
 */
#include "game/driving_ui/car_light_change.hpp"

#include <gtest/gtest.h>

#include "tests/game/driving_ui/driving_ui_test.hpp"

namespace vex {
namespace {

class CarLightTest : public testing::DrivingUiTest {
 protected:
  void SetUp() override {
    DrivingUiTest::SetUp();
    GameObject* body = GameObject::Create("body");
    // The body stays inactive while its lights are attached, so that anything run on activation
    // finds them in place.
    body->SetActive(false);
    lights = body->AddComponent<VEX_CarLightChange>();
    lights->spotLight = GameObject::Create("spot")->AddComponent<Light>();
    lights->backLights.push_back(GameObject::Create("back"));
    lights->beamA = GameObject::Create("beamA");
    lights->beamB = GameObject::Create("beamB");
    body->SetActive(true);
  }
  VEX_CarLightChange* lights = nullptr;
};

TEST_F(CarLightTest, FlaresDimWithTheDistanceToTheCamera) {
  struct Case {
    float distance;
    bool showroom;
    float factor;
  };
  // From 10 to 10.01 the factor drops by 0.008, four times the tolerance, which pins a step just
  // past 10. The equal results at 0.5 and 0.8 pin a flat stretch near the camera.
  const Case cases[] = {{10.f, false, 0.505f},
                        {10.01f, false, 0.497f},
                        {0.5f, false, 3.245f},
                        {0.8f, false, 3.245f},
                        {5.f, true, 0.855f}};
  for (const Case& c : cases) {
    EXPECT_NEAR(VEX_CarLightChange::FlareFactor(c.distance, c.showroom), c.factor, 0.002f)
        << c.distance;
  }
}

TEST_F(CarLightTest, BrakingHeadlightsAndHighBeamSwitchTheirLights) {
  lights->SetHeadlights(true);
  EXPECT_FLOAT_EQ(lights->spotLight->Range(), VEX_CarLightChange::lowRange);
  EXPECT_TRUE(lights->beamA->IsActiveSelf());
  lights->SetBraking(true);
  EXPECT_FLOAT_EQ(lights->TailEmission(), VEX_CarLightChange::brakeEmission);
  // The headlights are still on, so releasing the brake returns the tail to its lit level rather
  // than to its off level.
  lights->SetBraking(false);
  EXPECT_FLOAT_EQ(lights->TailEmission(), VEX_CarLightChange::tailOnEmission);
  EXPECT_TRUE(lights->AreBackLightsOn());
  EXPECT_TRUE(lights->backLights[0]->IsActiveSelf());

  lights->SetLightSwitch(true);  // the high beam
  EXPECT_FLOAT_EQ(lights->spotLight->Range(), VEX_CarLightChange::highRange);
  EXPECT_TRUE(lights->beamB->IsActiveSelf());
  lights->SetLightSwitch(false);
  EXPECT_FLOAT_EQ(lights->spotLight->Range(), VEX_CarLightChange::lowRange);
  EXPECT_FALSE(lights->beamB->IsActiveSelf());

  lights->SetHeadlights(false);
  EXPECT_FALSE(lights->spotLight->IsEnabled());
  EXPECT_FLOAT_EQ(lights->TailEmission(), VEX_CarLightChange::tailOffEmission);
  EXPECT_FALSE(lights->AreBackLightsOn());
  EXPECT_FALSE(lights->beamA->IsActiveSelf());
}

}  // namespace
}  // namespace vex
