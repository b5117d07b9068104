#pragma once

#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/math/color.hpp"
#include "engine/math/matrix4x4.hpp"
#include "engine/math/ray.hpp"
#include "engine/math/rect.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"

namespace vex {

// What a camera clears its part of the screen to before it draws: the sky (the skybox
// material's colours, else its background colour), its background colour, only the depth (it
// draws over the cameras before it), or nothing.
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A view into the world from its object's pose, looking along the object's forward axis.
// Screen points are pixels from the bottom-left corner of the screen with z the distance in
// front of the camera; viewport points run 0..1 across the camera's part of the screen.
class Camera final : public Behaviour {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  bool IsSingleInstance() const override { return true; }

  // The first enabled camera on an active object tagged "MainCamera", or nullptr.
  static Camera* Main();
  // Every enabled camera, in the order they were enabled.
  static const std::vector<Camera*>& AllCameras();

  // Vertical field of view in degrees (clamped to 0.01..179).
  float FieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees);
  float NearClipPlane() const { return near_; }
  void SetNearClipPlane(float distance) { near_ = distance; }
  float FarClipPlane() const { return far_; }
  void SetFarClipPlane(float distance) { far_ = distance; }
  bool Orthographic() const { return orthographic_; }
  void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
  // Half the view's height in world units, for an orthographic camera.
  float OrthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size; }
  float Depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  // The camera's part of the screen, 0..1.
  const Rect& ViewportRect() const { return viewport_; }
  void SetViewportRect(const Rect& rect) { viewport_ = rect; }

  CameraClearFlags ClearFlags() const { return clearFlags_; }
  void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
  const Color& BackgroundColor() const { return background_; }
  void SetBackgroundColor(const Color& color) { background_ = color; }

  // World space to the camera's own space, which looks down -z as drawing APIs expect (the
  // world is left-handed, so z flips).
  Matrix4x4 WorldToCameraMatrix() const;
  // The camera's space to clip space (-1..1 on every axis from the near to the far plane),
  // for its field of view or orthographic size, clip planes and aspect.
  Matrix4x4 ProjectionMatrix() const;

  int PixelWidth() const;
  int PixelHeight() const;
  float Aspect() const;

  Vector3 WorldToViewportPoint(const Vector3& world) const;
  // The camera's pose and lens taken once, for projecting many points of one frame to the
  // viewport as WorldToViewportPoint does.
  class Projector {
   public:
    explicit Projector(const Camera& camera);
    Vector3 ToViewport(const Vector3& world) const;
    // The point in the camera's own frame (unscaled), and from there to the viewport: the frame
    // is linear, so the corners of a box follow from its centre and its three edges.
    Vector3 ToLocal(const Vector3& world) const;
    Vector3 LocalDirection(const Vector3& direction) const;
    Vector3 LocalToViewport(const Vector3& local) const;

   private:
    Vector3 position_;
    // The turn into the camera's frame as the images of the three axes: a visibility walk turns
    // four vectors per renderer, and a matrix does that for a third of a quaternion's cost.
    Vector3 localX_;
    Vector3 localY_;
    Vector3 localZ_;
    Vector2 half_;
    bool orthographic_;
  };
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  Ray ViewportPointToRay(const Vector3& viewport) const;
  Ray ScreenPointToRay(const Vector3& screen) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Half the view's width and height at one unit in front (perspective) or in all (ortho).
  Vector2 HalfExtent() const;

  float fieldOfView_ = 60.f;
  float near_ = 0.3f;
  float far_ = 1000.f;
  bool orthographic_ = false;
  float orthographicSize_ = 5.f;
  float depth_ = 0.f;
  Rect viewport_{0.f, 0.f, 1.f, 1.f};
  CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
  Color background_{0.19f, 0.30f, 0.47f, 0.f};
};

}  // namespace vex
