/*
 * Fills the vehicle root's slots and lists, then hands the controller to the components below it.
 * Awake starts this through GatherComponents: the lookups run first, then vehicle components are
 * initialised, then customization components. Afterwards the same getters serve as cached reads,
 * while the end axles and the role lists are checked against the current axles on every call.
 * Their results therefore follow moved wheels and changed role flags.
 */
#include "game/vehicle/core/main_component.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/vehicle/core/axle.hpp"
#include "game/vehicle/core/axles.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/core/component_search.hpp"
#include "game/vehicle/core/wheel_collider.hpp"
#include "game/vehicle/powertrain/aero_dynamics.hpp"
#include "game/vehicle/powertrain/clutch.hpp"
#include "game/vehicle/powertrain/differential.hpp"
#include "game/vehicle/powertrain/engine.hpp"
#include "game/vehicle/powertrain/gearbox.hpp"
#include "game/vehicle/powertrain/other_addons.hpp"
#include "game/vehicle/powertrain/stability.hpp"
#include "game/vehicle/powertrain/vehicle_input.hpp"
#include "game/vehicle_setup/settings/settings.hpp"

namespace vex {
namespace {

// Where an axle sits along the vehicle: its left wheel's local forward coordinate, else its right
// wheel's. An axle without wheels has no place.
bool AxlePlace(const TORV_Axle& axle, float& forward) {
  const TORV_WheelCollider* wheel = axle.leftWheelCollider.Get();
  if (!wheel) wheel = axle.rightWheelCollider.Get();
  if (!wheel) return false;
  forward = wheel->GetTransform().GetLocalPosition().z;
  return true;
}

// Whether `list` holds the axles of `all` that have the role, in the same order, and no others.
template <class Flag>
bool HoldsTheRole(const TORV_AxleList& list, const TORV_AxleList& all, Flag flag) {
  // next counts the matches so far. If A and C of A, B, C have the role, the list A, C ends with
  // next at 2, its size, and holds. The list A fails at C, where next is already 1, its size; the
  // list A, C, B passes the loop but fails the last check, 2 against 3.
  std::size_t next = 0;
  for (const Ref<TORV_Axle>& axle : all) {
    if (!axle || !flag(*axle)) continue;
    if (next == list.size() || !(list[next] == axle)) return false;
    ++next;
  }
  return next == list.size();
}

}  // namespace

TORV_Settings& TORV_MainComponent::Settings() {
  if (!settings) settings = TORV_Settings::Instance();
  return *settings;
}

TORV_CarController* TORV_MainComponent::FindCarController() {
  // Only the root's own object is searched. A miss leaves the handle empty, so the next call
  // searches again.
  carController = GetGameObject().GetComponent<TORV_CarController>();
  return carController.Get();
}

void TORV_MainComponent::SetCarController(TORV_CarController* controller) {
  carController = controller;
}

Rigidbody* TORV_MainComponent::FindRigidBody() {
  rigidBody = GetGameObject().GetComponent<Rigidbody>();
  return rigidBody.Get();
}

const std::vector<Ref<TORV_WheelCollider>>& TORV_MainComponent::AllWheelColliders() {
  // Once filled, the list is not searched again here: a wheel added later stays out of it until
  // the list is emptied.
  if (allWheelColliders.empty()) {
    for (TORV_WheelCollider* wheel :
         GetGameObject().GetComponentsInChildren<TORV_WheelCollider>(true)) {
      allWheelColliders.emplace_back(wheel);
    }
  }
  return allWheelColliders;
}

TORV_MainComponent::EndAxlePair TORV_MainComponent::EndAxles() {
  EndAxlePair ends;
  TORV_Axles* container = Axles();
  if (!container) return ends;
  const TORV_AxleList& list = container->AxleList();
  // This counts list entries, including empty ones and axles without wheels. Two entries of which
  // only one can be placed get past it, and that axle becomes both front and rear.
  if (list.size() < 2) return ends;
  float frontPlace = 0.f;
  float rearPlace = 0.f;
  // The first placed axle takes both ends whatever its coordinate, so the zero starting places are
  // never compared. With places 1.3, -1.2 and -1.2, the first axle stays front, the second takes
  // the rear from it, and the third then replaces the second.
  for (const Ref<TORV_Axle>& entry : list) {
    TORV_Axle* axle = entry.Get();
    float place = 0.f;
    if (!axle || !AxlePlace(*axle, place)) continue;
    // Of equal places the later axle wins, at either end.
    if (!ends.front || place >= frontPlace) {
      ends.front = axle;
      frontPlace = place;
    }
    if (!ends.rear || place <= rearPlace) {
      ends.rear = axle;
      rearPlace = place;
    }
  }
  // Asked several times per step: the handles are only remade when a pick changes.
  if (ends.front && frontAxle.Get() != ends.front) frontAxle = ends.front;
  if (ends.rear && rearAxle.Get() != ends.rear) rearAxle = ends.rear;
  return ends;
}

TORV_Axle* TORV_MainComponent::FrontAxle() {
  return EndAxles().front;
}

TORV_Axle* TORV_MainComponent::RearAxle() {
  return EndAxles().rear;
}

template <class Flag>
const TORV_AxleList& TORV_MainComponent::RoleList(TORV_AxleList& list, Flag flag) {
  TORV_Axles* container = Axles();
  // Without a container or axles the last list is returned as it was. It becomes empty only when
  // there are axles and none has the role.
  if (!container) return list;
  const TORV_AxleList& all = container->AxleList();
  if (all.empty()) return list;
  // Read several times per step and nearly always unchanged: the handles are only copied anew
  // when the roles changed since the last read.
  if (HoldsTheRole(list, all, flag)) return list;
  // The refill changes the vector that callers hold by reference. A loop over a role list must not
  // read the same role again after changing its flags, or its iterators may become invalid.
  list.clear();
  for (const Ref<TORV_Axle>& axle : all) {
    if (axle && flag(*axle)) list.push_back(axle);
  }
  return list;
}

const TORV_AxleList& TORV_MainComponent::PoweredAxles() {
  return RoleList(poweredAxles_, [](const TORV_Axle& axle) { return axle.isPower; });
}
const TORV_AxleList& TORV_MainComponent::BrakedAxles() {
  return RoleList(brakedAxles_, [](const TORV_Axle& axle) { return axle.isBrake; });
}
const TORV_AxleList& TORV_MainComponent::SteeredAxles() {
  return RoleList(steeredAxles_, [](const TORV_Axle& axle) { return axle.isSteer; });
}
const TORV_AxleList& TORV_MainComponent::HandbrakedAxles() {
  return RoleList(handbrakedAxles_, [](const TORV_Axle& axle) { return axle.isHandbrake; });
}

void TORV_MainComponent::Awake() {
  GatherComponents();
}

void TORV_MainComponent::GatherComponents() {
  // The cast gives null when this root is not itself a controller; the call below then searches
  // the object for one.
  carController = dynamic_cast<TORV_CarController*>(this);
  // The results are dropped: these calls fill the slots before any component is initialised and
  // may ask for them.
  CarController();
  RigidBody();
  Engine();
  Clutch();
  Gearbox();
  Differential();
  Axles();
  FrontAxle();
  RearAxle();
  AllWheelColliders();
  AeroDynamics();
  VehicleInput();
  VehicleAudio();
  Lights();
  Stability();
  Damage();
  Particles();
  LOD();
  OtherAddons();
  PoweredAxles();
  BrakedAxles();
  SteeredAxles();
  HandbrakedAxles();

  allComponents.clear();
  for (TORV_Component* component : GetGameObject().GetComponentsInChildren<TORV_Component>(true)) {
    allComponents.emplace_back(component);
  }
  allCustomizationComponents.clear();
  for (TORV_ICustomizationComponent* component :
       GetGameObject().GetComponentsInChildren<TORV_ICustomizationComponent>(true)) {
    allCustomizationComponents.emplace_back(component);
  }
  // Initialize runs while this list is being walked, so it must not add to or clear allComponents.
  // If no controller is found, each component gets null and looks for one itself.
  for (const Ref<TORV_Component>& component : allComponents) {
    if (component) component->Initialize(CarController());
  }
  // A manager that is also a vehicle component has already registered by now.
  for (const Ref<TORV_ICustomizationComponent>& component : allCustomizationComponents) {
    if (component) component->InitializeCustomization(CarController());
  }
}

void TORV_MainComponent::ResetVehicleState() {
  // ResetState is private in the controller and reachable here because the controller declares
  // this class a friend.
  if (TORV_CarController* controller = CarController()) controller->ResetState();
}

}  // namespace vex
