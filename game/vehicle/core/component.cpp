/*
 * Ties a vehicle component to its controller and puts it into its slot there. Registration starts
 * either from the root, through Initialize, or from the component's own first controller lookup,
 * for instance in Awake. Both ways end in Register, which disables a component that has no
 * controller or whose slot refuses it.
 */
#include "game/vehicle/core/component.hpp"

#include "engine/core/game_object.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle_setup/settings/ground_materials.hpp"
#include "game/vehicle_setup/settings/settings.hpp"
#include "game/vehicle_setup/settings/vehicle_texts.hpp"

namespace vex {
namespace {

template <class Asset>
Asset& Cached(std::shared_ptr<Asset>& slot) {
  if (!slot) slot = Asset::Instance();
  return *slot;
}

void LogNoController(const Behaviour& component) {
  Log::Write(LogLevel::Error,
             Texts::Get(VehicleTexts::kNoControllerPrefix) + component.GetGameObject().GetName() +
                 Texts::Get(VehicleTexts::kNoControllerSuffix),
             &component);
}

}  // namespace

void TORV_Component::Initialize(TORV_CarController* controller) {
  carController = controller;
  Register(CarController(), this);
}

void TORV_Component::SetCarController(TORV_CarController* controller) {
  carController = controller;
}

TORV_Settings& TORV_Component::FindSettings() {
  return Cached(settings);
}

TORV_GroundMaterials& TORV_Component::FindGroundMaterials() {
  return Cached(groundMaterials);
}

TORV_CarController* TORV_Component::CarController() {
  if (TORV_CarController* known = carController.Get()) return known;
  TORV_CarController* found = GetGameObject().GetComponentInParent<TORV_CarController>(true);
  // Stored before registering, so that a RegisterInto which asks for the controller gets the known
  // one instead of searching and registering again.
  carController = found;
  if (found) Register(found, this);
  return found;
}

void TORV_Component::Register(TORV_CarController* controller, TORV_Component* component) {
  if (!controller) {
    LogNoController(*this);
    SetEnabled(false);
    return;
  }
  carController = controller;
  // A null component only stores the controller. A refused slot disables the component passed in,
  // whereas a missing controller disables the one Register was called on.
  if (!component) return;
  if (!component->RegisterInto(*controller)) component->SetEnabled(false);
}

void TORV_Component::Awake() {
  if (CarController()) return;
  LogNoController(*this);
  SetEnabled(false);
}

void TORV_Component::OnEnable() {
  ResetComponentState();
}

void TORV_Component::OnDisable() {
  ResetComponentState();
}

TORV_Settings& TORV_GenericComponent::Settings() {
  return Cached(settings);
}

TORV_GroundMaterials& TORV_GenericComponent::GroundMaterials() {
  return Cached(groundMaterials);
}

}  // namespace vex
