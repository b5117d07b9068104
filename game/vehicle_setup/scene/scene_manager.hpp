#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/terrain_data.hpp"
#include "game/vehicle_setup/input/singleton.hpp"

namespace vex {

class Camera;
class Collider;
class Routine;
class Terrain;
class TORV_Camera;
class TORV_CarController;
class TORV_DashboardUI;
struct PhysicsMaterial;

// The package's coordinator in a scene: the player vehicle and the list of every announced
// vehicle, the engine's main camera, the settings' engine overrides, behaviour selection,
// moving vehicles, the terrains' splat maps for ground detection, and a one-second check
// whether background tasks work.
class TORV_SceneManager : public TORV_Singleton<TORV_SceneManager> {
 public:
  TORV_SceneManager() = default;
  // Its event subscriptions belong to this one manager.
  TORV_SceneManager(const TORV_SceneManager&) = delete;

  // The splat map of one terrain, read once so that wheels never read the terrain in the step.
  struct TerrainRecord {
    Ref<Terrain> terrain;
    std::shared_ptr<TerrainData> terrainData;
    Ref<Collider> collider;  // the terrain's collider, matched against the wheel's hit
    std::shared_ptr<PhysicsMaterial> physicsMaterial;
    int alphamapWidth = 0;
    int alphamapHeight = 0;
    Alphamaps alphamaps;
    int layerCount = 0;
    bool valid = false;  // false for a terrain without data: wheels treat it as no terrain
  };

  void RegisterPlayer(TORV_CarController* vehicle);
  void RegisterPlayer(TORV_CarController* vehicle, bool controllable);
  void RegisterPlayer(TORV_CarController* vehicle, bool controllable, bool engineRunning);
  void DeRegisterPlayer();
  // Moves the vehicle camera to its next mode.
  void ChangeCamera();
  void Transport(const Vector3& position, const Quaternion& rotation);
  void Transport(TORV_CarController* vehicle, const Vector3& position, const Quaternion& rotation);
  void Transport(TORV_CarController* vehicle, const Vector3& position, const Quaternion& rotation,
                 bool resetVelocity);
  // Selects a behaviour preset for every vehicle; an index outside the presets is refused with
  // one log line.
  static void SetBehavior(int index);

  Ref<TORV_CarController> currentVehicle;
  Ref<TORV_Camera> vehicleCamera;
  Ref<TORV_DashboardUI> vehicleCanvas;
  Ref<Camera> mainCamera;
  Ref<TORV_CarController> previousVehicle;
  bool registerSpawnedAsPlayer = true;
  bool hideUIWithoutVehicle = false;
  bool multithreadingSupported = false;
  std::vector<Ref<TORV_CarController>> vehicles;
  std::vector<Ref<Terrain>> terrains;
  std::vector<TerrainRecord> terrainRecords;
  bool terrainsReady = false;
  bool threadCheckStarted = false;
  bool threadCheckFinished = false;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  // Keeps the player's rebindings (when the settings ask for it).
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // The camera follows the player vehicle that was just set.
  void AimCamera();
  void OnVehicleSpawned(TORV_CarController* vehicle);
  void OnAIVehicleSpawned(TORV_CarController* vehicle);
  void OnVehicleDestroyed(TORV_CarController* vehicle);
  Routine CollectTerrains();
  Routine CheckMultithreading();
  void RunThreadProbe();

  std::vector<Subscription> subscriptions_;
  std::shared_ptr<void> probe_;  // the background probe's task, kept until it reports
};

}  // namespace vex
