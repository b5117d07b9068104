#include "app/scenes/vehicle_test_scene.hpp"

#include <fmt/format.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "app/scenes/ui_kit.hpp"
#include "app/scenes/vehicle_customization_demo.hpp"
#include "app/scenes/vehicle_demo_stage.hpp"
#include "app/scenes/vehicle_test_damage.hpp"
#include "app/scenes/vehicle_test_effects.hpp"
#include "app/scenes/vehicle_test_laps.hpp"
#include "app/session/autopilot.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/text_table.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/terrain.hpp"
#include "engine/physics/terrain_collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/primitive_meshes.hpp"
#include "engine/render/shapes.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/text.hpp"
#include "game/vehicle/camera/camera.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/core/wheel_collider.hpp"
#include "game/vehicle/powertrain/vehicle_input.hpp"
#include "game/vehicle_setup/demo/demo_camera_rig.hpp"
#include "game/vehicle_setup/demo/demo_car_prefab.hpp"
#include "game/vehicle_setup/demo/demo_grounds.hpp"
#include "game/vehicle_setup/input/inputs.hpp"
#include "game/vehicle_setup/scene/scene_manager.hpp"
#include "game/vehicle_setup/settings/vehicle_texts.hpp"

namespace vex {
namespace {

constexpr std::string_view kSceneName = "scene.vehicleTest";
constexpr std::string_view kKeysHint = "vehicleTest.keysHint";

// The road runs along +z; the terrain patch continues it, and a slope rises at its end.
constexpr float kRoadEnd = 470.f;
constexpr float kTerrainLength = 400.f;
constexpr float kTerrainWidth = 120.f;

// The drawn colour of each ground material of the course.
std::shared_ptr<Material> LookOf(const std::shared_ptr<PhysicsMaterial>& ground) {
  static const auto kAsphalt = SolidMaterial("Asphalt", {0.2f, 0.2f, 0.22f, 1.f});
  static const auto kGrass = SolidMaterial("Grass", {0.22f, 0.45f, 0.18f, 1.f});
  return ground == TORV_DemoGrounds::Grass() ? kGrass : kAsphalt;
}

BoxCollider& AddBox(const char* name, const Vector3& centre, const Vector3& size,
                    const std::shared_ptr<PhysicsMaterial>& material,
                    const Quaternion& rotation = Quaternion::Identity()) {
  GameObject* object = GameObject::Create(name, centre, rotation);
  auto* box = object->AddComponent<BoxCollider>();
  box->SetSize(size);
  box->SetSharedMaterial(material);
  AddShape(*object, PrimitiveMeshes::Box(size), LookOf(material));
  return *box;
}

// The terrain's three ground stripes, drawn as flat bands over it.
void AddTerrainLook(GameObject& terrain, int layers) {
  static const Color kStripes[] = {
      {0.25f, 0.5f, 0.2f, 1.f}, {0.78f, 0.68f, 0.45f, 1.f}, {0.5f, 0.48f, 0.45f, 1.f}};
  const float depth = kTerrainLength / static_cast<float>(layers);
  const auto band = PrimitiveMeshes::Plane({kTerrainWidth, depth}, 8);
  for (int layer = 0; layer < layers; ++layer) {
    GameObject* stripe = GameObject::Create("Ground Layer", &terrain.GetTransform());
    stripe->GetTransform().SetLocalPosition(
        {kTerrainWidth / 2.f, 0.01f, depth * (static_cast<float>(layer) + 0.5f)});
    AddShape(*stripe, band, SolidMaterial("Ground Layer", kStripes[layer % 3]));
  }
}

// A flat terrain in three stripes across the course: grass, sand, gravel.
void AddTerrainPatch() {
  auto data = std::make_shared<TerrainData>();
  constexpr int kResolution = 33;
  data->SetHeights(kResolution, std::vector<float>(kResolution * kResolution, 0.f));
  data->SetSize({kTerrainWidth, 10.f, kTerrainLength});
  constexpr int kCells = 64;
  constexpr int kLayers = 3;
  std::vector<float> weights(kCells * kCells * kLayers, 0.f);
  for (int row = 0; row < kCells; ++row) {
    const int layer = row * kLayers / kCells;
    for (int column = 0; column < kCells; ++column) {
      weights[(static_cast<std::size_t>(row) * kCells + column) * kLayers + layer] = 1.f;
    }
  }
  data->SetAlphamaps(kCells, kCells, kLayers, std::move(weights));
  GameObject* object = GameObject::Create(
      "Terrain Patch", Vector3{-kTerrainWidth / 2.f, 0.f, kRoadEnd}, Quaternion::Identity());
  object->AddComponent<Terrain>()->SetTerrainData(data);
  auto* collider = object->AddComponent<TerrainCollider>();
  collider->SetTerrainData(data);
  collider->SetSharedMaterial(TORV_DemoGrounds::Terrain());
  AddTerrainLook(*object, kLayers);
}

// Drives the car through a fixed course when the run is headless or the autopilot drives (full
// throttle through the gears, a stop, a slalom, a handbrake turn) and prints speed, gear and RPM
// once a second. With a player at the keys it leaves the car to the input manager and shows
// which keys drive.
class VehicleTestCourse final : public Behaviour {
 public:
  Ref<TORV_CarController> car;
  Ref<GameObject> keysHint;

 protected:
  void Update() override {
    TORV_CarController* vehicle = car.Get();
    if (!vehicle) return;
    const bool scripted = Autopilots::CoursesScripted();
    if (GameObject* hint = keysHint.Get(); hint && hint->IsActiveSelf() == scripted) {
      hint->SetActive(!scripted);
    }
    if (scripted) {
      Script(*vehicle);
      // Handed in every frame, as a driver that takes over does: applying a handling preset
      // starts the input component on a fresh record.
      if (TORV_VehicleInput* input = vehicle->VehicleInput()) input->OverrideInputs(record_);
    }
    if (Time::TimeSinceSceneLoad() >= nextReport_) {
      nextReport_ += 1.f;
      Report(*vehicle);
    }
  }

 private:
  enum class Leg { Idle, Accelerate, Brake, Slalom, RunUp, HandbrakeTurn, Coast };

  void Script(const TORV_CarController& vehicle) {
    const float t = Time::TimeSinceSceneLoad() - legStart_;
    TORV_Inputs& in = *record_;
    in = TORV_Inputs();
    switch (leg_) {
      case Leg::Idle:
        if (t > 1.f) Next(Leg::Accelerate);
        break;
      case Leg::Accelerate:
        in.throttleInput = 1.f;
        if (t > 16.f) Next(Leg::Brake);
        break;
      case Leg::Brake:
        in.brakeInput = 1.f;
        if (vehicle.AbsoluteSpeed() < 1.f || t > 12.f) Next(Leg::Slalom);
        break;
      case Leg::Slalom:
        in.throttleInput = 0.4f;
        in.steerInput = 0.6f * std::sin(2.f * std::numbers::pi_v<float> * t / 3.f);
        if (t > 20.f) Next(Leg::RunUp);
        break;
      case Leg::RunUp:
        in.throttleInput = 0.7f;
        if (vehicle.AbsoluteSpeed() > 60.f || t > 8.f) Next(Leg::HandbrakeTurn);
        break;
      case Leg::HandbrakeTurn:
        in.steerInput = 1.f;
        in.handbrakeInput = t < 1.5f ? 1.f : 0.f;
        in.throttleInput = t < 1.5f ? 0.f : 0.3f;
        if (t > 3.f) Next(Leg::Coast);
        break;
      case Leg::Coast:
        break;
    }
  }

  void Next(Leg leg) {
    leg_ = leg;
    legStart_ = Time::TimeSinceSceneLoad();
  }

  static void Report(TORV_CarController& vehicle) {
    const Vector3 position = vehicle.GetTransform().GetPosition();
    int ground = 0;
    if (!vehicle.AllWheelColliders().empty() && vehicle.AllWheelColliders().front()) {
      ground = vehicle.AllWheelColliders().front()->groundIndex;
    }
    fmt::print(
        "vehicle: t {:5.1f} s  speed {:6.1f} km/h  gear {}{}  rpm {:5.0f}  at ({:.0f}, {:.0f})  "
        "ground {}\n",
        Time::TimeSinceSceneLoad(), vehicle.speed, vehicle.reversingNow ? "R" : "",
        vehicle.currentGear + 1, vehicle.engineRPM, position.x, position.z, ground);
  }

  std::shared_ptr<TORV_Inputs> record_ = std::make_shared<TORV_Inputs>();
  Leg leg_ = Leg::Idle;
  float legStart_ = 0.f;
  float nextReport_ = 1.f;
};

// Two lines at the bottom left of the screen, clear of the customization panel on the right,
// naming the keys that drive the car.
GameObject& AddKeysHint() {
  GameObject* canvas = GameObject::Create("Keys Hint Canvas");
  ui_kit::MakeCanvas(*canvas);
  Text* text = ui_kit::AddText("Keys Hint", *canvas, {}, {}, Texts::Get(kKeysHint), 28);
  text->SetAlignment(Text::Alignment::Left);
  GameObject& line = text->GetGameObject();
  ui_kit::PlaceSpan(line, {0.f, 0.f}, {0.5f, 0.f}, {0.f, 0.f}, {24.f, 12.f}, {-24.f, 80.f});
  line.SetActive(false);
  return line;
}

void BuildVehicleTest(Scene& /*scene*/) {
  TORV_DemoGrounds::RegisterAssets();
  TORV_DemoCarPrefab::Register();
  GameObject::Create("Vehicle Scene Manager")->AddComponent<TORV_SceneManager>();

  AddBox("Road", {0.f, -0.5f, (kRoadEnd - 100.f) / 2.f}, {16.f, 1.f, kRoadEnd + 100.f},
         TORV_DemoGrounds::Asphalt());
  for (float side : {-1.f, 1.f}) {
    AddBox("Verge", {side * 38.f, -0.5f, (kRoadEnd - 100.f) / 2.f}, {60.f, 1.f, kRoadEnd + 100.f},
           TORV_DemoGrounds::Grass());
  }
  // Under everything, so that a car that leaves the course still has ground under it.
  AddBox("Field", {0.f, -1.05f, 400.f}, {2000.f, 2.f, 2000.f}, TORV_DemoGrounds::Grass());
  for (int bar = 0; bar < 6; ++bar) {
    AddBox("Bump", {0.f, 0.f, 90.f + bar * 2.f}, {16.f, 0.1f, 0.4f}, TORV_DemoGrounds::Asphalt());
  }
  AddTerrainPatch();
  // A 10 % slope from the end of the terrain.
  const float angle = std::atan(0.1f);
  AddBox("Slope", {0.f, 10.f * std::sin(angle) - 0.5f, kRoadEnd + kTerrainLength + 50.f},
         {16.f, 1.f, 101.f}, TORV_DemoGrounds::Asphalt(),
         Quaternion::Euler(-angle * 180.f / std::numbers::pi_v<float>, 0.f, 0.f));

  GameObject* sun = GameObject::Create("Sun", Vector3::Zero(), Quaternion::Euler(50.f, -30.f, 0.f));
  Light* light = sun->AddComponent<Light>();
  light->SetType(LightType::Directional);
  light->SetIntensity(1.f);

  TORV_Camera& rig = TORV_DemoCameraRig::Build();
  GameObject* vehicle =
      Instantiate(TORV_DemoCarPrefab::kName, Vector3{0.f, 0.6f, 0.f}, Quaternion::Identity());
  // The listener and the course lights ride on the view under the rig, the one that is drawn.
  AddVehicleTestEffects(*vehicle,
                        rig.GetGameObject().GetComponentInChildren<Camera>(true)->GetGameObject());
  auto* course = GameObject::Create("Test Course")->AddComponent<VehicleTestCourse>();
  course->car = vehicle->GetComponent<TORV_CarController>();
  course->keysHint = Ref<GameObject>(&AddKeysHint());
  AddVehicleTestLaps(*course->car.Get());
  AddVehicleCustomizationDemo(*course->car.Get());
  AddVehicleTestDamageLane();
}

}  // namespace

void RegisterVehicleTestScene() {
  RegisterVehicleTexts();
  Texts::Set(kSceneName, "VehicleTest");
  Texts::Set(kKeysHint,
             "Arrows or WASD: drive and steer    Space: handbrake\n"
             "Left Shift / Ctrl: gears    F: nitro    C: camera    R: record");
  SceneManager::Register(scene_index::kVehicleTest, Texts::Get(kSceneName), BuildVehicleTest);
}

}  // namespace vex
