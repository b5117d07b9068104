#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine_handle.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/layer_mask.hpp"
#include "game/vehicle/core/component.hpp"

namespace vex {

class Camera;
class GameObject;
class Routine;
class Transform;
class TORV_CarController;
class TORV_HoodCamera;
class TORV_WheelCamera;
struct TORV_Inputs;

enum class CameraMode { TPS = 0, FPS = 1, WHEEL = 2, FIXED = 3, CINEMATIC = 4, TOP = 5 };
enum class TPSMode { TPS1 = 0, TPS2 = 1 };

// The followed vehicle and its two camera points, looked up among its active children on first
// use. A new vehicle gets a new target, so the points never outlive their vehicle.
class CameraTarget {
 public:
  CameraTarget() = default;
  explicit CameraTarget(TORV_CarController* vehicle);

  TORV_HoodCamera* HoodCamera();
  TORV_WheelCamera* WheelCamera();

  Ref<TORV_CarController> playerVehicle;
  // The trailer the vehicle tows, set by the trailer as it is hitched: the occlusion casts look
  // past it as they do past the vehicle, so that the view fitted to both stays behind it.
  Ref<GameObject> towedTrailer;

 private:
  Ref<TORV_HoodCamera> hoodCamera_;
  Ref<TORV_WheelCamera> wheelCamera_;
};

// The camera rig that follows the player's vehicle: the rig object carries this component, a
// pivot child carries small offsets, and the scene camera hangs under the pivot. Six modes:
// third person behind the car (two chase variants), on the hood point, on the wheel point, a
// roadside fixed camera, a scripted cinematic rig, and a top view. Orbit by drag or look axes,
// look back, eased field of view, an occlusion test with collision avoidance, and the follow
// distance fitted to the vehicle's size.
//
// On the hood and wheel points the rig takes the point's pose after all updates instead of
// becoming the point's child, so a vehicle that is disabled or destroyed never takes the scene
// camera with it; the rig lets go of such a vehicle and stays where it is.
class TORV_Camera : public TORV_GenericComponent {
 public:
  TORV_Camera() = default;
  // Its event subscriptions belong to this one rig.
  TORV_Camera(const TORV_Camera&) = delete;

  static constexpr int kModeCount = 6;
  // Seconds between two mode changes of the automatic cycle.
  static constexpr float kAutoCycleSeconds = 10.f;
  // Distance and height of the third-person view per unit of the vehicle's size.
  static constexpr float kFitDistance = 2.9f;
  static constexpr float kFitHeight = 0.65f;

  void SetTarget(TORV_CarController* vehicle);
  void RemoveTarget();
  void ChangeCamera();
  void SetCameraMode(CameraMode newMode) { mode = newMode; }
  void SetLookBack(bool held) { lookBack = held; }
  void SetOrbitHeld(bool held) { orbitHeld = held; }
  // Orbit input from a pointer drag, in pixels; ignored unless `dragOrbit`.
  void Drag(const Vector2& delta);
  // Fit the third-person distance and height to the vehicle, to one object, or to the sum of
  // two or three objects (a car and its trailer), over two or three seconds.
  void FitToVehicle();
  void FitToObject(GameObject& object);
  void FitToObjects(GameObject& first, GameObject& second, GameObject* third = nullptr);
  bool IsCameraActive() const;
  // Whether the target and the scene can serve `candidate` (TPS always can).
  bool IsModeAvailable(CameraMode candidate);

  CameraTarget target;
  bool cameraEnabled = true;
  Ref<Camera> sceneCamera;
  Ref<Transform> pivot;
  std::shared_ptr<TORV_Inputs> inputs;
  CameraMode mode = CameraMode::TPS;
  CameraMode previousMode = CameraMode::TPS;
  TPSMode tpsVariant = TPSMode::TPS2;
  bool tpsFollowPitch = true;
  bool tpsFollowYaw = true;
  bool tpsFollowRoll = false;
  bool tpsHoldInAir = true;
  bool useInertiaOffset = false;
  bool enableTopMode = false;
  bool enableHoodMode = true;
  bool tpsOrbit = true;
  bool hoodOrbit = true;
  bool dragOrbit = true;
  bool orbitHeld = false;
  bool enableWheelMode = true;
  bool enableFixedMode = true;
  bool enableCinematicMode = true;
  bool topOrthographic = false;
  bool occlusionCheck = true;
  std::uint32_t occlusionLayers = LayerMask::kEverything;
  bool isOccluded = false;
  bool autoCycle = false;
  float autoCycleTimer = 0.f;
  Vector3 topAngles{45.f, 45.f, 0.f};
  float topDistance = 100.f;
  float topLeadMax = 10.f;
  float topLead = 0.f;
  Vector3 topFocus;
  int followDirection = 1;
  float tpsDistance = 6.5f;
  float tpsHeight = 1.5f;
  float tpsRotationDamping = 0.5f;
  float tpsTiltMax = 15.f;
  float tpsTiltScale = 1.f;
  float tpsRollBias = 0.f;
  float tpsPitchBias = 7.5f;
  bool fitOnTarget = true;
  bool followReversing = true;
  Vector3 tpsAimOffset{0.f, 0.f, 0.2f};
  Vector3 presetOrbit;
  Quaternion carriedRotation = Quaternion::Identity();
  float tpsTilt = 0.f;
  float targetFov = 60.f;
  float tpsFovMin = 40.f;
  float tpsFovMax = 60.f;
  float hoodFov = 60.f;
  float wheelFov = 60.f;
  float topSizeMin = 10.f;
  float topSizeMax = 20.f;
  int cycleIndex = 0;
  float pitchSpeed = 0.f;
  float yawSpeed = 0.f;
  float rollSpeed = 0.f;
  Vector3 inertiaSpeed;
  Vector3 inertiaTarget;
  Vector3 lastLocalVelocity;
  Vector3 inertiaOffset;
  Vector3 pivotOffset;
  Quaternion pivotTilt = Quaternion::Identity();
  float zoomOffset = 0.f;
  float orbitYaw = 0.f;
  float orbitPitch = 0.f;
  float orbitYawSmooth = 0.f;
  float orbitPitchSmooth = 0.f;
  float orbitPitchMin = -15.f;
  float orbitPitchMax = 70.f;
  float orbitYawSensitivity = 100.f;
  float orbitPitchSensitivity = 100.f;
  float orbitSmoothing = 40.f;
  bool orbitAutoReset = true;
  float orbitResetTimer = 0.f;
  float lastOrbitYaw = 0.f;
  float lastOrbitPitch = 0.f;
  bool lookBack = false;
  Ref<Transform> inertiaPivot;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;
  void FixedUpdate() override;

 private:
  // The followed vehicle when the rig has work to do; none otherwise. A vehicle that went away
  // (destroyed, disabled or inactive) is let go of here.
  TORV_CarController* FollowedVehicle();
  void SetupMode();
  void ReadOrbitInput(float dt);
  void UpdateOrbitReset(TORV_CarController& vehicle, float dt);
  void UpdateMount(Transform& point, const Quaternion* rotation);
  void UpdateFPS(TORV_CarController& vehicle);
  void UpdateFixed();
  void UpdateCinematic();
  void UpdateTop(TORV_CarController& vehicle);
  void FollowTPS1(TORV_CarController& vehicle, float dt);
  void FollowTPS2(TORV_CarController& vehicle, float dt);
  void UpdateInertiaPivot(float dt);
  void UpdateInertiaTarget(TORV_CarController& vehicle);
  void EasePivot(float dt);
  void CheckOcclusion(TORV_CarController& vehicle);
  void AvoidCollision(TORV_CarController& vehicle, const Vector3& from);
  const Transform* TowedTransform() const;
  float InertiaPitch(TORV_CarController& vehicle, float scale) const;
  void SetFieldOfView(float fov);
  void StartFit(float size, float seconds, float rate);
  Routine Fit(float size, float seconds, float rate);

  std::vector<Subscription> subscriptions_;
  RoutineHandle fit_;
};

}  // namespace vex
