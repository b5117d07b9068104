#include "game/prefabs/physics_car_prefab.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/wheel/wheel_collider.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/shapes.hpp"
#include "game/data/catalog/car_table.hpp"
#include "game/garage/anti_roll_bar.hpp"
#include "game/prefabs/car_body_look.hpp"
#include "game/race/physics_car/car_audio.hpp"
#include "game/race/physics_car/car_physics.hpp"
#include "game/race/physics_car/replay_recorder.hpp"
#include "game/race/physics_car/wheel_set.hpp"

namespace vex {
namespace {

constexpr float kMass = 1500.0f;
constexpr float kRadius = 0.35f;
constexpr Vector3 kWheelPlaces[4] = {
    {-0.8f, 0.0f, 1.3f}, {0.8f, 0.0f, 1.3f}, {-0.8f, 0.0f, -1.3f}, {0.8f, 0.0f, -1.3f}};
constexpr const char* kWheelNames[4] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
constexpr Vector3 kColliderSize{1.8f, 0.5f, 4.0f};
// The drawn body stands taller than the flat collider: its sills hang just above the wheel
// centres, its roof a car's height over the road.
constexpr Vector3 kBodySize{1.8f, 1.3f, 4.0f};
constexpr float kBodyCentreHeight = 0.4f;

// The body of the garage's car of that name (a sedan for any other name), in a paint of its own
// with glass and trim, and the tyre and rim of its wheels.
void AddLooks(GameObject& root, const std::string& name, Transform* const (&wheelMeshes)[4]) {
  const int position = CarTable::PositionOf(name);
  const CarBodyClass bodyClass =
      position >= 0 ? CarBodyLook::ClassOf(position) : CarBodyClass::Sedan;
  const CarBodyLook look = CarBodyLook::Build(bodyClass, kBodySize);
  const auto paint = SolidMaterial("PhysicsCar/Paint", Color(0.78f, 0.16f, 0.1f, 1.0f));
  const auto glass = SolidMaterial("PhysicsCar/Glass", Color(0.1f, 0.14f, 0.2f, 1.0f));
  const auto trim = SolidMaterial("PhysicsCar/Trim", Color(0.07f, 0.07f, 0.08f, 1.0f));
  GameObject* shell = GameObject::Create("Body", &root.GetTransform());
  shell->GetTransform().SetLocalPosition({0.0f, kBodyCentreHeight, 0.0f});
  AddShape(*shell, look.body, paint).SetSharedMaterials({paint, glass, trim});
  const auto tyre = SolidMaterial("PhysicsCar/Tyre", Color(0.05f, 0.05f, 0.05f, 1.0f));
  const auto rim = SolidMaterial("PhysicsCar/Rim", Color(0.7f, 0.7f, 0.72f, 1.0f));
  const auto wheel = CarBodyLook::Wheel(kRadius, 0.24f);
  for (Transform* mesh : wheelMeshes) {
    AddShape(mesh->GetGameObject(), wheel, tyre).SetSharedMaterials({tyre, rim});
  }
}

}  // namespace

GameObject* PhysicsCarPrefab::Build(const std::string& name, const Vector3& position) {
  // The objects first and then the components, those a physics step reads one after another:
  // their life tokens, which every handle to them checks, then share cache lines.
  GameObject* root = GameObject::Create(name, position, Quaternion::Identity());
  root->SetActive(false);
  GameObject* centre = GameObject::Create("CentreOfMass", &root->GetTransform());
  centre->GetTransform().SetLocalPosition({0.0f, -0.2f, 0.0f});
  GameObject* wheelObjects[4] = {};
  Transform* meshes[4] = {};
  for (int i = 0; i < 4; ++i) {
    wheelObjects[i] = GameObject::Create(kWheelNames[i], &root->GetTransform());
    wheelObjects[i]->GetTransform().SetLocalPosition(kWheelPlaces[i]);
    GameObject* mesh =
        GameObject::Create(std::string(kWheelNames[i]) + "Mesh", &root->GetTransform());
    meshes[i] = &mesh->GetTransform();
  }

  root->AddComponent<BoxCollider>()->SetSize(kColliderSize);
  root->AddComponent<ReplayRecorder>();
  auto* body = root->AddComponent<Rigidbody>();
  body->SetMass(kMass);
  body->SetAngularDrag(0.05f);
  auto* wheels = root->AddComponent<WheelSet>();
  PhysicsWheel* colliders[4] = {};
  Ref<CarWheel>* slots[4] = {&wheels->frontLeft, &wheels->frontRight, &wheels->rearLeft,
                             &wheels->rearRight};
  for (int i = 0; i < 4; ++i) {
    auto* collider = wheelObjects[i]->AddComponent<WheelCollider>();
    collider->SetRadius(kRadius);
    collider->SetSuspensionDistance(0.3f);
    collider->SetSuspensionSpring({35000.0f, 4500.0f, 0.5f});
    auto* wheel = wheelObjects[i]->AddComponent<CarWheel>();
    wheel->forwardGrip = 1.0f;
    wheel->forwardSlide = 0.6f;
    wheel->sideGrip = 1.0f;
    wheel->sideSlide = 0.75f;
    *slots[i] = Ref<CarWheel>(wheel);
    colliders[i] = collider;
  }
  root->AddComponent<CarAudio>();
  auto* bar = root->AddComponent<AntiRollBar>();
  bar->frontLeftWheel = Ref<PhysicsWheel>(colliders[0]);
  bar->frontRightWheel = Ref<PhysicsWheel>(colliders[1]);
  bar->rearLeftWheel = Ref<PhysicsWheel>(colliders[2]);
  bar->rearRightWheel = Ref<PhysicsWheel>(colliders[3]);

  auto* car = root->AddComponent<CarPhysics>();
  car->frontLeftWheel = Ref<PhysicsWheel>(colliders[0]);
  car->frontRightWheel = Ref<PhysicsWheel>(colliders[1]);
  car->rearLeftWheel = Ref<PhysicsWheel>(colliders[2]);
  car->rearRightWheel = Ref<PhysicsWheel>(colliders[3]);
  car->frontLeftMesh = Ref<Transform>(meshes[0]);
  car->frontRightMesh = Ref<Transform>(meshes[1]);
  car->rearLeftMesh = Ref<Transform>(meshes[2]);
  car->rearRightMesh = Ref<Transform>(meshes[3]);
  car->centreOfMass = Ref<Transform>(&centre->GetTransform());
  // Wheel torques of our colliders are real N·m: the engine's torque is scaled down to them.
  car->maxRpm = 6500.0f;
  car->idleRpm = 900.0f;
  car->maxTorque = 400.0f;
  car->torqueMultiplier = 0.4f;
  car->brakeTorque = 3000.0f;
  car->gearRatios = {-3.2f, 0.0f, 3.4f, 2.1f, 1.5f, 1.15f, 0.92f};
  car->finalDrive = 3.6f;
  car->rearWheelsDriven = true;
  car->automatic = true;
  // Last, so that the components a physics step reads stay side by side.
  AddLooks(*root, name, meshes);
  root->SetActive(true);
  return root;
}

}  // namespace vex
