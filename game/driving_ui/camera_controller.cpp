/*
 * Places the camera for the chosen view and pulls a follower object along behind it. Bind supplies
 * the anchors and the car, SetView or GameOver picks the view, and each LateUpdate runs that
 * view's step and then the follower's. Update separately sizes the wind particles by whether the
 * car is boosting. A view whose position anchor is missing leaves the camera where it is.
 */
#include "game/driving_ui/camera_controller.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/time/time.hpp"
#include "game/race/common/player_car_interface.hpp"
#include "game/race/common/run_timer.hpp"
#include "game/race/presentation/camera_offsets.hpp"
#include "game/race/run/core_manager.hpp"

namespace vex {
namespace {

// The scenes whose wind particles are drawn smaller.
bool IsCompactWindScene(int buildIndex) {
  return buildIndex == 3 || buildIndex == 5 || buildIndex == 7;
}

// Moves toward the target by at most maxStep, landing on it rather than overshooting.
Vector3 MoveTowards(const Vector3& from, const Vector3& to, float maxStep) {
  const Vector3 gap = to - from;
  const float length = gap.Magnitude();
  // Returning the target itself also covers a zero gap, which could not be divided by its length.
  if (length <= maxStep || length == 0.f) return to;
  return from + gap / length * maxStep;
}

}  // namespace

VEXCameraController::VEXCameraController() = default;
VEXCameraController::~VEXCameraController() = default;

void VEXCameraController::Awake() {
  if (!camera) camera = GetGameObject().GetComponent<Camera>();
  // Kept before a view changes the field of view, because RacingStep restores this value.
  if (Camera* cam = camera.Get()) baseFieldOfView_ = cam->FieldOfView();
}

void VEXCameraController::Bind(Transform* racingAnchor, Transform* interiorAnchor,
                               Transform* hoodAnchor, Transform* exteriorAnchor, IPlayerCar* car) {
  racingAnchor_ = racingAnchor;
  interiorAnchor_ = interiorAnchor;
  hoodAnchor_ = hoodAnchor;
  exteriorAnchor_ = exteriorAnchor;
  car_ = car;
  // Decided once per Bind, so the scene that counts is the one active at that moment.
  compactWind_ = IsCompactWindScene(SceneManager::GetActiveScene().GetBuildIndex());
}

// Numbers outside 0 to 5 select None, which leaves the camera still. Switching away from GameOver
// also stops its timer, so an old countdown does not run on under the new view.
void VEXCameraController::SetView(int view) {
  view_ = (view >= 0 && view <= 5) ? static_cast<View>(view) : View::None;
  if (view_ != View::GameOver && gameOverTimer_) gameOverTimer_->Stop();
  const bool far = view_ == View::RacingView || view_ == View::Exterior;
  if (Camera* cam = camera.Get()) cam->SetNearClipPlane(far ? kFarNearClip : kCloseNearClip);
}

void VEXCameraController::GameOver(float flyVelocity, float duration,
                                   std::function<void()> onComplete) {
  // The position is taken once, and the view step places the camera relative to it.
  gameOverPosition_ = GetGameObject().GetTransform().GetPosition();
  flyDistance_ = 0.f;
  flyVelocity_ = flyVelocity;
  SetView(static_cast<int>(View::GameOver));
  // The timer is made on the first call and reused by later ones, which replace its duration and
  // completion.
  if (!gameOverTimer_) gameOverTimer_ = std::make_unique<RunTimer>("GameOverView", true);
  gameOverTimer_->SetDuration(duration);
  gameOverTimer_->completion = [this, done = std::move(onComplete)] {
    // The view is cleared before `done` runs, so a view that `done` selects is not overwritten.
    SetView(static_cast<int>(View::None));
    if (done) done();
  };
  gameOverTimer_->Restore();
  gameOverTimer_->Begin(*this);
}

Vector3 VEXCameraController::Offset() const {
  return offsets ? offsets->offset : Vector3::Zero();
}

void VEXCameraController::LateUpdate() {
  StepViews(Time::DeltaTime());
}

void VEXCameraController::StepViews(float dt) {
  switch (view_) {
    case View::RacingView:
      RacingStep();
      break;
    case View::Exterior:
      ChaseStep(dt);
      break;
    case View::Interior:
      if (Transform* anchor = interiorAnchor_.Get()) CockpitStep(*anchor, dt);
      break;
    case View::Hood:
      if (Transform* anchor = hoodAnchor_.Get()) CockpitStep(*anchor, dt);
      break;
    case View::GameOver:
      flyDistance_ += flyVelocity_ * dt;
      // Starting from the stored position each frame keeps the offset from adding up.
      GetGameObject().GetTransform().SetPosition(gameOverPosition_ + Offset());
      break;
    case View::None:
      break;
  }
  // Must come after the view's step, as the follower is measured against the camera position just
  // set.
  FollowerStep(dt);
}

void VEXCameraController::RacingStep() {
  Transform* anchor = racingAnchor_.Get();
  if (!anchor) return;
  const CameraOffsets::RacingOffsets racing =
      offsets ? offsets->racing : CameraOffsets::RacingOffsets{};
  const Vector3 at = anchor->GetPosition();
  const Vector3 offset = Offset();
  Transform& self = GetGameObject().GetTransform();
  // The world x stays on the road's centre line whatever lane the car takes.
  self.SetPosition({offset.x, at.y + racingHeight + racing.heightOffset + offset.y,
                    at.z - racingBack + racing.zOffset + offset.z});
  // The pitch is multiplied on the right, so it tilts about the anchor's own axis, while the
  // position above is offset along world axes.
  self.SetRotation(anchor->GetRotation() *
                   Quaternion::Euler(racingPitch + racing.pitchOffset, 0.f, 0.f));
  // The chase and cockpit views set a field of view of their own, so it has to be put back here.
  if (Camera* cam = camera.Get()) cam->SetFieldOfView(baseFieldOfView_);
}

void VEXCameraController::ChaseStep(float dt) {
  Transform* anchor = exteriorAnchor_.Get();
  if (!anchor) return;
  const CameraOffsets::ChaseOffsets chase =
      offsets ? offsets->chase : CameraOffsets::ChaseOffsets{};
  Transform& self = GetGameObject().GetTransform();
  // Only the yaw is smoothed. The position below is built from the smoothed yaw, so in a turn the
  // camera swings round behind the car with a delay.
  const float yaw = yawSmoother_.Step(self.GetEulerAngles().y, anchor->GetEulerAngles().y,
                                      chaseYawTime, Mathf::Infinity, dt);
  const float distance = topView_ ? topBack : backDistanceTPS;
  const float height = topView_ ? topHeight : backHeightTPS;
  const Vector3 forward = Quaternion::Euler(0.f, yaw, 0.f) * Vector3::Forward();
  // Distance follows the yaw, but the chase offsets are added in world axes and do not turn with
  // the car.
  self.SetPosition(anchor->GetPosition() - forward * distance +
                   Vector3::Up() * (height + chase.heightOffset) +
                   Vector3{chase.xOffset, 0.f, chase.zOffset} + Offset());
  self.SetRotation(Quaternion::Euler(chasePitch + chase.pitchOffset, yaw, 0.f));
  if (Camera* cam = camera.Get()) cam->SetFieldOfView(kChaseFieldOfView);
}

// Both cockpit views turn toward the interior anchor; the hood view only sits elsewhere.
void VEXCameraController::CockpitStep(Transform& positionAnchor, float dt) {
  const CameraOffsets::CockpitOffsets cockpit =
      offsets ? offsets->cockpit : CameraOffsets::CockpitOffsets{};
  Transform& self = GetGameObject().GetTransform();
  if (Camera* cam = camera.Get()) cam->SetFieldOfView(cockpit.fieldOfView);
  // The forward offset is turned by the anchor, so it points along the anchor's own z axis.
  self.SetPosition(positionAnchor.GetPosition() +
                   positionAnchor.GetRotation() * Vector3{0.f, 0.f, cockpit.forwardOffset} +
                   Offset());
  if (Transform* interior = interiorAnchor_.Get()) {
    // The position is taken at once but the rotation eases in: a step of 0.02 s covers 0.14 of the
    // remaining turn. Without an interior anchor the rotation stays as it is.
    self.SetRotation(Quaternion::Slerp(self.GetRotation(), interior->GetRotation(), dt * 7.f));
  }
}

void VEXCameraController::FollowerStep(float dt) {
  Transform* trail = follower.Get();
  if (!trail) return;
  const IPlayerCar* car = car_.Get();
  const float speed = car ? car->GetSpeed() : 0.f;
  // The lower bound of 0.8 keeps the follower moving when the car stands still or is missing, and
  // keeps the division by d * d below away from zero.
  const float d = std::clamp(speed * dt, 0.8f, 5.f);
  const Vector3 cameraAt = GetGameObject().GetTransform().GetPosition();
  const Vector3 at = trail->GetPosition();
  const float gap = cameraAt.z - at.z;
  if (gap > 0.f) {
    // The further behind, the larger the step: a gap of 8 with d at 1 allows 8 * 0.125 + 1 = 2.
    trail->SetPosition(MoveTowards(at, cameraAt, gap * 0.125f + d));
  } else {
    // Level with the camera or ahead of it, the follower aims at a point d further along z in
    // small steps that shrink with speed: 0.625 at d = 0.8, 0.016 at d = 5.
    trail->SetPosition(MoveTowards(at, cameraAt + Vector3{0.f, 0.f, d}, 0.4f / (d * d)));
  }
}

void VEXCameraController::Update() {
  ParticleSystem* wind = windEffect.Get();
  if (!wind) return;
  const CoreManager* core = CoreManager::Find();
  // Once the run has ended the particles keep their last size; with no CoreManager the sizing goes
  // on.
  if (core && core->HasRunEnded()) return;
  const IPlayerCar* car = car_.Get();
  const bool boosting = car && car->IsBoosting();
  // Boosting doubles the size in both cases, and the compact scenes use three quarters of the
  // usual one.
  if (compactWind_) {
    wind->main.startSize = boosting ? 0.015f : 0.0075f;
  } else {
    wind->main.startSize = boosting ? 0.02f : 0.01f;
  }
}

}  // namespace vex
