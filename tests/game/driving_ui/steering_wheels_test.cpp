/*
 * Turns three kinds of on-screen steering wheel with hand-made pointer events and checks the
 * steering that reaches the input hub. A wheel gets its press and drag calls directly, then a step
 * lets it pass its angle on to the hub. The tests cover scaling, end stops, the return after
 * release, and wheels whose range or screen size is zero.
 */
#include "game/driving_ui/steering_wheels.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/pointer_event_data.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/driving_ui/centering_wheel.hpp"
#include "game/driving_ui/input_manager.hpp"
#include "tests/game/driving_ui/driving_ui_test.hpp"

namespace vex {
namespace {

class SteeringWheelTest : public testing::DrivingUiTest {
 protected:
  void SetUp() override {
    DrivingUiTest::SetUp();
    hub = GameObject::Create("hub")->AddComponent<InputManager>();
    hub->Initialize(run, *car, 0.5f, 4);
    hub->SetControlsEnabled(true);
  }
  // Assigns the transform to turn before the first frame, so the component already has it when it
  // starts running. Each call adds another wheel to the scene.
  VEXSteeringWheel& Wheel() {
    auto* wheel = GameObject::Create("wheel")->AddComponent<VEXSteeringWheel>();
    wheel->Wheel = &wheel->GetGameObject().GetTransform();
    runtime.Step();
    return *wheel;
  }
  // Leaves the other event fields at their defaults; a test that needs movement sets delta itself.
  static PointerEventData At(Vector2 position) {
    PointerEventData data;
    data.position = position;
    return data;
  }
  InputManager* hub = nullptr;
};

TEST_F(SteeringWheelTest, TurningTheWheelSteersByItsAngleAndGain) {
  VEXSteeringWheel& wheel = Wheel();
  EXPECT_FLOAT_EQ(wheel.Gain(), 0.92f);
  // The wheel stands at the origin, so positions read as offsets from its centre: this press is
  // straight above it.
  PointerEventData press = At({0.f, 100.f});
  wheel.OnPointerDown(press);
  PointerEventData drag = At({100.f, 0.f});  // a quarter turn to the right
  wheel.OnDrag(drag);
  EXPECT_FLOAT_EQ(wheel.WheelAngle(), 90.f);
  // The pointer goes on to about 90.6 and then 179.4 degrees from the top, which is why the check
  // below allows 1 degree of error.
  for (const Vector2 p : {Vector2{100.f, -1.f}, Vector2{1.f, -100.f}}) {
    PointerEventData step = At(p);
    wheel.OnDrag(step);
  }
  const float turned = wheel.WheelAngle();
  EXPECT_NEAR(turned, 180.f, 1.f);
  PointerEventData near = At({5.f, -5.f});  // within 20 pixels of the centre: no turn
  wheel.OnDrag(near);
  EXPECT_FLOAT_EQ(wheel.WheelAngle(), turned);
  // The drag alone changes the angle; the step hands it to the hub. Here that is about 179.4 / 200
  // * 0.92 = 0.825.
  wheel.Step(kFrame);
  EXPECT_NEAR(hub->SteerOutput(), turned / 200.f * 0.92f, 1e-5f);
  hub->ReadInput(kFrame);
  EXPECT_NEAR(car->sent.steer, hub->SteerOutput(), 1e-6f) << "the hub leaves the wheel's steering";

  // Let go at 150 degrees: back at 0 after 0.5 s.
  PointerEventData release = At({0.f, -100.f});
  wheel.OnPointerUp(release);
  const float start = wheel.WheelAngle();
  int frames = 0;
  // The exact comparison works because the return has to end on 0 itself. The cap of 100 frames
  // stops the loop if it does not, and the time check below then fails.
  while (wheel.WheelAngle() != 0.f && frames < 100) {
    wheel.Step(kFrame);
    ++frames;
  }
  // The wheel turns back at constant speed, and one frame of tolerance covers a last step that is
  // only partly used.
  EXPECT_NEAR(frames * kFrame, start / wheel.ReleaseSpeed, kFrame);
}

TEST_F(SteeringWheelTest, WheelsWithoutARangeOrASizeSteerNothing) {
  VEXSteeringWheel& wheel = Wheel();
  // With no range, angle divided by range would be infinite or not a number, and such a value
  // would travel on to the car. The drag must give plain 0 instead.
  wheel.MaxSteerAngle = 0.f;
  PointerEventData press = At({0.f, 100.f});
  wheel.OnPointerDown(press);
  PointerEventData drag = At({100.f, 0.f});
  wheel.OnDrag(drag);
  wheel.Step(kFrame);
  EXPECT_FLOAT_EQ(hub->SteerOutput(), 0.f);
  EXPECT_FALSE(std::isnan(wheel.Output()));

  auto* controller = GameObject::Create("controller")->AddComponent<VEXSteeringController>();
  controller->steeringParent = &GameObject::Create("parent")->GetTransform();
  runtime.Step();
  // The size is taken away after the controller's first frame, so the drag itself has to cope with
  // a screen 0 pixels wide and high.
  Screen::SetResolution(0, 0);
  PointerEventData slide = At({10.f, 10.f});
  slide.delta = {-40.f, 0.f};
  controller->OnDrag(slide);
  controller->Step(kFrame);
  EXPECT_FLOAT_EQ(hub->SteerOutput(), 0.f);
}

TEST_F(SteeringWheelTest, TheDragWheelTurnedFullyLeftSteersFullyLeft) {
  GameObject::Create("Main Camera")
      ->AddComponent<Camera>()
      ->GetGameObject()
      .SetTag(Camera::kMainCameraTag);
  Screen::SetResolution(1000, 500);
  auto* controller = GameObject::Create("controller")->AddComponent<VEXSteeringController>();
  controller->steeringParent = &GameObject::Create("parent")->GetTransform();
  runtime.Step();
  EXPECT_FLOAT_EQ(controller->Gain(), 0.42f);
  // 200 drags of 60 pixels make 12000 pixels on a screen 500 high, far more than needed to reach
  // the end stop. The angle can therefore be compared with 90 exactly.
  for (int i = 0; i < 200; ++i) {
    PointerEventData slide = At({800.f, 250.f});
    slide.delta = {0.f, 60.f};
    controller->OnDrag(slide);
  }
  controller->Step(kFrame);
  EXPECT_FLOAT_EQ(std::abs(controller->WheelAngle()), 90.f);
  EXPECT_FLOAT_EQ(std::abs(hub->SteerOutput()), 1.f);
}

// The centring wheel: its sensitivity factor from the stored sensitivity (a stored value out of
// range reads as the default), a drag that turns it
// within ±90 degrees, and the return to the centre at 300 degrees per second once released.
TEST_F(SteeringWheelTest, TheCentringWheelReturnsToTheCentreOnceReleased) {
  const std::pair<float, float> factors[] = {{0.f, 0.1f}, {1.f, 0.77f}, {1.2f, 0.42f}};
  for (const auto& [sensitivity, factor] : factors) {
    PlayerProgress::Instance().SetSensitivity(sensitivity);
    // The sensitivity is stored before the wheel is created, and a new wheel is made for each
    // value. Destroying the old one and stepping a frame keeps two of them from feeding the hub
    // together.
    auto* wheel = GameObject::Create("centring")->AddComponent<CenteringWheel>();
    runtime.Step();
    EXPECT_NEAR(wheel->SensitivityFactor(), factor, 1e-5f) << sensitivity;
    GameObject::Destroy(&wheel->GetGameObject());
    runtime.Step();
  }
  PlayerProgress::Instance().SetSensitivity(0.5f);
  auto* wheel = GameObject::Create("centring")->AddComponent<CenteringWheel>();
  runtime.Step();
  PointerEventData drag = At({0.f, 0.f});
  wheel->OnPointerDown(drag);
  drag.delta = {-1000.f, 0.f};  // far to the left: held at the end stop
  wheel->OnDrag(drag);
  runtime.Step();
  // Angle counts left as positive while steering counts left as negative, so the left end stop
  // reads 90 and steers -1.
  EXPECT_FLOAT_EQ(wheel->Angle(), 90.f);
  EXPECT_FLOAT_EQ(hub->SteerOutput(), -1.f);
  wheel->OnPointerUp(drag);
  // 90 degrees at 300 per second: back in 0.3 s, and no further.
  for (int i = 0; i < 14; ++i) runtime.Step();
  // Fourteen frames end just short of the centre and three more go past the time needed. Reading
  // exactly 0 then shows that the wheel did not swing over to the other side.
  EXPECT_GT(wheel->Angle(), 0.f);
  for (int i = 0; i < 3; ++i) runtime.Step();
  EXPECT_FLOAT_EQ(wheel->Angle(), 0.f);
  EXPECT_FLOAT_EQ(hub->SteerOutput(), 0.f);
  wheel->OnPress(true);
  drag.delta = {50.f, 0.f};
  wheel->OnDrag(drag);
  // Reset has to centre the wheel and clear the hub's steering at once, even while pressed: no
  // frame is stepped before the checks.
  wheel->Reset();
  EXPECT_FLOAT_EQ(wheel->Angle(), 0.f);
  EXPECT_FLOAT_EQ(hub->SteerOutput(), 0.f);
}

}  // namespace
}  // namespace vex
