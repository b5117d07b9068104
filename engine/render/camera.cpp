/*
 * Tracks the enabled cameras and converts points between world, viewport and screen. Viewport
 * space is the middle step: screen conversions pass through it, and its world side rests on
 * HalfExtent, which the projection matrix shares. ToViewport and ViewportToWorldPoint are
 * inverses, so a change to the lens or to the meaning of z must reach both. In these conversions z
 * is the distance ahead, positive forward; only WorldToCameraMatrix flips it.
 */
#include "engine/render/camera.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/static_state.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/mathf.hpp"
#include "engine/render/screen.hpp"

namespace vex {
namespace {

// The reset empties the vector but keeps it alive, so a reference handed out by AllCameras stays
// valid.
std::vector<Camera*>& Enabled() {
  static std::vector<Camera*>* cameras = [] {
    auto* created = new std::vector<Camera*>();  // outlives static teardown
    StaticState::RegisterReset([] { cameras->clear(); });
    return created;
  }();
  return *cameras;
}

// A point exactly in the camera's plane has no projection; it is taken a hair in front.
float SafeDepth(float z) {
  // The sign survives, so a point barely behind the camera stays behind: -1e-9 becomes -1e-6,
  // while 0 becomes 1e-6.
  constexpr float kTiny = 1e-6f;
  if (std::fabs(z) >= kTiny) return z;
  return z < 0.f ? -kTiny : kTiny;
}

}  // namespace

Camera* Camera::Main() {
  for (Camera* camera : Enabled()) {
    if (camera->IsActiveAndEnabled() && camera->GetGameObject().CompareTag(kMainCameraTag))
      return camera;
  }
  return nullptr;
}

// This is the live list: enabling or disabling a camera while looping over it changes it under the
// loop.
const std::vector<Camera*>& Camera::AllCameras() {
  return Enabled();
}

void Camera::OnEnable() {
  Enabled().push_back(this);
}
void Camera::OnDisable() {
  std::erase(Enabled(), this);
}

void Camera::SetFieldOfView(float degrees) {
  // The limits keep the tangent in HalfExtent above 0, as it is divided by, and away from the
  // infinity at 180 degrees.
  fieldOfView_ = Mathf::Clamp(degrees, 0.01f, 179.f);
}

int Camera::PixelWidth() const {
  // At least one pixel, as in PixelHeight, so that Aspect neither divides by 0 nor returns 0 for
  // an empty viewport.
  return std::max(1, Mathf::RoundToInt(static_cast<float>(Screen::Width()) * viewport_.width));
}

int Camera::PixelHeight() const {
  return std::max(1, Mathf::RoundToInt(static_cast<float>(Screen::Height()) * viewport_.height));
}

float Camera::Aspect() const {
  return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}

// At 60 degrees the half height is tan 30° = 0.577, and with an aspect of 2 the half width is
// 1.155.
Vector2 Camera::HalfExtent() const {
  const float halfHeight =
      orthographic_ ? orthographicSize_ : std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
  return {halfHeight * Aspect(), halfHeight};
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
  const Transform& transform = GetTransform();
  // The scale is fixed at one, so that scaling the object does not stretch the view.
  const Matrix4x4 pose =
      Matrix4x4::TRS(transform.GetPosition(), transform.GetRotation(), Vector3::One());
  return Matrix4x4::Scale({1, 1, -1}) * pose.Inverse();
}

// The near and far planes must differ, as both branches divide by their distance. With near 1 and
// far 3 the perspective branch has m22 = -2 and m23 = -3: z = -1 gives -1 over w = 1, and z = -3
// gives 3 over w = 3, so the planes land on -1 and 1.
Matrix4x4 Camera::ProjectionMatrix() const {
  const Vector2 half = HalfExtent();
  const float depth = far_ - near_;
  Matrix4x4 m;
  if (orthographic_) {
    m.m00 = 1.f / half.x;
    m.m11 = 1.f / half.y;
    m.m22 = -2.f / depth;
    m.m23 = -(far_ + near_) / depth;
    m.m33 = 1.f;
  } else {
    m.m00 = 1.f / half.x;
    m.m11 = 1.f / half.y;
    m.m22 = -(far_ + near_) / depth;
    m.m23 = -2.f * far_ * near_ / depth;
    m.m32 = -1.f;
  }
  return m;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  return Projector(*this).ToViewport(world);
}

Camera::Projector::Projector(const Camera& camera)
    : position_(camera.GetTransform().GetPosition()),
      half_(camera.HalfExtent()),
      orthographic_(camera.orthographic_) {
  const Quaternion toLocal = Quaternion::Inverse(camera.GetTransform().GetRotation());
  localX_ = toLocal * Vector3{1.f, 0.f, 0.f};
  localY_ = toLocal * Vector3{0.f, 1.f, 0.f};
  localZ_ = toLocal * Vector3{0.f, 0.f, 1.f};
}

Vector3 Camera::Projector::ToViewport(const Vector3& world) const {
  return LocalToViewport(ToLocal(world));
}

Vector3 Camera::Projector::ToLocal(const Vector3& world) const {
  return LocalDirection(world - position_);
}

Vector3 Camera::Projector::LocalDirection(const Vector3& direction) const {
  return localX_ * direction.x + localY_ * direction.y + localZ_ * direction.z;
}

// With a half width of 1, a point 1 to the right and 2 ahead lands at 0.5 + 1 / 2 · 0.5 = 0.75.
// Behind a perspective camera the negative divisor mirrors x and y, so callers have to look at the
// sign of z.
Vector3 Camera::Projector::LocalToViewport(const Vector3& local) const {
  const float divisor = orthographic_ ? 1.f : SafeDepth(local.z);
  return {0.5f + local.x / (divisor * half_.x) * 0.5f, 0.5f + local.y / (divisor * half_.y) * 0.5f,
          local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  const Vector2 half = HalfExtent();
  // Undoes the perspective divide: 0.75 at z = 2 with a half width of 1 gives 0.25 · 2 · 1 · 2 = 1
  // again. At z = 0 every perspective point falls on the camera's position.
  const float scale = orthographic_ ? 1.f : viewport.z;
  const Vector3 local{(viewport.x - 0.5f) * 2.f * half.x * scale,
                      (viewport.y - 0.5f) * 2.f * half.y * scale, viewport.z};
  const Transform& transform = GetTransform();
  return transform.GetPosition() + transform.GetRotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
  const float screenWidth = static_cast<float>(Screen::Width());
  const float screenHeight = static_cast<float>(Screen::Height());
  return {(viewport_.x + viewport.x * viewport_.width) * screenWidth,
          (viewport_.y + viewport.y * viewport_.height) * screenHeight, viewport.z};
}

// Inverse of ViewportToScreenPoint; the viewport's width and height must not be 0.
Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
  const float screenWidth = static_cast<float>(Screen::Width());
  const float screenHeight = static_cast<float>(Screen::Height());
  return {(screen.x / screenWidth - viewport_.x) / viewport_.width,
          (screen.y / screenHeight - viewport_.y) / viewport_.height, screen.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
  const Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, near_});
  if (orthographic_) return Ray(onNear, GetTransform().Forward());
  // The eye and the point on the near plane give the direction, so near_ must not be 0 here;
  // orthographic rays all run parallel to the forward axis.
  return Ray(onNear, onNear - GetTransform().GetPosition());
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
  return ViewportPointToRay(ScreenToViewportPoint(screen));
}

}  // namespace vex
