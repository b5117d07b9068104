#pragma once

#include "engine/core/behaviour.hpp"
#include "engine/core/event.hpp"
#include "engine/ui/pointer_handlers.hpp"

namespace vex {

// A steering wheel that springs back to the centre: a finger drags it up to 90 degrees either
// way, and once released it returns at 300 degrees per second. It writes the control hub's
// steering every frame.
class CenteringWheel : public Behaviour,
                       public PointerDownHandler,
                       public DragHandler,
                       public PointerUpHandler {
 public:
  static constexpr float kMaxAngle = 90.f;
  static constexpr float kReturnSpeed = 300.f;  // degrees per second

  void OnPress(bool pressed) { released_ = !pressed; }
  void Reset();

  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;

  float Angle() const { return angle_; }
  float SensitivityFactor() const { return sensitivityFactor_; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void RefreshSensitivity();
  void WriteSteering() const;

  float angle_ = 0.f;
  bool released_ = true;
  float sensitivityFactor_ = 0.5f;
  ListenerId sensitivity_;
};

}  // namespace vex
