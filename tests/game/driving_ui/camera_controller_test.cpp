/*
 * Checks the driving camera: angle smoothing, the near clip plane and position of each view, the
 * game-over view and the object that follows the camera. The fixture puts a Camera and its
 * controller on one object and binds them to a single anchor that stands in for the car's mounting
 * points. Tests choose a view, move the anchor and step the runtime, because the camera moves
 * during a step and not when the view is set.
 */
#include "game/driving_ui/camera_controller.hpp"

#include <gtest/gtest.h>

#include "tests/game/driving_ui/driving_ui_test.hpp"

namespace vex {
namespace {

class CameraTest : public testing::DrivingUiTest {
 protected:
  void SetUp() override {
    // Has to come first, since the car used below is supplied by the base fixture.
    DrivingUiTest::SetUp();
    GameObject* rig = GameObject::Create("camera");
    cam = rig->AddComponent<Camera>();
    controller = rig->AddComponent<VEXCameraController>();
    anchor = &GameObject::Create("anchor")->GetTransform();
    // The same transform serves as all four mounting points, so moving the anchor moves the goal
    // of whichever view is active.
    controller->Bind(anchor, anchor, anchor, anchor, car);
    // The controller points at the car's own offsets and holds no copy, so the car has to outlive
    // its use.
    controller->offsets = &car->offsets;
  }
  Camera* cam = nullptr;
  VEXCameraController* controller = nullptr;
  Transform* anchor = nullptr;
};

TEST(AngleSmootherTest, TurnsTheShortWayRound) {
  // The short ways are +20, -20 and -160 degrees. The result is not wrapped: from 350 towards 10
  // it comes out near 370, which is why the difference from the start is compared.
  const std::pair<float, float> cases[] = {{350.f, 10.f}, {10.f, 350.f}, {0.f, 200.f}};
  for (const auto& [from, to] : cases) {
    AngleSmoother smoother;
    // The smoothing time is tiny next to the step of 0.02, so a single step practically reaches
    // the goal.
    const float step = smoother.Step(from, to, 0.0001f, Mathf::Infinity, 0.02f);
    EXPECT_NEAR(step - from, Mathf::DeltaAngle(from, to), 0.01f) << from << " to " << to;
  }
}

// The two views from outside the car clip at 0.3, while the interior, hood and game-over views use
// 0.12 so that nearer surfaces are still drawn.
TEST_F(CameraTest, EachViewSetsItsNearClipPlane) {
  const std::pair<VEXCameraController::View, float> cases[] = {
      {VEXCameraController::View::RacingView, 0.3f},
      {VEXCameraController::View::Exterior, 0.3f},
      {VEXCameraController::View::Interior, 0.12f},
      {VEXCameraController::View::Hood, 0.12f},
      {VEXCameraController::View::GameOver, 0.12f}};
  for (const auto& [view, nearClip] : cases) {
    controller->SetView(static_cast<int>(view));
    EXPECT_FLOAT_EQ(cam->NearClipPlane(), nearClip) << static_cast<int>(view);
  }
}

TEST_F(CameraTest, TheChaseViewSitsBehindAndAboveTheCar) {
  anchor->SetPosition({0.f, 0.f, 50.f});
  controller->SetView(2);
  // The anchor stands still at z = 50, so after a few steps the camera has settled at its distance
  // behind and its height above.
  for (int i = 0; i < 5; ++i) runtime.Step();
  const Vector3 at = controller->GetGameObject().GetTransform().GetPosition();
  EXPECT_NEAR(at.z, 50.f - controller->backDistanceTPS, 1e-3f);
  EXPECT_NEAR(at.y, controller->backHeightTPS, 1e-3f);
  EXPECT_FLOAT_EQ(cam->FieldOfView(), VEXCameraController::kChaseFieldOfView);

  controller->SetTopView(true);
  runtime.Step();
  EXPECT_NEAR(controller->GetGameObject().GetTransform().GetPosition().y, controller->topHeight,
              1e-3f);

  controller->SetView(1);  // racing view: x stays on the centre line
  anchor->SetPosition({4.f, 0.f, 60.f});
  runtime.Step();
  EXPECT_NEAR(controller->GetGameObject().GetTransform().GetPosition().x, 0.f, 1e-4f);
  // The camera trails the anchor by 7.5, so 60 - 7.5 = 52.5. It gets there in one step, with no
  // delay along the road.
  EXPECT_NEAR(controller->GetGameObject().GetTransform().GetPosition().z, 52.5f, 1e-3f);
}

// The anchor jumps to z = 100 after the game-over view has begun, and the camera must not go after
// it. Three steps are enough for the view to end, which resets it to None and runs the callback,
// and the count of 1 shows that later steps do not run it again.
TEST_F(CameraTest, TheGameOverViewHoldsStillThenEndsAndCallsBack) {
  controller->SetView(2);
  runtime.Step();
  const Vector3 held = controller->GetGameObject().GetTransform().GetPosition();
  int calls = 0;
  controller->GameOver(10.f, 0.f, [&calls] { ++calls; });
  anchor->SetPosition({0.f, 0.f, 100.f});
  for (int i = 0; i < 3; ++i) runtime.Step();
  EXPECT_EQ(controller->CurrentView(), VEXCameraController::View::None);
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR((controller->GetGameObject().GetTransform().GetPosition() - held).Magnitude(), 0.f,
              1e-4f);
}

TEST_F(CameraTest, AtStandstillTheFollowerCatchesUpByAtMostItsStep) {
  Transform* trail = &GameObject::Create("wind")->GetTransform();
  controller->follower = trail;
  controller->GetGameObject().GetTransform().SetPosition({0.f, 0.f, 10.f});
  // Called directly instead of through the runtime, so that exactly one step of known length is
  // measured. The follower starts at 0 and moves by 1.25 + 0.8 = 2.05.
  controller->StepViews(kFrame);
  // Behind the camera by 10: d = 0.8, step 10 × 0.125 + 0.8.
  EXPECT_NEAR(trail->GetPosition().z, 10.f * 0.125f + 0.8f, 1e-4f);
  trail->SetPosition({0.f, 0.f, 20.f});  // ahead of the camera: at most 0.4 / 0.8² = 0.625
  controller->StepViews(kFrame);
  // The gap is again 10, but from the other side the limit applies, so the follower falls back
  // only to 19.375.
  EXPECT_NEAR(trail->GetPosition().z, 20.f - 0.625f, 1e-4f);
}

}  // namespace
}  // namespace vex
