/*
 * Feeds simulated fingers to the showroom's orbit and zoom components and checks the resulting
 * speed, pitch and zoom distance. Both components sit on one rig, so one finger tests the drag and
 * two test the pinch. Every change of touches is followed by a stepped frame before anything is
 * checked.
 */
#include "game/driving_ui/showroom_camera.hpp"

#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "engine/render/screen.hpp"
#include "tests/game/driving_ui/driving_ui_test.hpp"

namespace vex {
namespace {

class ShowroomCameraTest : public testing::DrivingUiTest {
 protected:
  void SetUp() override {
    DrivingUiTest::SetUp();
    Screen::SetResolution(1000, 500);
    GameObject* rig = GameObject::Create("rig");
    // Starts tilted by 30 degrees, so the drag test has to travel before it meets a pitch limit.
    rig->GetTransform().SetEulerAngles({30.f, 0.f, 0.f});
    orbit = rig->AddComponent<VEXCamTouchControl>();
    orbit->active = true;
    zoom = rig->AddComponent<VEXCamTouchPostion>();
    zoom->minZoom = 5.f;
    zoom->zoom = 10.f;
    InputFeed::SetTouchSupported(true);
    runtime.Step();
  }
  float Pitch() const { return orbit->GetGameObject().GetTransform().GetEulerAngles().x; }
  VEXCamTouchControl* orbit = nullptr;
  VEXCamTouchPostion* zoom = nullptr;
};

TEST_F(ShowroomCameraTest, ADragOrbitsGlidesAndKeepsThePitchInRange) {
  InputFeed::TouchDown(0, {500.f, 250.f});
  runtime.Step();
  InputFeed::TouchMove(0, {600.f, -2000.f});  // far down: the pitch stops at its limit
  runtime.Step();
  EXPECT_TRUE(orbit->IsDragging());
  EXPECT_GT(orbit->YawSpeed(), 0.f);
  // Five more frames without finger movement: speed left over from the drag must not carry the
  // pitch past a limit either.
  for (int i = 0; i < 5; ++i) runtime.Step();
  EXPECT_LE(Pitch(), VEXCamTouchControl::maxPitch + 1e-3f);
  EXPECT_GE(Pitch(), VEXCamTouchControl::minPitch - 1e-3f);

  // A second finger stops the drag at once but the glide goes on.
  InputFeed::TouchDown(1, {300.f, 250.f});
  runtime.Step();
  EXPECT_FALSE(orbit->IsDragging());
  EXPECT_GT(orbit->YawSpeed(), 0.f);
}

TEST_F(ShowroomCameraTest, PinchingApartZoomsInWithinItsRange) {
  InputFeed::TouchDown(0, {400.f, 250.f});
  InputFeed::TouchDown(1, {600.f, 250.f});
  runtime.Step();
  InputFeed::TouchMove(0, {390.f, 250.f});
  InputFeed::TouchMove(1, {610.f, 250.f});
  runtime.Step();
  EXPECT_FLOAT_EQ(zoom->zoom, 5.f) << "20 pixels apart: 10 - 20, held at the minimum";
  // The gap shrinks from 220 to 5 pixels, so 5 + 215 would be 220. The expected 30 is the upper
  // limit, which the fixture leaves at the component's own value.
  InputFeed::TouchMove(0, {500.f, 250.f});
  InputFeed::TouchMove(1, {505.f, 250.f});
  runtime.Step();
  EXPECT_FLOAT_EQ(zoom->zoom, 30.f);
}

}  // namespace
}  // namespace vex
