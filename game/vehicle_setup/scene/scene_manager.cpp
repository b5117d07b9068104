/*
 * Keeps track of the scene's vehicles, player and cameras from the events they raise, and prepares
 * data that vehicles need. Awake subscribes and applies the settings, Start launches two
 * independent routines (terrain records and the background-task check), and Update turns a new
 * current vehicle into change events. Registering a player only sets the current vehicle, so the
 * events follow on the next Update. Listeners capture the raw manager, which is why their
 * subscriptions end with it.
 */
#include "game/vehicle_setup/scene/scene_manager.hpp"

#include <algorithm>

#include "engine/core/application.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/terrain.hpp"
#include "engine/physics/terrain_collider.hpp"
#include "engine/physics/wheel/physics_wheel.hpp"
#include "engine/render/camera.hpp"
#include "engine/tasks/task_pool.hpp"
#include "engine/time/time.hpp"
#include "game/vehicle/ai/ai.hpp"
#include "game/vehicle/camera/camera.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/core/wheel_collider.hpp"
#include "game/vehicle/powertrain/engine.hpp"
#include "game/vehicle/powertrain/other_addons.hpp"
#include "game/vehicle_setup/rebind/rebind_save_load.hpp"
#include "game/vehicle_setup/scene/events.hpp"
#include "game/vehicle_setup/settings/settings.hpp"
#include "game/vehicle_setup/settings/vehicle_texts.hpp"
#include "game/vehicle_setup/ui/dashboard_ui.hpp"

namespace vex {
namespace {

// Clears the drive torque left on the physics wheels, which would otherwise push the car on after
// its body was stopped. Empty wheel slots and wheels without a physics wheel are skipped.
void StopWheels(TORV_CarController& vehicle) {
  for (const Ref<TORV_WheelCollider>& wheel : vehicle.AllWheelColliders()) {
    if (PhysicsWheel* physics = wheel ? wheel->GetPhysicsWheel() : nullptr) {
      physics->SetMotorTorque(0.f);
    }
  }
}

void StopBody(TORV_CarController& vehicle) {
  if (Rigidbody* body = vehicle.RigidBody()) {
    body->SetVelocity(Vector3::Zero());
    body->SetAngularVelocity(Vector3::Zero());
  }
}

void Place(TORV_CarController& vehicle, const Vector3& position, const Quaternion& rotation) {
  vehicle.GetTransform().SetPosition(position);
  vehicle.GetTransform().SetRotation(rotation);
}

}  // namespace

// Leaves the vehicle's control flag and engine as they are; the overloads set them.
void TORV_SceneManager::RegisterPlayer(TORV_CarController* vehicle) {
  currentVehicle = vehicle;
  AimCamera();
}

// A null vehicle empties the player slot.
void TORV_SceneManager::RegisterPlayer(TORV_CarController* vehicle, bool controllable) {
  currentVehicle = vehicle;
  if (vehicle) vehicle->canControl = controllable;
  AimCamera();
}

void TORV_SceneManager::RegisterPlayer(TORV_CarController* vehicle, bool controllable,
                                       bool engineRunning) {
  currentVehicle = vehicle;
  if (!vehicle) return;
  vehicle->canControl = controllable;
  // A vehicle without an engine component still becomes the player; only the engine state is
  // skipped.
  if (TORV_Engine* engine = vehicle->Engine()) engine->engineRunning = engineRunning;
  AimCamera();
}

// Does nothing until a vehicle camera has announced itself.
void TORV_SceneManager::AimCamera() {
  if (TORV_Camera* camera = vehicleCamera.Get()) camera->SetTarget(currentVehicle.Get());
}

// Control is taken away first, while currentVehicle still leads to the car; the car itself stays
// in the vehicles list.
void TORV_SceneManager::DeRegisterPlayer() {
  if (TORV_CarController* vehicle = currentVehicle.Get()) vehicle->canControl = false;
  currentVehicle = nullptr;
  if (TORV_Camera* camera = vehicleCamera.Get()) camera->RemoveTarget();
}

void TORV_SceneManager::ChangeCamera() {
  if (TORV_Camera* camera = vehicleCamera.Get()) camera->ChangeCamera();
}

void TORV_SceneManager::Transport(const Vector3& position, const Quaternion& rotation) {
  Transport(currentVehicle.Get(), position, rotation);
}

// Always brings the car to rest. The overload with resetVelocity can move it and keep its speed,
// for example through a portal; a null vehicle is ignored by both.
void TORV_SceneManager::Transport(TORV_CarController* vehicle, const Vector3& position,
                                  const Quaternion& rotation) {
  if (!vehicle) return;
  StopBody(*vehicle);
  Place(*vehicle, position, rotation);
  StopWheels(*vehicle);
}

void TORV_SceneManager::Transport(TORV_CarController* vehicle, const Vector3& position,
                                  const Quaternion& rotation, bool resetVelocity) {
  if (!vehicle) return;
  if (resetVelocity) {
    StopBody(*vehicle);
    StopWheels(*vehicle);
  }
  Place(*vehicle, position, rotation);
}

// With 3 presets, indices 0 to 2 are accepted, while -1 and 3 are logged and leave the settings
// untouched.
void TORV_SceneManager::SetBehavior(int index) {
  TORV_Settings& settings = *TORV_Settings::Instance();
  if (index < 0 || index >= static_cast<int>(settings.behaviorTypes.size())) {
    LogVehicleText(LogLevel::Warning, VehicleTexts::kBehaviorIndexRefused, nullptr, index);
    return;
  }
  // Both settings are written before the event, so that handlers reading them already see the new
  // preset.
  settings.overrideBehavior = true;
  settings.behaviorSelectedIndex = index;
  TORV_Events::RaiseBehaviorChanged();
}

void TORV_SceneManager::Awake() {
  subscriptions_.push_back(TORV_Events::onTORVCameraSpawned.Subscribe(
      [this](TORV_Camera* camera) { vehicleCamera = camera; }));
  subscriptions_.push_back(TORV_Events::onTORVSpawned.Subscribe(
      [this](TORV_CarController* vehicle) { OnVehicleSpawned(vehicle); }));
  subscriptions_.push_back(TORV_Events::onTORVAISpawned.Subscribe(
      [this](TORV_CarController* vehicle) { OnAIVehicleSpawned(vehicle); }));
  subscriptions_.push_back(TORV_Events::onTORVUISpawned.Subscribe(
      [this](TORV_DashboardUI* canvas) { vehicleCanvas = canvas; }));
  subscriptions_.push_back(TORV_Events::onTORVDestroyed.Subscribe(
      [this](TORV_CarController* vehicle) { OnVehicleDestroyed(vehicle); }));
  // Both kinds of vehicle share one list, so one handler removes either.
  subscriptions_.push_back(TORV_Events::onTORVAIDestroyed.Subscribe(
      [this](TORV_CarController* vehicle) { OnVehicleDestroyed(vehicle); }));
  const TORV_Settings& settings = Settings();
  if (settings.useTelemetry && !settings.TORVTelemetry.empty()) {
    Instantiate(settings.TORVTelemetry, Vector3::Zero(), Quaternion::Identity());
  }
  // Each engine value is changed only when its own override flag is set; otherwise the project's
  // value stays.
  if (settings.overrideFixedTimeStep) Time::SetFixedDeltaTime(settings.fixedTimeStep);
  if (settings.overrideFPS) Application::SetTargetFrameRate(settings.maxFPS);
  if (settings.overrideAutoSyncTransforms)
    Physics::SetAutoSyncTransforms(settings.autoSyncTransforms);
  if (settings.autoSaveLoadInputRebind) TORV_RebindSaveLoad::LoadBindings();
}

// Counterpart of the load in Awake, under the same setting: what is saved here is what the next
// manager loads.
void TORV_SceneManager::OnDisable() {
  if (Settings().autoSaveLoadInputRebind) TORV_RebindSaveLoad::SaveBindings();
}

void TORV_SceneManager::Start() {
  StartRoutine(CollectTerrains());
  StartRoutine(CheckMultithreading());
}

void TORV_SceneManager::OnDestroy() {
  // Must not outlive the manager, since the handlers hold a raw this.
  subscriptions_.clear();
}

// Compares the current vehicle with the last one announced. Deregistering raises nothing and keeps
// previousVehicle, so registering the same car again raises nothing either.
void TORV_SceneManager::Update() {
  TORV_CarController* vehicle = currentVehicle.Get();
  if (vehicle && vehicle != previousVehicle.Get()) {
    TORV_Events::RaiseVehicleChanged();
    TORV_Events::RaiseVehicleChangedToVehicle(vehicle);
    // Set after the events, so handlers can still read the former vehicle here. The local pointer
    // is stored, so a handler that switches the player again is noticed on the next Update.
    previousVehicle = vehicle;
  }
  // Without a main camera the last one found is kept.
  if (Camera* main = Camera::Main()) mainCamera = main;
}

// Lists the vehicle through the AI handler, then decides whether it becomes the player's. With
// registerSpawnedAsPlayer on, the latest such car to spawn takes the player's place.
void TORV_SceneManager::OnVehicleSpawned(TORV_CarController* vehicle) {
  if (!vehicle) return;
  OnAIVehicleSpawned(vehicle);
  // A car with its own AI driver announces itself as every car does, but it is no player's.
  TORV_OtherAddons* addons = vehicle->OtherAddons();
  // A car whose AI component is disabled counts as a player's car.
  const TORV_AI* driver = addons ? addons->GetAI() : nullptr;
  if (registerSpawnedAsPlayer && !(driver && driver->IsEnabled())) RegisterPlayer(vehicle);
}

// A vehicle announced twice, or through both spawn events, is listed once.
void TORV_SceneManager::OnAIVehicleSpawned(TORV_CarController* vehicle) {
  const Ref<TORV_CarController> entry(vehicle);
  if (vehicle && std::find(vehicles.begin(), vehicles.end(), entry) == vehicles.end()) {
    vehicles.push_back(entry);
  }
}

void TORV_SceneManager::OnVehicleDestroyed(TORV_CarController* vehicle) {
  std::erase(vehicles, Ref<TORV_CarController>(vehicle));
}

// Builds one record per active terrain, at the same index, over several steps.
Routine TORV_SceneManager::CollectTerrains() {
  co_await NextFixedStep{};
  terrains.clear();
  for (Terrain* terrain : Terrain::ActiveTerrains()) terrains.emplace_back(terrain);
  co_await NextFixedStep{};
  if (terrains.empty()) co_return;
  // Sized up front, so that terrainRecords[i] belongs to terrains[i] even when a terrain is
  // skipped.
  terrainRecords.assign(terrains.size(), TerrainRecord{});
  for (std::size_t i = 0; i < terrains.size(); ++i) {
    TerrainRecord& record = terrainRecords[i];
    // Resolved again here because the routine has waited since the list was made, and a terrain
    // may be gone by now.
    Terrain* terrain = terrains[i].Get();
    record.terrain = terrain;
    if (!terrain || !terrain->GetTerrainData()) {
      // Left as an empty record so that the records stay aligned with the terrains; wheels on it
      // treat it as no terrain.
      LogVehicleText(LogLevel::Error, VehicleTexts::kTerrainWithoutData, terrain,
                     terrain ? terrain->GetGameObject().GetName() : std::string());
      co_await NextFrame{};
      continue;
    }
    const std::shared_ptr<TerrainData>& data = terrain->GetTerrainData();
    record.terrainData = data;
    if (auto* collider = terrain->GetGameObject().GetComponent<TerrainCollider>()) {
      record.collider = collider;
      record.physicsMaterial = collider->GetSharedMaterial();
    }
    record.alphamapWidth = data->GetAlphamapWidth();
    record.alphamapHeight = data->GetAlphamapHeight();
    record.alphamaps = data->GetAlphamaps(0, 0, record.alphamapWidth, record.alphamapHeight);
    const std::size_t cells = static_cast<std::size_t>(record.alphamapWidth) *
                              static_cast<std::size_t>(record.alphamapHeight);
    // The weights hold one value per cell and layer: a 512 x 512 map with 1048576 weights has
    // 1048576 / 262144 = 4 layers. An empty map gives 0 instead of dividing by zero.
    record.layerCount = cells > 0 ? static_cast<int>(record.alphamaps.weights.size() / cells) : 0;
    // Set last, once the other fields are filled.
    record.valid = true;
  }
  // Reached only after every record is done; in a scene without terrains the flag stays false.
  terrainsReady = true;
}

// Starts an empty background task and gives it one second to report back; the result is fixed
// after that, even if the task finishes later.
Routine TORV_SceneManager::CheckMultithreading() {
  if (!Settings().multithreading) {
    threadCheckStarted = threadCheckFinished = multithreadingSupported = false;
    co_return;
  }
  threadCheckStarted = threadCheckFinished = false;
  RunThreadProbe();
  // Counted in unscaled time, so that a paused game still decides.
  float timer = 1.f;
  // The wait depends on time, not on a frame count: at 0.25 s a frame the loop runs 4 times.
  while (timer > 0.f) {
    timer -= Time::UnscaledDeltaTime();
    co_await NextFrame{};
  }
  multithreadingSupported = threadCheckStarted && threadCheckFinished;
  if (!multithreadingSupported) {
    LogVehicleText(LogLevel::Warning, VehicleTexts::kNoMultithreading, this);
  }
  co_await NextFrame{};
}

// The flags are set before the task starts, so that a quick finish cannot be overwritten.
void TORV_SceneManager::RunThreadProbe() {
  threadCheckStarted = true;
  threadCheckFinished = false;
  auto task = TaskPool::Shared().Run([](std::stop_token) {});
  probe_ = task;
  // Holds a Ref instead of this, because the manager may be destroyed before the task ends.
  task->Then([self = Ref<TORV_SceneManager>(this)](auto& finished) {
    TORV_SceneManager* manager = self.Get();
    if (manager && finished.Result()) manager->threadCheckFinished = true;
  });
}

}  // namespace vex
