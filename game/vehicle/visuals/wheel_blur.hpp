#pragma once

#include <memory>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "game/vehicle/core/component.hpp"

namespace vex {

class TORV_WheelCollider;

// A motion-blurred disc over every wheel, made from the settings' template: it sits on the wheel
// model, turns with the wheel's spin and steering, leans with its camber, and its material gets
// a blur amount that grows with the wheel's speed (1 at 2000 rpm).
class TORV_WheelBlur : public TORV_Component {
 public:
  struct Wheel {
    Ref<MeshRenderer> blurredWheel;
    Ref<TORV_WheelCollider> wheelCollider;
    float wheelRPM = 0.f;  // the spin angle so far, in degrees
    int facing = 0;        // the side the disc was last turned to face (0: not yet)
    float scale = 0.f;     // the scale it was last given
    // The camber (signed by side) and steering angle the pivot's lean and steer were made for.
    float leanedCamber = 0.f;
    float leanedSteer = 0.f;
    Quaternion leanAndSteer = Quaternion::Identity();
  };

  void ResetState() override;

  std::vector<Wheel> wheels;
  std::shared_ptr<Material> blurMaterial;
  Vector3 blurOffset{0.1f, 0.f, 0.f};
  float blurScale = 0.06f;
  float spinFactor = 0.25f;
  std::vector<float> blurAmounts;
  float blurSmoothness = 20.f;

 protected:
  bool RegisterInto(TORV_MainComponent& car) override;
  void Start() override;
  void Update() override;

 private:
  void CreateBlurredWheels();
  // Only the discs this component made: the object it sits on may hold other parts.
  void DestroyBlurredWheels();
  // `rootInHere`: the vehicle's rotation in this object's space.
  void Place(Wheel& wheel, const Quaternion& rootInHere);
  Quaternion RootInHere();
  void SetBlur(std::size_t index, float amount);

  std::vector<Ref<GameObject>> discs_;
  std::vector<std::shared_ptr<Material>> materials_;
};

}  // namespace vex
