/*
 * Checks that cameras turn world points into screen, viewport and clip-space points consistently,
 * that the main camera is chosen by tag and enabled state, and that follow cameras pose it on a
 * runtime step. Each test builds its own Runtime before creating objects, and the projection tests
 * also fix the screen at 1280 by 720, because pixel results and the aspect depend on it. The
 * follow test steps the runtime and then reads the main camera's transform, so the follow cameras
 * are judged by where they put that camera.
 */
#include "engine/render/camera.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/follow_camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/runtime/runtime.hpp"
#include "tests/support/math_expectations.hpp"

namespace vex {
namespace {

using testing::ExpectNear;

// The tag goes on the object, not on the component, so an untagged camera is still listed among
// all cameras but is not picked by Camera::Main().
Camera* MakeCamera(const char* name, bool main) {
  GameObject* object = GameObject::Create(name);
  if (main) object->SetTag(Camera::kMainCameraTag);
  return object->AddComponent<Camera>();
}

constexpr float kTolerance = 1e-3f;

TEST(RenderCamera, WorldAndScreenPointsRoundTrip) {
  Runtime runtime;
  Screen::SetResolution(1280, 720);
  Camera* camera = MakeCamera("driving camera", true);
  camera->GetTransform().SetPositionAndRotation({3, 2, -10}, Quaternion::Euler(10, 30, 0));
  camera->SetFieldOfView(55.f);
  for (const bool ortho : {false, true}) {
    camera->SetOrthographic(ortho);
    camera->SetOrthographicSize(8.f);
    // All three points lie well in front of the camera, so the perspective divide does not meet a
    // zero or negative depth.
    for (const Vector3 world : {Vector3{0, 0, 0}, Vector3{4, -1, 12}, Vector3{-20, 5, 40}}) {
      const Vector3 screen = camera->WorldToScreenPoint(world);
      ExpectNear(camera->ScreenToWorldPoint(screen), world, kTolerance);
    }
  }
  camera->SetOrthographic(false);

  // Straight ahead lands in the middle of the screen, at its distance.
  const Vector3 ahead =
      camera->GetTransform().GetPosition() + camera->GetTransform().Forward() * 25.f;
  ExpectNear(camera->WorldToScreenPoint(ahead), {640, 360, 25}, kTolerance);
  // The top edge of the view at depth d is d * tan(fov / 2) above the axis.
  const Vector3 top = camera->ViewportToWorldPoint({0.5f, 1.f, 10.f});
  // Undoing the camera's rotation turns the offset into camera axes, where y is the height above
  // the view axis. The axis splits the 55 degree field of view in half, so the height is 10 *
  // tan(27.5°), about 5.21.
  const Vector3 local = Quaternion::Inverse(camera->GetTransform().GetRotation()) *
                        (top - camera->GetTransform().GetPosition());
  EXPECT_NEAR(local.y, 10.f * std::tan(27.5f * Mathf::Deg2Rad), 1e-3f);
  EXPECT_EQ(camera->PixelWidth(), 1280);
  EXPECT_FLOAT_EQ(camera->Aspect(), 1280.f / 720.f);

  const Ray ray = camera->ScreenPointToRay({640, 360, 0});
  ExpectNear(ray.direction, camera->GetTransform().Forward(), kTolerance);
}

// The matrices a drawing back end uses put a point where the viewport functions do, with the
// clip planes at depth -1 and +1.
TEST(RenderCamera, ProjectionAndViewMatricesAgreeWithViewportPoints) {
  Runtime runtime;
  Screen::SetResolution(1280, 720);
  Camera* camera = MakeCamera("driving camera", true);
  camera->GetTransform().SetPositionAndRotation({3, 2, -10}, Quaternion::Euler(10, 30, 0));
  camera->SetNearClipPlane(0.5f);
  camera->SetFarClipPlane(200.f);
  for (const bool ortho : {false, true}) {
    SCOPED_TRACE(ortho ? "orthographic" : "perspective");
    camera->SetOrthographic(ortho);
    // The product has to be rebuilt after each switch of mode, since the projection changes with
    // it. World points go through the view matrix first, hence its place on the right.
    const Matrix4x4 clip = camera->ProjectionMatrix() * camera->WorldToCameraMatrix();
    for (const Vector3 world : {Vector3{0, 0, 0}, Vector3{4, -1, 12}, Vector3{-20, 5, 40}}) {
      const Vector3 viewport = camera->WorldToViewportPoint(world);
      const Vector3 ndc = clip.MultiplyPoint(world);
      // Viewport coordinates run from 0 to 1 and clip coordinates from -1 to 1, so the centre 0.5
      // maps to 0 and the edge 1 to 1.
      EXPECT_NEAR(ndc.x, viewport.x * 2 - 1, kTolerance);
      EXPECT_NEAR(ndc.y, viewport.y * 2 - 1, kTolerance);
    }
    const Transform& pose = camera->GetTransform();
    EXPECT_NEAR(clip.MultiplyPoint(pose.GetPosition() + pose.Forward() * 0.5f).z, -1, kTolerance);
    EXPECT_NEAR(clip.MultiplyPoint(pose.GetPosition() + pose.Forward() * 200.f).z, 1, kTolerance);
  }
}

TEST(RenderCamera, TheMainCameraIsTheFirstEnabledOneTaggedSo) {
  Runtime runtime;
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera* mirror = MakeCamera("mirror", false);
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera* main = MakeCamera("main", true);
  EXPECT_EQ(Camera::Main(), main);
  // With the tagged camera disabled the result is null even though the mirror is enabled: there is
  // no fallback to an untagged camera.
  main->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);
  main->SetEnabled(true);
  EXPECT_EQ(Camera::AllCameras().size(), 2u);
  mirror->GetGameObject().SetActive(false);
  EXPECT_EQ(Camera::AllCameras().size(), 1u);
}

TEST(RenderFollowCamera, TheActiveFollowCameraDrivesTheMainCamera) {
  Runtime runtime;
  Camera* main = MakeCamera("main", true);
  GameObject* car = GameObject::Create("car");
  car->GetTransform().SetPosition({4.94f, 0, 100});
  auto* tps = GameObject::Create("tps")->AddComponent<FollowCamera>();
  tps->SetFollow(&car->GetTransform());
  tps->SetLookAt(&car->GetTransform());
  tps->SetOffset({0, 3, -7});
  auto* top = GameObject::Create("top")->AddComponent<FollowCamera>();
  top->SetFollow(&car->GetTransform());
  top->SetLookAt(&car->GetTransform());
  top->SetOffset({0, 20, -1});
  top->SetOffsetInWorld(true);
  // Switched off before the first step, so tps alone drives the camera: the car at z 100 with an
  // offset of -7 gives z 93.
  top->SetEnabled(false);

  runtime.Step();
  ExpectNear(main->GetTransform().GetPosition(), {4.94f, 3, 93}, kTolerance);
  ExpectNear(main->GetTransform().Forward(), (Vector3{0, -3, 7}).Normalized(), kTolerance);

  top->SetEnabled(true);  // the one switched on last wins among equals
  // The half turn separates the two kinds of offset. top ignores it and lands at 200 - 1 = 199,
  // while tps, once top is off again, has its -7 turned into +7 and lands at 207.
  car->GetTransform().SetPositionAndRotation({0, 0, 200}, Quaternion::Euler(0, 180, 0));
  runtime.Step();
  // A world offset ignores the turn; an offset in the car's axes turns with it.
  ExpectNear(main->GetTransform().GetPosition(), {0, 20, 199}, kTolerance);
  top->SetEnabled(false);
  runtime.Step();
  ExpectNear(main->GetTransform().GetPosition(), {0, 3, 207}, kTolerance);
  EXPECT_EQ(FollowCamera::Active(), tps);
}

}  // namespace
}  // namespace vex
