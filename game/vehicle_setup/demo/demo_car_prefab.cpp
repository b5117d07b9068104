/*
 * Assembles the drivable demo car in code and registers it as prefabs. BuildCore makes the body,
 * the powertrain, the axles with their wheels and the add-ons container, and then links them:
 * axles to wheels, differential to the rear axle, and each powertrain stage to the next through
 * its output event. Build adds the effects on top, which look up what BuildCore made, so that
 * order is fixed. The prefab under kName adds the customization last.
 */
#include "game/vehicle_setup/demo/demo_car_prefab.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/wheel/wheel_collider.hpp"
#include "engine/render/material.hpp"
#include "engine/render/primitive_meshes.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/shapes.hpp"
#include "game/vehicle/core/axle.hpp"
#include "game/vehicle/core/axles.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/core/wheel_collider.hpp"
#include "game/vehicle/powertrain/aero_dynamics.hpp"
#include "game/vehicle/powertrain/body_tilt.hpp"
#include "game/vehicle/powertrain/clutch.hpp"
#include "game/vehicle/powertrain/differential.hpp"
#include "game/vehicle/powertrain/engine.hpp"
#include "game/vehicle/powertrain/gearbox.hpp"
#include "game/vehicle/powertrain/other_addons.hpp"
#include "game/vehicle/powertrain/stability.hpp"
#include "game/vehicle/powertrain/vehicle_input.hpp"
#include "game/vehicle_setup/demo/demo_car_effects.hpp"
#include "game/vehicle_setup/demo/demo_driver_addons.hpp"
#include "game/vehicle_setup/demo/demo_customization.hpp"

namespace vex {
namespace {

// The new object sits at the parent's origin, so positions given below an axle are also positions
// relative to the car.
template <class T>
T* AddChild(GameObject& parent, const std::string& name) {
  return GameObject::Create(name, &parent.GetTransform())->AddComponent<T>();
}

// A wheel object with the engine's wheel (set as a new vehicle wheel is) and the package's
// wheel, and the drawn tyre that the wheel turns and steers.
TORV_WheelCollider* AddWheel(GameObject& axle, const std::string& name, const Vector3& place) {
  // Mesh and materials are created with the first wheel and shared by all the others.
  static const auto kTyre = PrimitiveMeshes::Wheel(TORV_DemoCarPrefab::kWheelRadius, 0.25f);
  static const auto kRubber = SolidMaterial("Tyre", {0.07f, 0.07f, 0.07f, 1.f});
  static const auto kRim = SolidMaterial("Rim", {0.7f, 0.7f, 0.72f, 1.f});
  GameObject* object = GameObject::Create(name, &axle.GetTransform());
  object->GetTransform().SetLocalPosition(place);
  auto* physics = object->AddComponent<WheelCollider>();
  physics->SetRadius(TORV_DemoCarPrefab::kWheelRadius);
  // 1350 / 25 = 54 kg for each wheel, so the ratio of wheel to body holds if kMass changes.
  physics->SetMass(TORV_DemoCarPrefab::kMass / 25.f);
  physics->SetForceAppPointDistance(0.15f);
  physics->SetSuspensionDistance(0.2f);
  // Read, changed and written back, so the spring's other values stay as they were; changing the
  // local copy alone would have no effect on the wheel. With 45000 N/m, a quarter of the car's
  // weight, about 3310 N, takes up some 0.07 m of the 0.2 m travel.
  JointSpring spring = physics->GetSuspensionSpring();
  spring.spring = 45000.f;
  spring.damper = 2500.f;
  physics->SetSuspensionSpring(spring);
  // The friction curves are handled the same way: the slip at the peak is replaced and the rest of
  // each curve is kept.
  WheelFrictionCurve forward = physics->GetForwardFriction();
  forward.extremumSlip = 0.4f;
  physics->SetForwardFriction(forward);
  WheelFrictionCurve sideways = physics->GetSidewaysFriction();
  sideways.extremumSlip = 0.35f;
  physics->SetSidewaysFriction(sideways);
  // A sibling of the physics wheel at the same place, so turning the drawn tyre leaves the
  // collider's object alone.
  GameObject* model = GameObject::Create(name + " Model", &axle.GetTransform());
  model->GetTransform().SetLocalPosition(place);
  // The list replaces the single material given to AddShape; its order follows the mesh's parts,
  // tyre first and rim second.
  AddShape(*model, kTyre, kRubber).SetSharedMaterials({kRubber, kRim});
  auto* wheel = object->AddComponent<TORV_WheelCollider>();
  wheel->wheelModel = &model->GetTransform();
  return wheel;
}

}  // namespace

// Expects a bare root, since it adds the Rigidbody, collider and controller without looking for
// existing ones.
void TORV_DemoCarPrefab::BuildCore(GameObject& root) {
  auto* body = root.AddComponent<Rigidbody>();
  body->SetMass(kMass);
  // Followed by the camera at the frame rate, not the physics rate.
  body->SetInterpolation(RigidbodyInterpolation::Interpolate);
  auto* shell = root.AddComponent<BoxCollider>();
  // Same size and centre as the drawn shell below, so what is seen is what collides. The cabin is
  // drawn but has no collider; change the two boxes together.
  shell->SetSize({1.8f, 0.6f, 4.2f});
  shell->SetCenter({0.f, 0.4f, 0.f});
  static const auto kPaint = SolidMaterial("Paint", {0.1f, 0.35f, 0.8f, 1.f});
  static const auto kGlass = SolidMaterial("Glass", {0.1f, 0.12f, 0.16f, 1.f});
  // TORV_DemoCarAddons::Add finds this object by its name to swap in a finer mesh, so a rename has
  // to be made there too.
  GameObject* lower = GameObject::Create("Body Shell", &root.GetTransform());
  lower->GetTransform().SetLocalPosition({0.f, 0.4f, 0.f});
  AddShape(*lower, PrimitiveMeshes::Box({1.8f, 0.6f, 4.2f}), kPaint);
  GameObject* cabin = GameObject::Create("Cabin", &root.GetTransform());
  // The cabin's underside, 0.95 - 0.25 = 0.7, rests exactly on the shell's top, 0.4 + 0.3 = 0.7.
  cabin->GetTransform().SetLocalPosition({0.f, 0.95f, -0.3f});
  AddShape(*cabin, PrimitiveMeshes::Box({1.6f, 0.5f, 2.2f}), kGlass);
  root.AddComponent<TORV_CarController>();

  AddChild<TORV_VehicleInput>(root, "Inputs");
  auto* engine = AddChild<TORV_Engine>(root, "Engine");
  auto* clutch = AddChild<TORV_Clutch>(root, "Clutch");
  auto* gearbox = AddChild<TORV_Gearbox>(root, "Gearbox");
  auto* differential = AddChild<TORV_Differential>(root, "Differential");

  auto* axles = AddChild<TORV_Axles>(root, "Axles");
  GameObject& axlesObject = axles->GetGameObject();
  auto* front = AddChild<TORV_Axle>(axlesObject, "Front Axle");
  front->isSteer = true;
  front->isBrake = true;
  auto* rear = AddChild<TORV_Axle>(axlesObject, "Rear Axle");
  rear->isBrake = true;
  rear->isHandbrake = true;
  // The rear brakes at 65% of the front's share, as weight shifts forwards under braking and
  // lightly loaded rear wheels lock first.
  rear->brakeMultiplier = 0.65f;
  front->leftWheelCollider =
      AddWheel(front->GetGameObject(), "Wheel FL", {-kTrack, 0.f, kWheelBase});
  front->rightWheelCollider =
      AddWheel(front->GetGameObject(), "Wheel FR", {kTrack, 0.f, kWheelBase});
  rear->leftWheelCollider =
      AddWheel(rear->GetGameObject(), "Wheel RL", {-kTrack, 0.f, -kWheelBase});
  rear->rightWheelCollider =
      AddWheel(rear->GetGameObject(), "Wheel RR", {kTrack, 0.f, -kWheelBase});
  // The axle holds the wheel models itself as well, so this copy has to come after all four wheels
  // are assigned.
  for (TORV_Axle* axle : {front, rear}) {
    axle->leftWheelModel = axle->leftWheelCollider->wheelModel.Get();
    axle->rightWheelModel = axle->rightWheelCollider->wheelModel.Get();
  }
  // Makes the car rear-wheel drive; the front axle gets no differential.
  differential->connectedAxle = rear;

  // Output passes from engine to clutch to gearbox to differential. A stage that isn't added as a
  // receiver cuts off all those after it.
  engine->outputEvent.AddReceiver(*clutch);
  clutch->outputEvent.AddReceiver(*gearbox);
  gearbox->outputEvent.AddReceiver(*differential);

  AddChild<TORV_Stability>(root, "Stability");
  AddChild<TORV_AeroDynamics>(root, "Aerodynamics");
  // Looked up elsewhere both by this name and by its component: the equipped car and the effects
  // put their parts in it.
  auto* addons = AddChild<TORV_OtherAddons>(root, "Other Addons");
  AddChild<TORV_BodyTilt>(addons->GetGameObject(), "Body Tilt");
  TORV_DemoDriverAddons::Add(addons->GetGameObject());
}

void TORV_DemoCarPrefab::Build(GameObject& root) {
  BuildCore(root);
  TORV_DemoCarEffects::Build(root);
}

void TORV_DemoCarPrefab::Register() {
  // The demo car as placed in the demo scenes also carries its customization.
  if (!Prefabs::Has(kName)) {
    Prefabs::Register(std::string(kName), [](GameObject& root) {
      Build(root);
      TORV_DemoCustomization::Build(root);
    });
  }
  TORV_DemoCustomization::RegisterAssets();
  // BuildCore already has the builder's signature and is passed as it is, so the core car comes
  // without effects or customization.
  if (!Prefabs::Has(kCoreName)) Prefabs::Register(std::string(kCoreName), BuildCore);
}

}  // namespace vex
