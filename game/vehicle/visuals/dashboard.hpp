#pragma once

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/render/light.hpp"
#include "engine/ui/text.hpp"
#include "game/vehicle/core/component.hpp"

namespace vex {

// The cockpit of a vehicle: the steering wheel turns with the steering, two needles (engine and
// road speed) swing with optional read-outs, and the interior lights come on with the low beams.
class TORV_Dashboard : public TORV_Component {
 public:
  enum class SteeringWheelAxis { XAxis = 0, YAxis = 1, ZAxis = 2 };
  enum class DialAxis { X = 0, Y = 1, Z = 2 };

  // A needle: turned back from its rest pose by `multiplier` degrees per unit of its value.
  struct RPMDial {
    Ref<GameObject> dial;
    float multiplier = 0.05f;
    DialAxis rotateAround = DialAxis::Z;
    Quaternion defaultRotation = Quaternion::Identity();
    Ref<Text> text;

    void CaptureDefaultRotation();
    void SetValue(float value);
  };

  struct InteriorLight {
    Ref<Light> lightSource;
    float intensity = 1.f;
    LightRenderMode renderMode = LightRenderMode::Auto;

    void ApplyRenderMode();
    // At once, without fading.
    void SetOn(bool on);
  };

  Ref<Transform> steeringWheel;
  // All zero until the wheel's rest pose is taken in the first frame.
  Quaternion defaultSteeringWheelRotation{0.f, 0.f, 0.f, 0.f};
  SteeringWheelAxis steeringWheelRotateAxis = SteeringWheelAxis::ZAxis;
  float steeringWheelAngleMultiplier = 3.f;
  float steeringWheelSmoothness = 5.f;
  RPMDial rpmDial;
  RPMDial speedDial;
  std::vector<InteriorLight> interiorLights;

 protected:
  bool RegisterInto(TORV_MainComponent& car) override;
  void Start() override;
  void Update() override;

 private:
  void TurnSteeringWheel(const TORV_CarController& car);
  // Whether the rest pose still has to be taken: worked out again only when it was written.
  bool RestPoseUnset();

  Quaternion checkedRestPose_{0.f, 0.f, 0.f, 0.f};
  bool restPoseChecked_ = false;
  bool restPoseUnset_ = true;
};

}  // namespace vex
