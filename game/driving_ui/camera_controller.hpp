#pragma once

#include <functional>
#include <memory>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "game/driving_ui/angle_smoother.hpp"
#include "game/race/common/player_car_interface.hpp"
#include "game/race/run/run_screens.hpp"

namespace vex {

class Camera;
class IPlayerCar;
class ParticleSystem;
class RunTimer;
class Transform;
struct CameraOffsets;

// The driving camera: follows the player car in the racing, exterior chase, interior or hood
// view, holds still in the game-over view, sets its near clip plane per view and drags a wind
// particle follower behind it whose particles grow while the car boosts.
class VEXCameraController : public Behaviour, public RunCamera {
 public:
  enum class View : int {
    None = 0,
    RacingView = 1,
    Exterior = 2,
    Interior = 3,
    Hood = 4,
    GameOver = 5
  };

  static constexpr float kFarNearClip = 0.3f;
  static constexpr float kCloseNearClip = 0.12f;
  static constexpr float kChaseFieldOfView = 55.f;

  float racingBack = 7.5f;
  float racingHeight = 9.f;
  float racingPitch = 36.f;
  float chaseYawTime = 3.f;
  float topBack = 10.f;
  float topHeight = 10.f;
  float chasePitch = 3.f;
  float backDistanceTPS = 7.f;
  float backHeightTPS = 1.5f;
  Ref<Transform> follower;
  Ref<Camera> camera;
  Ref<ParticleSystem> windEffect;
  // The car's camera offsets, handed over by the run; none until the car is bound.
  CameraOffsets* offsets = nullptr;

  VEXCameraController();
  ~VEXCameraController() override;

  void Bind(Transform* racingAnchor, Transform* interiorAnchor, Transform* hoodAnchor,
            Transform* exteriorAnchor, IPlayerCar* car) override;
  void SetOffsets(CameraOffsets* carOffsets) override { offsets = carOffsets; }
  void SetView(int view) override;
  // Holds the camera where it is for `duration` seconds of real time, then leaves it unmoving
  // (view None) and runs `onComplete`. A second call replaces the pending one.
  void GameOver(float flyVelocity, float duration, std::function<void()> onComplete) override;
  // The exterior view from high above instead of behind (the player's stored top-view choice).
  void SetTopView(bool top) override { topView_ = top; }

  View CurrentView() const { return view_; }
  bool IsCompactWind() const { return compactWind_; }

  // One late-frame step of the current view and the follower.
  void StepViews(float dt);

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void RacingStep();
  void ChaseStep(float dt);
  void CockpitStep(Transform& positionAnchor, float dt);
  void FollowerStep(float dt);
  Vector3 Offset() const;

  Ref<Transform> racingAnchor_;
  Ref<Transform> interiorAnchor_;
  Ref<Transform> hoodAnchor_;
  Ref<Transform> exteriorAnchor_;
  Ref<IPlayerCar> car_;
  View view_ = View::None;
  float baseFieldOfView_ = 60.f;
  float flyVelocity_ = 0.f;
  float flyDistance_ = 0.f;
  Vector3 gameOverPosition_;
  std::unique_ptr<RunTimer> gameOverTimer_;
  AngleSmoother yawSmoother_;
  bool compactWind_ = false;
  bool topView_ = false;
};

}  // namespace vex
