#pragma once

#include "game/vehicle/core/component.hpp"

namespace vex {

class BoxCollider;
class Collider;
class TORV_Trailer;

// A hitch: a small trigger box on a vehicle or on a trailer. When the vehicle's hitch touches a
// trailer's, the trailer is hitched to that vehicle. A trailer's hitch belongs to no vehicle.
class TORV_TrailerAttacher : public TORV_Component {
 public:
  static constexpr float kHitchOffset = 2.75f;

  // The trailer among the parents (inactive ones too), found on first use.
  TORV_Trailer* GetTrailer();
  // The layer of hitches, named by the package and made on first use: hitches meet only each
  // other, so that a hitch costs the physics step nothing while no trailer is near.
  static int HitchLayer();
  // The editor's set-up of a vehicle's hitch: the attacher layer, behind the vehicle, a trigger
  // box 0.1 × 1 × 0.1 m.
  void SetUpTrigger();

  Ref<TORV_Trailer> trailer;
  Ref<TORV_Trailer> attachedTrailer;
  Ref<BoxCollider> trigger;

 protected:
  bool RegisterInto(TORV_MainComponent& car) override;
  // A hitch may live outside any vehicle: no controller is no error here.
  void Awake() override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace vex
