#pragma once

#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector2.hpp"
#include "engine/render/camera.hpp"

namespace vex {

// The showroom rig's orbit around the shown car: a one-finger drag turns it, and it keeps
// gliding after the finger lifts. Works only while `active` is set.
class VEXCamTouchControl : public Behaviour {
 public:
  static constexpr float dragFactor = 0.1f;  // degrees per pixel
  static constexpr float minPitch = 10.f;
  static constexpr float maxPitch = 80.f;
  static constexpr float kYawGlide = 0.97f;
  static constexpr float kPitchGlide = 0.92f;

  bool active = false;

  bool IsDragging() const { return dragging_; }
  float YawSpeed() const { return yawSpeed_; }
  // One frame of the orbit.
  void Step();

 protected:
  void Start() override;
  void Update() override { Step(); }

 private:
  bool dragging_ = false;
  bool notOverUi_ = true;
  Vector2 lastPointer_;
  float yawSpeed_ = 0.f;
  float pitchSpeed_ = 0.f;
  float leftBound_ = 0.f;
  float rightBound_ = 0.f;
  float yPos_ = 0.f;
};

// The showroom's zoom value, driven by a two-finger pinch or the mouse wheel; the garage camera
// moves read and animate it. The zoom is the field of view of its cameras, in degrees: a smaller
// value brings the car closer.
class VEXCamTouchPostion : public Behaviour {
 public:
  static constexpr float kPinchThreshold = 0.1f;

  float zoom = 0.f;
  float zoomSpeed = 1.f;
  float minZoom = 0.f;
  float maxZoom = 30.f;
  std::vector<Ref<Camera>> cam;

  void Step();

 protected:
  void Update() override { Step(); }
  // After the moves' animations have written the zoom this frame.
  void LateUpdate() override;
};

}  // namespace vex
