/*
 * Turns a car made by TORV_DemoCarPrefab into the equipped one. Add works on a finished object
 * tree: it finds the shell and the add-ons container by name, so the base car must be built first,
 * and it then hangs the new components on child objects. Register puts that order, Build and then
 * Add, into a prefab.
 */
#include "game/vehicle_setup/demo/demo_car_addons.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/configurable_joint.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/mesh_filter.hpp"
#include "engine/render/primitive_meshes.hpp"
#include "engine/render/shapes.hpp"
#include "game/vehicle/addons/exhausts.hpp"
#include "game/vehicle/addons/fuel_tank.hpp"
#include "game/vehicle/addons/limiter.hpp"
#include "game/vehicle/addons/lod.hpp"
#include "game/vehicle/addons/nos.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/damage/damage.hpp"
#include "game/vehicle/damage/detachable_part.hpp"
#include "game/vehicle/particles/exhaust.hpp"
#include "game/vehicle/trailer/trailer.hpp"
#include "game/vehicle/trailer/trailer_attacher.hpp"
#include "game/vehicle_setup/demo/demo_car_prefab.hpp"
#include "game/vehicle_setup/scene/scene_manager.hpp"

namespace vex {
namespace {

template <class T>
T* AddChild(GameObject& parent, const std::string& name, const Vector3& place = Vector3::Zero()) {
  GameObject* child = GameObject::Create(name, &parent.GetTransform());
  child->GetTransform().SetLocalPosition(place);
  return child->AddComponent<T>();
}

// The hood: a panel on the front of the body, hinged at its rear edge. Built locked; loose, it
// swings up to 70° about the hinge and flaps in the wind.
void AddHood(GameObject& root) {
  // Made on the first call and shared by the hoods of all later cars.
  static const auto kPaint = SolidMaterial("Hood Paint", {0.12f, 0.38f, 0.85f, 1.f});
  const Vector3 size{1.7f, 0.05f, 1.1f};
  GameObject* hood = GameObject::Create("Hood", &root.GetTransform());
  // The shell's top is at 0.4 + 0.3 = 0.7 and the panel's underside at 0.73 - 0.025 = 0.705, so
  // the closed hood lies just clear of it.
  hood->GetTransform().SetLocalPosition({0.f, 0.73f, 1.5f});
  auto* body = hood->AddComponent<Rigidbody>();
  hood->AddComponent<BoxCollider>()->SetSize(size);
  AddShape(*hood, PrimitiveMeshes::Box(size), kPaint);
  auto* hinge = hood->AddComponent<ConfigurableJoint>();
  // The car's Rigidbody comes from BuildCore, which therefore has to run before this.
  hinge->SetConnectedBody(root.GetComponent<Rigidbody>());
  // Half the panel's length behind its centre: z = 1.5 - 0.55 = 0.95 on the car, just ahead of the
  // cabin's front at 0.8.
  hinge->SetAnchor({0.f, 0.f, -size.z / 2.f});
  hinge->SetAxis(Vector3::Right());
  // With the three movements and the other two turns locked, turning about x is the one freedom
  // the joint has left.
  for (auto set : {&ConfigurableJoint::SetXMotion, &ConfigurableJoint::SetYMotion,
                   &ConfigurableJoint::SetZMotion, &ConfigurableJoint::SetAngularYMotion,
                   &ConfigurableJoint::SetAngularZMotion}) {
    (hinge->*set)(ConfigurableJointMotion::Locked);
  }
  hinge->SetAngularXMotion(ConfigurableJointMotion::Limited);
  // Opening is the negative direction about the right-pointing axis, so the range runs from -70
  // (open) to 0 (closed).
  hinge->SetLowAngularXLimit({-70.f, 0.f, 0.f});
  hinge->SetHighAngularXLimit({0.f, 0.f, 0.f});
  auto* part = hood->AddComponent<TORV_DetachablePart>();
  part->partType = DetachablePartType::Hood;
  part->addTorqueAfterLoose = {-0.5f, 0.f, 0.f};
  // A light catch: any knock at city speed springs it.
  part->loosePoint = 95;
  part->SetUpPart();
  (void)body;
}

}  // namespace

void TORV_DemoCarAddons::Add(GameObject& root) {
  // The body shell, cut fine enough for a dent to show.
  if (Transform* shell = root.GetTransform().Find("Body Shell")) {
    // Same outer size as the plain box from BuildCore, so the shell still matches the root's
    // collider; cells of 0.1 m give 18 x 6 x 42 of them. The paint is left as it was.
    shell->GetGameObject().GetComponent<MeshFilter>()->SetSharedMesh(
        PrimitiveMeshes::Box({1.8f, 0.6f, 4.2f}, kShellCell));
  }
  AddHood(root);

  // BuildCore makes this container. Unlike the shell above, it has to exist.
  auto* addons = root.GetTransform().Find("Other Addons");
  GameObject& container = addons->GetGameObject();
  AddChild<TORV_Nos>(container, "Nitro");
  AddChild<TORV_Limiter>(container, "Limiter")->SetUpForGearbox();
  AddChild<TORV_FuelTank>(container, "Fuel Tank");
  AddChild<TORV_Exhausts>(container, "Exhausts");
  AddChild<TORV_TrailerAttacher>(container, "Trailer Attacher")->SetUpTrigger();
  AddChild<TORV_LOD>(root, "LOD");

  auto* damage = AddChild<TORV_Damage>(root, "Damage");
  // A 40 km/h hit head on breaks the lamp nearest to it and springs the hood.
  damage->lightDamageMultiplier = 2.f;
  damage->partDamageMultiplier = 3.f;
}

void TORV_DemoCarAddons::Register() {
  TORV_DemoCarPrefab::Register();
  if (!Prefabs::Has(kName)) {
    Prefabs::Register(std::string(kName), [](GameObject& root) {
      // Calls Build directly, so this car has the effects but not the customization that the
      // TORV_DemoCarPrefab::kName prefab adds.
      TORV_DemoCarPrefab::Build(root);
      Add(root);
    });
  }
}

}  // namespace vex
