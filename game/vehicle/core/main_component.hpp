#pragma once

#include <memory>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/vehicle/addons/lod.hpp"
#include "game/vehicle/audio/audio.hpp"
#include "game/vehicle/core/axle.hpp"
#include "game/vehicle/core/axles.hpp"
#include "game/vehicle/core/component_search.hpp"
#include "game/vehicle/core/wheel_collider.hpp"
#include "game/vehicle/damage/damage.hpp"
#include "game/vehicle/lights/lights.hpp"
#include "game/vehicle/particles/particles.hpp"
#include "game/vehicle/powertrain/aero_dynamics.hpp"
#include "game/vehicle/powertrain/clutch.hpp"
#include "game/vehicle/powertrain/differential.hpp"
#include "game/vehicle/powertrain/engine.hpp"
#include "game/vehicle/powertrain/gearbox.hpp"
#include "game/vehicle/powertrain/other_addons.hpp"
#include "game/vehicle/powertrain/stability.hpp"
#include "game/vehicle/powertrain/vehicle_input.hpp"

namespace vex {

class TORV_CarController;
class TORV_Settings;

// The root of a vehicle: it knows every component of the vehicle. Components on direct children
// are found on first use; the others put themselves into their slots when they register. When
// the root is created it gathers and initialises every component under it. The components ask
// for each other many times per step: a known one is answered inline.
class TORV_MainComponent : public Behaviour {
 public:
  TORV_Settings& Settings();
  TORV_CarController* CarController() {
    if (TORV_CarController* known = carController.Get()) return known;
    return FindCarController();
  }
  void SetCarController(TORV_CarController* controller);
  Rigidbody* RigidBody() {
    if (Rigidbody* known = rigidBody.Get()) return known;
    return FindRigidBody();
  }
  TORV_Engine* Engine() { return FoundInChildren(engine); }
  TORV_Clutch* Clutch() { return FoundInChildren(clutch); }
  TORV_Gearbox* Gearbox() { return FoundInChildren(gearbox); }
  TORV_Differential* Differential() { return FoundInChildren(differential); }
  TORV_Axles* Axles() { return FoundInChildren(axles); }
  TORV_AeroDynamics* AeroDynamics() { return FoundInChildren(aeroDynamics); }
  TORV_VehicleInput* VehicleInput() { return FoundInChildren(vehicleInput); }
  TORV_Stability* Stability() { return FoundInChildren(stability); }
  TORV_OtherAddons* OtherAddons() { return FoundInChildren(otherAddons); }
  TORV_Audio* VehicleAudio() { return FoundInChildren(vehicleAudio); }
  TORV_Lights* Lights() { return FoundInChildren(lights); }
  TORV_Damage* Damage() { return FoundInChildren(damage); }
  TORV_Particles* Particles() { return FoundInChildren(particles); }
  TORV_LOD* LOD() { return FoundInChildren(levelOfDetail); }
  // Every wheel under the root (inactive ones included); searched again while none is known.
  const std::vector<Ref<TORV_WheelCollider>>& AllWheelColliders();
  // The axle whose wheels sit furthest forward (or back); none with fewer than two axles, and
  // then the last result is kept. An axle with one wheel is placed by that wheel.
  TORV_Axle* FrontAxle();
  TORV_Axle* RearAxle();
  // Both at once, for a caller that needs both: each wheel's place is read once.
  struct EndAxlePair {
    TORV_Axle* front = nullptr;
    TORV_Axle* rear = nullptr;
  };
  EndAxlePair EndAxles();
  // The axles with each role, refilled in place on every read (a caller may keep the list).
  const TORV_AxleList& PoweredAxles();
  const TORV_AxleList& BrakedAxles();
  const TORV_AxleList& SteeredAxles();
  const TORV_AxleList& HandbrakedAxles();

  std::shared_ptr<TORV_Settings> settings;
  std::vector<Ref<TORV_Component>> allComponents;
  std::vector<Ref<TORV_ICustomizationComponent>> allCustomizationComponents;
  Ref<TORV_CarController> carController;
  Ref<Rigidbody> rigidBody;
  Ref<TORV_VehicleInput> vehicleInput;
  Ref<TORV_Engine> engine;
  Ref<TORV_Clutch> clutch;
  Ref<TORV_Gearbox> gearbox;
  Ref<TORV_Differential> differential;
  Ref<TORV_Axles> axles;
  Ref<TORV_Axle> frontAxle;
  Ref<TORV_Axle> rearAxle;
  Ref<TORV_AeroDynamics> aeroDynamics;
  Ref<TORV_Stability> stability;
  Ref<TORV_OtherAddons> otherAddons;
  Ref<TORV_Audio> vehicleAudio;
  Ref<TORV_Lights> lights;
  Ref<TORV_Damage> damage;
  Ref<TORV_Particles> particles;
  Ref<TORV_LOD> levelOfDetail;
  std::vector<Ref<TORV_WheelCollider>> allWheelColliders;

 protected:
  void Awake() override;
  // Zeroes the controller's run-time values.
  void ResetVehicleState();

 private:
  TORV_CarController* FindCarController();
  Rigidbody* FindRigidBody();
  // The known answer is checked inline; the search stays out of line so that the check is small
  // enough to be inlined into every caller.
  template <class T>
  T* FoundInChildren(Ref<T>& slot) {
    if (T* known = slot.Get()) return known;
    return SearchChildren(slot);
  }
  template <class T>
  [[gnu::noinline]] T* SearchChildren(Ref<T>& slot) {
    slot = TORV_ComponentSearch::FindInDirectChildren<T>(GetTransform());
    return slot.Get();
  }
  // Finds every component under the root and initialises it (which registers it).
  void GatherComponents();
  template <class Flag>
  const TORV_AxleList& RoleList(TORV_AxleList& list, Flag flag);

  TORV_AxleList poweredAxles_;
  TORV_AxleList brakedAxles_;
  TORV_AxleList steeredAxles_;
  TORV_AxleList handbrakedAxles_;
};

}  // namespace vex
