#pragma once

#include <memory>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace vex {

class TORV_CarController;
class TORV_GroundMaterials;
class TORV_MainComponent;
class TORV_Settings;

// What every component of a vehicle offers its vehicle root.
class TORV_IVehicleComponent {
 public:
  virtual ~TORV_IVehicleComponent() = default;
  virtual void Initialize(TORV_CarController* controller) = 0;
};

// The base of every vehicle component: it finds its car controller above it, puts itself into
// its slot on the vehicle root (RegisterInto) and runs its own reset (ResetState) whenever it is
// enabled and whenever it is disabled. Subclasses that override a hook call this base first.
class TORV_Component : public Behaviour, public TORV_IVehicleComponent {
 public:
  void Initialize(TORV_CarController* controller) final;

  // Asked by every wheel in every step: the known instance is answered inline.
  TORV_Settings& Settings() { return settings ? *settings : FindSettings(); }
  TORV_GroundMaterials& GroundMaterials() {
    return groundMaterials ? *groundMaterials : FindGroundMaterials();
  }
  // The car controller on this object or above it (inactive ones included), found and
  // registered with on first use.
  TORV_CarController* CarController();
  void SetCarController(TORV_CarController* controller);

  // Stores `controller` and puts `component` into its slot; without a controller (one error
  // line) this component is disabled, and a component whose slot needs a missing container is
  // disabled too.
  void Register(TORV_CarController* controller, TORV_Component* component);
  void ResetComponentState() { ResetState(); }

  // The component's own reset, run when it is enabled and when it is disabled.
  virtual void ResetState() {}

  std::shared_ptr<TORV_Settings> settings;
  std::shared_ptr<TORV_GroundMaterials> groundMaterials;
  Ref<TORV_CarController> carController;

 protected:
  // Puts this component into its slot on `car`; false when the slot lives in a container the car
  // does not have. Components without a slot keep the default.
  virtual bool RegisterInto(TORV_MainComponent& /*car*/) { return true; }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  TORV_Settings& FindSettings();
  TORV_GroundMaterials& FindGroundMaterials();
};

// The base of package components that belong to no one vehicle (managers, demo helpers).
class TORV_GenericComponent : public Behaviour {
 public:
  TORV_Settings& Settings();
  TORV_GroundMaterials& GroundMaterials();

  std::shared_ptr<TORV_Settings> settings;
  std::shared_ptr<TORV_GroundMaterials> groundMaterials;
};

// What a customization manager offers its vehicle root: the root initialises it after its
// vehicle components. Named apart from the vehicle component's Initialize: a manager is both a
// vehicle component and a customization component, and takes both calls.
class TORV_ICustomizationComponent {
 public:
  virtual ~TORV_ICustomizationComponent() = default;
  virtual void InitializeCustomization(TORV_CarController* controller) = 0;
};

}  // namespace vex
