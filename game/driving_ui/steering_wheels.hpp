#pragma once

#include "engine/core/behaviour.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector2.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/pointer_handlers.hpp"

namespace vex {

// The angle-following steering wheel: it turns by the change of the finger's angle around its
// centre and springs back when released. It writes the control hub's steering every frame. A
// wheel with no steering range steers nothing.
class VEXSteeringWheel : public Behaviour,
                         public PointerDownHandler,
                         public DragHandler,
                         public PointerUpHandler {
 public:
  static constexpr float kDeadRadiusSquared = 400.f;  // 20 pixels

  Ref<Transform> Wheel;
  float MaxSteerAngle = 200.f;
  float ReleaseSpeed = 300.f;  // degrees per second
  Color onColor{1.f, 1.f, 1.f, 1.f};
  Color offColor{0.8f, 0.8f, 0.8f, 1.f};
  Ref<Image> steering;

  void RefreshSensitivity();
  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;

  float Output() const { return output_; }
  float WheelAngle() const { return wheelAngle_; }
  float Gain() const { return gain_; }
  // One frame's spring-back and output.
  void Step(float dt);

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  float PointerAngle(Vector2 position) const;
  void DragTo(Vector2 position);

  float output_ = 0.f;
  float wheelAngle_ = 0.f;
  float lastPointerAngle_ = 0.f;
  Vector2 centre_;
  bool held_ = false;
  float gain_ = 0.5f;
  ListenerId sensitivity_;
};

// The drag-rate steering wheel: the tangential part of the finger's movement turns it, up to 90
// degrees either way; it springs back when released.
class VEXSteeringController : public Behaviour,
                              public PointerDownHandler,
                              public DragHandler,
                              public PointerUpHandler {
 public:
  static constexpr float maxAngle = 90.f;
  static constexpr float kReturnSpeed = 300.f;

  Ref<Transform> steeringWheel;
  Ref<Transform> steeringParent;

  void RefreshSensitivity();
  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;

  float WheelAngle() const { return wheelAngle_; }
  float Gain() const { return gain_; }
  void Step(float dt);

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void RotateWheel();

  float wheelAngle_ = 0.f;
  float turnRate_ = 0.f;
  bool released_ = false;
  float gain_ = 0.5f;
  ListenerId sensitivity_;
};

}  // namespace vex
