/*
 * Puts a demo car, a scene manager and a camera rig on a long flat road and checks where the
 * camera ends up, what it looks at and how wide it sees. The fixture builds the scene once per
 * test. Tests then set the rig's fields or the shared input record, let frames pass with Settle,
 * and read the rig or the scene camera's transform. Smoothed movement makes the waiting time part
 * of most checks: a shorter wait would read a view still on its way. Tests that respawn or destroy
 * the car must fetch its camera points afresh.
 */
#include "engine/render/camera.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/configurable_joint.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/vehicle/camera/camera.hpp"
#include "game/vehicle/camera/cinematic_camera.hpp"
#include "game/vehicle/camera/circling_camera.hpp"
#include "game/vehicle/camera/fixed_camera.hpp"
#include "game/vehicle/camera/hood_camera.hpp"
#include "game/vehicle/camera/vehicle_camera_points.hpp"
#include "game/vehicle/camera/wheel_camera.hpp"
#include "game/vehicle/core/bounds_utility.hpp"
#include "game/vehicle/powertrain/other_addons.hpp"
#include "game/vehicle/trailer/trailer.hpp"
#include "game/vehicle_setup/demo/demo_camera_rig.hpp"
#include "game/vehicle_setup/demo/demo_trailer_prefab.hpp"
#include "game/vehicle_setup/scene/scene_manager.hpp"
#include "tests/game/vehicle/vehicle_fixture.hpp"

namespace vex {
namespace {

using testing::VehicleTest;

// Settle counts its time in this unit, so Settle(kFrame) runs exactly one step: the second pass
// compares 0.02 with 0.02 and stops.
constexpr float kFrame = 0.02f;

// The demo road with the scene manager, the demo camera rig (all six modes) and the demo car,
// which the scene manager hands to the rig as it announces itself.
class VehicleCamera : public VehicleTest {
 protected:
  // The scene manager and the rig must exist before Spawn, because the car is handed over when it
  // announces itself. The road's centre at -0.5 with a height of 1 puts its surface at y = 0.
  // Fitting is switched off so that the follow distance keeps the rig's own values unless a test
  // asks for a fit.
  VehicleCamera() {
    GameObject* ground = GameObject::Create("Road", Vector3{0, -0.5f, 0}, Quaternion::Identity());
    auto* road = ground->AddComponent<BoxCollider>();
    road->SetSize({400, 1, 2000});
    road->SetSharedMaterial(TORV_DemoGrounds::Asphalt());
    GameObject::Create("Scene Manager")->AddComponent<TORV_SceneManager>();
    rig_ = &TORV_DemoCameraRig::Build();
    rig_->fitOnTarget = false;
    Spawn(Vector3{0, 0.6f, 0}, 0.f);
  }

  // The old car goes at once, before the new one is made, so that two cars never stand in the
  // scene together. References taken from the old car, its camera points included, are dead
  // afterwards.
  void Spawn(const Vector3& place, float yaw) {
    if (car_) Object::DestroyImmediate(&car_->GetGameObject());
    car_ = Instantiate(TORV_DemoCarPrefab::kName, place, Quaternion::Euler(0, yaw, 0))
               ->GetComponent<TORV_CarController>();
  }
  Transform& View() { return rig_->sceneCamera->GetTransform(); }
  TORV_VehicleCameraPoints& Points() { return *car_->OtherAddons()->GetCameraPoints(); }
  // Runs with the car held by its record (the default: no input).
  void Settle(float seconds) {
    // The time is a running float sum, so rounding may add a step on longer waits; checks after it
    // should not depend on an exact step count. car_ must not be null here.
    for (float t = 0.f; t < seconds; t += kFrame) {
      // Handed over again in each frame, so a car that Spawn has just made obeys the record from
      // its first step.
      car_->VehicleInput()->OverrideInputs(record_);
      Step();
    }
  }

  TORV_Camera* rig_ = nullptr;
  // Null before the first Spawn. A test that destroys the car itself has to clear this, or a later
  // Spawn would destroy a dangling pointer.
  TORV_CarController* car_ = nullptr;
  // Shared with the car's input, so a test changes the driving by writing its fields in place.
  std::shared_ptr<TORV_Inputs> record_ = std::make_shared<TORV_Inputs>();
};

// A failed check does not end the test, so later poses and modes are still tried; `what` tells
// which one failed.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance, const char* what) {
  EXPECT_LT(Vector3::Distance(actual, expected), tolerance)
      << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ") against ("
      << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

TEST_F(VehicleCamera, TheModeCycleSkipsWhatTheCarOrTheSceneCannotServe) {
  using M = CameraMode;
  struct Case {
    const char* name;
    bool hoodPoint, fixedCamera, enableOptional, enableTop;
    std::vector<CameraMode> cycle;
  };
  // Each cycle lists the mode expected after each key press, starting from third person. In the
  // last case FPS, FIXED and TOP drop out, which leaves WHEEL, CINEMATIC, TPS, and the fourth
  // press shows the cycle starting over at WHEEL.
  const Case cases[] = {
      {"everything",
       true,
       true,
       true,
       true,
       {M::FPS, M::WHEEL, M::FIXED, M::CINEMATIC, M::TOP, M::TPS}},
      {"optional modes off", true, true, false, false, {M::TPS, M::TPS}},
      {"only the top view", true, true, false, true, {M::TOP, M::TPS}},
      {"no hood point, no roadside camera",
       false,
       false,
       true,
       false,
       {M::WHEEL, M::CINEMATIC, M::TPS, M::WHEEL}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh car brings back the hood point that a case may have removed.
    Spawn(Vector3{0, 0.6f, 0}, 0.f);
    if (!c.hoodPoint) Object::DestroyImmediate(&Points().HoodCamera()->GetGameObject());
    if (!c.fixedCamera) {
      // Nothing in the loop builds the roadside camera again, so the case that removes it has to
      // stand last.
      if (auto* fixed = TORV_FixedCamera::Find()) Object::DestroyImmediate(&fixed->GetGameObject());
    }
    rig_->enableHoodMode = rig_->enableWheelMode = rig_->enableFixedMode =
        rig_->enableCinematicMode = c.enableOptional;
    rig_->enableTopMode = c.enableTop;
    rig_->SetTarget(car_);
    // The rig outlives the cases, so its place in the cycle is set back by hand.
    rig_->cycleIndex = 0;
    Settle(0.1f);
    for (CameraMode expected : c.cycle) {
      // The camera key, read by the input manager.
      InputFeed::KeyDown(KeyCode::C);
      Step();
      InputFeed::KeyUp(KeyCode::C);
      EXPECT_EQ(rig_->mode, expected);
      EXPECT_EQ(rig_->previousMode, expected);  // set up within the same frame
      // A frame with the key up separates this press from the next one.
      Step();
    }
  }
}

TEST_F(VehicleCamera, AModeTheCarCannotServeIsNotEnteredAndTheViewStaysOnTheCar) {
  Object::DestroyImmediate(&Points().HoodCamera()->GetGameObject());
  rig_->SetTarget(car_);
  Settle(1.f);
  // Asks for the mode directly, without the cycle that would have skipped it.
  rig_->SetCameraMode(CameraMode::FPS);
  Settle(0.5f);
  EXPECT_EQ(rig_->mode, CameraMode::TPS);
  // The refused mode must not leave the rig attached to part of the car.
  EXPECT_EQ(rig_->GetTransform().GetParent(), nullptr);
  EXPECT_LT(Vector3::Distance(View().GetPosition(), car_->GetTransform().GetPosition()), 10.f);

  // A new car keeps the mode the rig is in only when the car has the point.
  rig_->SetCameraMode(CameraMode::WHEEL);
  Settle(0.1f);
  ASSERT_EQ(rig_->mode, CameraMode::WHEEL);
  Object::DestroyImmediate(&Points().WheelCamera()->GetGameObject());
  rig_->SetTarget(car_);
  // No frame has run since SetTarget, so the fallback has to happen inside that call.
  EXPECT_EQ(rig_->mode, CameraMode::TPS);
}

TEST_F(VehicleCamera, EveryModePlacesTheCameraWhereItsRulesSay) {
  struct Pose {
    Vector3 place;
    float yaw;
  };
  // The second pose is off the origin and turned, so a rule worked out in world axes instead of
  // the car's would pass the first pose and fail here.
  for (const Pose& pose : {Pose{{0, 0.6f, 0}, 0.f}, Pose{{20, 0.6f, 40}, 90.f}}) {
    SCOPED_TRACE(pose.yaw);
    Spawn(pose.place, pose.yaw);
    rig_->SetTarget(car_);
    rig_->cycleIndex = 0;
    Settle(3.f);
    const Transform& body = car_->GetTransform();
    // Flat heading from the pose, without the body's slight pitch or roll. At yaw 90 forward is
    // +x, so the follow distance puts the camera at a smaller x than its aim point.
    const Quaternion heading = Quaternion::Euler(0, pose.yaw, 0);

    // Third person, settled at a standstill: behind the aim point, up by the height, pitched
    // down by the bias.
    const Vector3 behind = body.GetPosition() + body.GetRotation() * rig_->tpsAimOffset -
                           (heading * Vector3::Forward()) * rig_->tpsDistance +
                           Vector3::Up() * rig_->tpsHeight;
    ExpectNear(View().GetPosition(), behind, 0.1f, "TPS");
    EXPECT_LT(Quaternion::Angle(View().GetRotation(),
                                heading * Quaternion::Euler(rig_->tpsPitchBias, 0, 0)),
              1.f);
    EXPECT_NEAR(rig_->sceneCamera->FieldOfView(), rig_->tpsFovMin, 0.5f);

    // Each block steps on from the mode before it, so the order of the blocks has to match the
    // rig's cycle.
    rig_->ChangeCamera();
    Settle(0.2f);
    ASSERT_EQ(rig_->mode, CameraMode::FPS);
    const Transform& hood = Points().HoodCamera()->GetTransform();
    ExpectNear(View().GetPosition(), hood.GetPosition(), 1e-3f, "FPS");
    // Here the view must match the body's rotation, whereas the wheel view below must match its
    // own point's.
    EXPECT_LT(Quaternion::Angle(View().GetRotation(), body.GetRotation()), 0.1f);

    rig_->ChangeCamera();
    Settle(0.2f);
    ASSERT_EQ(rig_->mode, CameraMode::WHEEL);
    const Transform& wheel = Points().WheelCamera()->GetTransform();
    ExpectNear(View().GetPosition(), wheel.GetPosition(), 1e-3f, "WHEEL");
    EXPECT_LT(Quaternion::Angle(View().GetRotation(), wheel.GetRotation()), 0.1f);

    rig_->ChangeCamera();
    Settle(0.2f);
    ASSERT_EQ(rig_->mode, CameraMode::FIXED);
    const Transform& roadside = TORV_FixedCamera::Find()->GetTransform();
    ExpectNear(View().GetPosition(), roadside.GetPosition(), 1e-3f, "FIXED");
    // It watches the car (at a standstill the look point is the car itself).
    const Vector3 toCar = (body.GetPosition() - roadside.GetPosition()).Normalized();
    // A dot product of 0.999 allows roughly 2.6 degrees between the view and the car.
    EXPECT_GT(Vector3::Dot(View().Forward(), toCar), 0.999f);

    rig_->ChangeCamera();
    Settle(5.f);
    ASSERT_EQ(rig_->mode, CameraMode::CINEMATIC);
    // Ten metres ahead of the car, turned round to face its front.
    ExpectNear(
        View().GetPosition(),
        body.GetPosition() + (heading * Vector3::Forward()) * TORV_CinematicCamera::kDistance, 0.1f,
        "CINEMATIC");
    EXPECT_NEAR(rig_->sceneCamera->FieldOfView(), 60.f, 0.5f);  // the cinematic camera's

    rig_->ChangeCamera();
    Settle(0.2f);
    ASSERT_EQ(rig_->mode, CameraMode::TOP);
    const Quaternion top = Quaternion::Euler(rig_->topAngles);
    // The offset uses the rig's top angles alone, without the heading, so it is the same for both
    // poses.
    ExpectNear(View().GetPosition(), body.GetPosition() + top * Vector3{0, 0, -rig_->topDistance},
               0.05f, "TOP");
    EXPECT_NEAR(rig_->sceneCamera->FieldOfView(), rig_->topSizeMin, 1e-3f);

    rig_->ChangeCamera();
    Settle(0.1f);
    ASSERT_EQ(rig_->mode, CameraMode::TPS);
  }
}

TEST_F(VehicleCamera, AWallBetweenCarAndCameraPullsTheCameraInFrontOfIt) {
  GameObject* wall = GameObject::Create("Wall", Vector3{0, 1.f, -4.f}, Quaternion::Identity());
  wall->AddComponent<BoxCollider>()->SetSize({20.f, 6.f, 0.5f});
  rig_->SetTarget(car_);
  Settle(2.f);
  // The wall is 0.5 deep around z = -4, so the face towards the car is at -3.75 and the camera is
  // expected 0.2 in front of it, at -3.55.
  const float face = -4.f + 0.25f;
  EXPECT_NEAR(View().GetPosition().z, face + 0.2f, 0.05f);

  // Without the check the camera goes through the wall to its place behind the car.
  rig_->occlusionCheck = false;
  Settle(1.f);
  // The wall's far face is at -4.25, so anything beyond -5 is clearly behind it.
  EXPECT_LT(View().GetPosition().z, -5.f);
}

TEST_F(VehicleCamera, AnOrbitStartsFromTheCarsHeadingAndReturnsOnlyWhenDriving) {
  Spawn(Vector3{0, 0.6f, 0}, 90.f);
  rig_->SetTarget(car_);
  Settle(1.f);
  // The first drag only takes the car's heading as the starting angle; its own degree is not
  // added. The second one turns from there: 90, then 91.
  rig_->Drag({10.f, 0.f});  // a tenth of the sensitivity: one degree
  Settle(kFrame);
  const float heading = car_->GetTransform().GetEulerAngles().y;
  EXPECT_NEAR(rig_->orbitYaw, heading, 0.01f);
  EXPECT_NEAR(heading, 90.f, 0.5f);
  rig_->Drag({10.f, 0.f});
  Settle(kFrame);
  EXPECT_NEAR(rig_->orbitYaw, heading + 1.f, 0.01f);

  Settle(3.f);  // standing still: the orbit stays
  EXPECT_NEAR(rig_->orbitYaw, heading + 1.f, 0.01f);

  record_->throttleInput = 1.f;
  // Gives up after 500 frames, or ten seconds, if the car never reaches the speed.
  for (int i = 0; i < 500 && car_->speed < 30.f; ++i) Settle(kFrame);
  record_->throttleInput = 0.4f;
  // Starts the two-second wait again: the check after 1.5 s falls before its end, the one after
  // 2.5 s past it.
  rig_->Drag({10.f, 0.f});
  Settle(1.5f);
  EXPECT_NE(rig_->orbitYaw, 0.f);  // driving, but changed less than two seconds ago
  Settle(1.f);
  // Confirms that the car was still moving fast, so the return is tested under its own condition.
  EXPECT_GE(std::abs(car_->speed), 25.f);
  EXPECT_EQ(rig_->orbitYaw, 0.f);
  EXPECT_EQ(rig_->orbitPitch, 0.f);
}

TEST_F(VehicleCamera, LookingBackSnapsTheAngleChaseRoundAndReversesTheLookChase) {
  for (TPSMode variant : {TPSMode::TPS1, TPSMode::TPS2}) {
    SCOPED_TRACE(static_cast<int>(variant));
    rig_->tpsVariant = variant;
    // The first variant leaves the key held, so it is released and the view gets two seconds to
    // swing forward again.
    InputFeed::KeyUp(KeyCode::B);
    Settle(2.f);
    InputFeed::KeyDown(KeyCode::B);  // held: the input manager raises look back every frame
    Settle(kFrame);
    const Quaternion facingFront = Quaternion::Euler(0, 180, 0);
    EXPECT_FALSE(std::isnan(rig_->carriedRotation.w));
    if (variant == TPSMode::TPS1) {
      // Smooth time 0 turns the view at once to face the car's front.
      EXPECT_LT(Quaternion::Angle(rig_->carriedRotation, facingFront), 0.5f);
    } else {
      // Turning with the normal blend.
      EXPECT_LT(Quaternion::Angle(rig_->carriedRotation, Quaternion::Identity()), 90.f);
      // This variant has to pass twice: less than 90 degrees from its start after one frame, yet
      // round to the front in the end.
      Settle(3.f);
      EXPECT_LT(Quaternion::Angle(rig_->carriedRotation, facingFront), 1.f);
    }
  }
}

TEST_F(VehicleCamera, TheRigLetsGoOfACarThatIsDisabledOrDestroyed) {
  rig_->SetTarget(car_);
  rig_->SetCameraMode(CameraMode::FPS);
  Settle(0.5f);
  ASSERT_EQ(rig_->mode, CameraMode::FPS);
  const Vector3 where = View().GetPosition();

  car_->GetGameObject().SetActive(false);
  Step();
  EXPECT_FALSE(rig_->target.playerVehicle);
  // Losing the target must leave the view where it was, not throw it elsewhere.
  ExpectNear(View().GetPosition(), where, 1e-3f, "after the car was disabled");

  car_->GetGameObject().SetActive(true);  // it announces itself and is followed again
  Settle(0.5f);
  ASSERT_EQ(rig_->target.playerVehicle.Get(), car_);
  rig_->SetCameraMode(CameraMode::FPS);
  Settle(0.5f);
  Object::Destroy(&car_->GetGameObject());
  car_ = nullptr;
  // Step instead of Settle, which would go through the cleared car_.
  Step(3);
  // A camera still attached to the car's objects would have been destroyed along with them.
  ASSERT_TRUE(rig_->sceneCamera);
  EXPECT_TRUE(rig_->IsCameraActive());
  EXPECT_FALSE(rig_->target.playerVehicle);
}

TEST_F(VehicleCamera, TheFollowDistanceFitsTheCarsSizeWithinTwoSeconds) {
  const float size = TORV_BoundsUtility::BoundsMaxExtent(car_->GetTransform());
  // Rules out bounds that measured next to nothing, which would make the fit below meaningless.
  ASSERT_GT(size, 1.f);
  rig_->SetTarget(car_);
  rig_->FitToVehicle();
  Settle(0.5f);
  // At most four metres a second.
  EXPECT_NEAR(std::abs(rig_->tpsDistance - 6.5f), std::min(2.f, std::abs(2.9f * size - 6.5f)),
              0.1f);
  Settle(2.f);
  EXPECT_FLOAT_EQ(rig_->tpsDistance, 2.9f * size);
  EXPECT_FLOAT_EQ(rig_->tpsHeight, 0.65f * size);
}

TEST_F(VehicleCamera, AHitchedTrailerWidensTheViewToCarAndTrailerAndItsReleaseBack) {
  TORV_DemoTrailerPrefab::Register();
  GameObject* towed =
      Instantiate(TORV_DemoTrailerPrefab::kName, Vector3{0, 0.45f, -6.f}, Quaternion::Identity());
  auto* trailer = towed->GetComponent<TORV_Trailer>();
  ASSERT_NE(trailer, nullptr);
  rig_->SetTarget(car_);
  rig_->fitOnTarget = true;
  Settle(1.5f);  // past the trailer's cooldown
  // Measured before the hitch, so it can serve again as the expected size after the release.
  const float car = TORV_BoundsUtility::BoundsMaxExtent(car_->GetTransform());
  const float both = car + TORV_BoundsUtility::BoundsMaxExtent(towed->GetTransform());
  trailer->AttachTrailer(car_);
  Settle(3.f + kFrame);
  EXPECT_FLOAT_EQ(rig_->tpsDistance, TORV_Camera::kFitDistance * both);
  EXPECT_FLOAT_EQ(rig_->tpsHeight, TORV_Camera::kFitHeight * both);
  Settle(1.f);
  trailer->DetachTrailer();
  Settle(2.f + kFrame);
  EXPECT_FLOAT_EQ(rig_->tpsDistance, TORV_Camera::kFitDistance * car);
}

TEST_F(VehicleCamera, TheRoadsideCameraNarrowsWithDistanceAndMovesAheadOfAPassingCar) {
  rig_->SetTarget(car_);
  rig_->SetCameraMode(CameraMode::FIXED);
  Settle(0.5f);
  TORV_FixedCamera& roadside = *TORV_FixedCamera::Find();
  ASSERT_TRUE(roadside.active);
  // The car stands still, so this one reading stays good for the offsets below.
  const Vector3 car = car_->GetTransform().GetPosition();
  for (auto [distance, fov] : {std::pair{4.f, 64.f}, {10.f, 48.f}, {40.f, 20.f}}) {
    roadside.GetTransform().SetPosition(car + Vector3{distance, 0, 0});
    Settle(kFrame);
    EXPECT_NEAR(rig_->targetFov, fov, 0.05f) << distance;
  }

  // Beyond fifty metres it moves: nothing stands ahead on the road, so it goes 45 metres ahead
  // and 2.5 to 7.5 metres up.
  roadside.GetTransform().SetPosition(car + Vector3{0, 0, -60.f});
  Settle(kFrame);
  const Vector3 placed = roadside.GetTransform().GetPosition();
  const Vector3 flat{placed.x - car.x, 0.f, placed.z - car.z};
  EXPECT_NEAR(flat.Magnitude(), 45.f, 0.5f);
  // It was put 60 metres behind, so this tells a place ahead of the car from one 45 metres back.
  EXPECT_GT(flat.z, 40.f);
  EXPECT_GE(placed.y - car.y, 2.5f - 0.05f);
  EXPECT_LE(placed.y - car.y, 7.5f + 0.05f);

  // A mode change clears its flag: it stays where it is.
  rig_->SetCameraMode(CameraMode::TPS);
  Settle(kFrame);
  EXPECT_FALSE(roadside.active);
  // The same spot that made it move above, now without effect.
  roadside.GetTransform().SetPosition(car + Vector3{0, 0, -60.f});
  Settle(kFrame);
  ExpectNear(roadside.GetTransform().GetPosition(), car + Vector3{0, 0, -60.f}, 1e-4f, "idle");
}

TEST_F(VehicleCamera, TheCirclingCameraTurnsRoundItsTargetOnlyWhenItHasOne) {
  GameObject* holder = GameObject::Create("Circling", Vector3{3, 4, 5}, Quaternion::Identity());
  auto* circling = holder->AddComponent<TORV_CirclingCamera>();
  Settle(1.f);
  ExpectNear(holder->GetTransform().GetPosition(), {3, 4, 5}, 1e-5f, "without a target");

  circling->lookTarget = &car_->GetTransform();
  const float start = circling->heading;
  Step(50);
  // Fifty steps of 0.02 s make one second, so the turn is 12.5 degrees a second. The difference is
  // taken because the heading need not start at 0.
  EXPECT_NEAR(circling->heading - start, 12.5f, 1e-3f);
  const Vector3 offset = holder->GetTransform().GetPosition() - car_->GetTransform().GetPosition();
  EXPECT_NEAR(offset.Magnitude(), circling->distance, 1e-3f);
  EXPECT_NEAR(holder->GetTransform().GetEulerAngles().x, circling->pitch, 1e-2f);
}

TEST_F(VehicleCamera, AHoodPointOnAJointIsTiedToItsCarUnlessItAlreadyIsTied) {
  Rigidbody* other = GameObject::Create("Other Body")->AddComponent<Rigidbody>();
  for (bool tied : {false, true}) {
    SCOPED_TRACE(tied);
    GameObject* point = GameObject::Create("Swaying Hood", &Points().GetTransform());
    point->AddComponent<Rigidbody>()->SetUseGravity(false);
    auto* joint = point->AddComponent<ConfigurableJoint>();
    if (tied) joint->SetConnectedBody(other);
    // Added last, so that the joint, and its tie if there is one, is already in place when the
    // hood camera looks for it.
    point->AddComponent<TORV_HoodCamera>();
    Step();
    EXPECT_EQ(joint->GetConnectedBody(), tied ? other : car_->RigidBody());
    // Removed at once, so the next pass does not meet this pass's point.
    Object::DestroyImmediate(point);
  }
}

}  // namespace
}  // namespace vex
