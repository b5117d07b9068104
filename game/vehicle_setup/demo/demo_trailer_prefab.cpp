/*
 * Assembles the demo trailer on an empty object: body and bed first, then the joint, the trailer
 * component with its hitch and stand, and last the wheels. TORV_Trailer's SetUpChildren divides
 * the work, because everything after it hangs parts on the children the trailer then holds.
 * Register offers Build to the prefab registry under the trailer's name.
 */
#include "game/vehicle_setup/demo/demo_trailer_prefab.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/configurable_joint.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/wheel/wheel_collider.hpp"
#include "engine/render/primitive_meshes.hpp"
#include "engine/render/shapes.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/trailer/trailer.hpp"
#include "game/vehicle/trailer/trailer_attacher.hpp"

namespace vex {

void TORV_DemoTrailerPrefab::Build(GameObject& root) {
  // These statics are made by the first Build and shared by every later trailer, so more trailers
  // need no further materials or tyre meshes.
  static const auto kPaint = SolidMaterial("Trailer Paint", {0.75f, 0.3f, 0.1f, 1.f});
  static const auto kRubber = SolidMaterial("Trailer Tyre", {0.07f, 0.07f, 0.07f, 1.f});
  static const auto kTyre = PrimitiveMeshes::Wheel(kWheelRadius, 0.22f);
  const Vector3 size{1.8f, 0.8f, 3.5f};
  auto* body = root.AddComponent<Rigidbody>();
  body->SetMass(500.f);
  auto* box = root.AddComponent<BoxCollider>();
  box->SetSize(size);
  // Raised by 0.5 m, the 0.8 m high box spans 0.1 m to 0.9 m above the root's origin. The visible
  // bed below uses the same size and offset, so change them together.
  box->SetCenter({0.f, 0.5f, 0.f});
  GameObject* bed = GameObject::Create("Bed", &root.GetTransform());
  bed->GetTransform().SetLocalPosition({0.f, 0.5f, 0.f});
  AddShape(*bed, PrimitiveMeshes::Box(size), kPaint);

  auto* hitch = root.AddComponent<ConfigurableJoint>();
  hitch->SetAnchor({0.f, 0.f, TORV_TrailerAttacher::kHitchOffset});
  // With all three linear axes locked the hitch point cannot pull apart; only the angular settings
  // below let the trailer move against the vehicle.
  hitch->SetXMotion(ConfigurableJointMotion::Locked);
  hitch->SetYMotion(ConfigurableJointMotion::Locked);
  hitch->SetZMotion(ConfigurableJointMotion::Locked);
  hitch->SetAngularXMotion(ConfigurableJointMotion::Limited);
  // Pitch has separate low and high limits, here -15 and 15, while the Z axis takes a single value
  // for both directions.
  hitch->SetLowAngularXLimit({-15.f, 0.f, 0.f});
  hitch->SetHighAngularXLimit({15.f, 0.f, 0.f});
  hitch->SetAngularYMotion(ConfigurableJointMotion::Free);
  hitch->SetAngularZMotion(ConfigurableJointMotion::Limited);
  hitch->SetAngularZLimit({15.f, 0.f, 0.f});

  auto* trailer = root.AddComponent<TORV_Trailer>();
  // Must come before the lines below, which use the trailer's attacher, its legs and the child
  // named Wheels without checking that they exist.
  trailer->SetUpChildren();
  // The trailer's own hitch: a trigger box like the vehicle's, ahead of the trailer.
  TORV_TrailerAttacher* front = trailer->trailerAttacher.Get();
  front->GetGameObject().SetLayer(TORV_TrailerAttacher::HitchLayer());
  auto* trigger = front->GetGameObject().AddComponent<BoxCollider>();
  // As a trigger the box only reports overlaps, so it does not bump into the vehicle it is meant
  // to meet.
  trigger->SetTrigger(true);
  trigger->SetSize({0.1f, 1.f, 0.1f});
  front->trigger = trigger;
  // The stand holds the front up while the trailer stands alone.
  GameObject& legs = *trailer->legs;
  // The stand is 0.5 m high around -0.05 m, so it reaches from 0.2 m, inside the bed's underside,
  // down to -0.3 m. At z 1.5 it sits just behind the front face at 1.75 m.
  legs.GetTransform().SetLocalPosition({0.f, -0.05f, 1.5f});
  auto* stand = legs.AddComponent<BoxCollider>();
  stand->SetSize({0.2f, 0.5f, 0.2f});
  AddShape(legs, PrimitiveMeshes::Box({0.2f, 0.5f, 0.2f}), kRubber);

  Transform& wheels = *root.GetTransform().Find("Wheels");
  for (float side : {-1.f, 1.f}) {
    GameObject* wheel = GameObject::Create(side < 0 ? "Wheel L" : "Wheel R", &wheels);
    // With the bed 0.9 m wide to each side, 0.95 m puts the wheel centres just outside it. They
    // sit 0.6 m behind the middle, so the front needs the stand or a vehicle to carry it.
    wheel->GetTransform().SetLocalPosition({side * 0.95f, 0.25f, -0.6f});
    auto* physics = wheel->AddComponent<WheelCollider>();
    physics->SetRadius(kWheelRadius);
    physics->SetMass(20.f);
    physics->SetSuspensionDistance(0.2f);
    // The spring is read, changed and written back so that its remaining settings stay as they
    // were.
    JointSpring spring = physics->GetSuspensionSpring();
    spring.spring = 20000.f;
    spring.damper = 1500.f;
    physics->SetSuspensionSpring(spring);
    // The model is a sibling of the collider, not its child, so it can be posed without moving the
    // physics. The pair stored in trailerWheels links the two, so their start positions must
    // match.
    GameObject* model = GameObject::Create(wheel->GetName() + " Model", &wheels);
    model->GetTransform().SetLocalPosition({side * 0.95f, 0.25f, -0.6f});
    AddShape(*model, kTyre, kRubber);
    trailer->trailerWheels.push_back({physics, &model->GetTransform()});
  }
}

void TORV_DemoTrailerPrefab::Register() {
  // The check makes repeated calls harmless: the name is registered once and later calls do
  // nothing.
  if (!Prefabs::Has(kName)) Prefabs::Register(std::string(kName), Build);
}

}  // namespace vex
