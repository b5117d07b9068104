#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/collider.hpp"
#include "game/race/common/player_car_interface.hpp"

namespace vex {

class RoadSegment;
class TrafficCar;

// Owns the run's traffic: a pool of 41 cars made once from 23 templates, placed on every road
// segment the road builder announces (a quota from the traffic density and the segment length),
// stepped every frame (cars near the camera every frame, the others a lane per frame with four
// frames' worth of time), sent back to the pool when no road is left under them, and cleared
// around the player's car after a revive.
class TrafficManager : public Behaviour {
 public:
  static constexpr int kTemplateCount = 23;
  static constexpr int kCarCount = 41;
  static constexpr Vector3 kPoolPosition{0.f, 100000.f, 0.f};

  // Scene fields.
  float hornDopplerLevel = 0.5f;
  float hornSpread = 0.f;
  float hornMaxDistance = 500.f;
  float hornMinDistance = 1.f;
  float hornPitch = 1.f;
  float hornSpatialBlend = 0.7f;
  Ref<Transform> poolHolder;
  Ref<Transform> activeHolder;
  float spawnDistanceAhead = 400.f;

  // Set by the run manager.
  bool frozen = false;
  int cameraView = 2;
  int segmentQuota = 7;

  // The player's car of the running scene (empty between runs).
  static Ref<IPlayerCar>& PlayerCar();
  // The traffic car owning a body or proximity collider, or nothing.
  static TrafficCar* FindCar(const Collider* collider);
  // How fast the thing behind a collider moves: a traffic car's speed, the player car's, or 0.
  static float ObstacleSpeed(const Collider* collider);

  void Initialize(Transform& player, IPlayerCar* car);
  void OnSegmentAdded(RoadSegment& segment);
  void OnSegmentRemoved(RoadSegment& segment);
  // Sends back every car whose lane is listed and whose z lies strictly within (z - behind,
  // z + ahead).
  void ClearAround(float x, float y, float z, std::span<const int> lanes, int ahead, int behind);

  void RefillSegment(RoadSegment& segment, int quota, int laneMode, int laneHalf, float advance);
  void Despawn(TrafficCar& car);
  // One frame of the traffic: the cars' steps and the road checks (the per-frame hook).
  void StepTraffic();
  float BaseSpeedKmh() const;
  float WindowAhead() const;
  float WindowBehind() const;
  bool IsPlayerCrashed() const;
  Transform* Player() const { return player_.Get(); }

  int ActiveCount() const { return static_cast<int>(activeCars_.size()); }
  int PooledCount() const { return static_cast<int>(pooledCars_.size()); }
  const std::vector<TrafficCar*>& ActiveCars() const { return activeCars_; }
  bool IsInitialized() const { return initialized_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void BuildCarPool();
  void ReturnToPool(TrafficCar* car);
  TrafficCar* TakeFromPool(int id);
  TrafficCar* RandomPooledCar();
  void SpawnOnSegment(RoadSegment& segment, int quota, int laneMode, float minAhead,
                      float minBehind, int laneHalf, float advance);
  bool CellOccupied(const Vector3& position, float carLength) const;

  Ref<Transform> player_;
  bool initialized_ = false;
  int segmentsAnnounced_ = 0;
  bool roundUpNext_ = false;
  int checkCursor_ = 0;
  int farLaneTurn_ = 0;
  float farStep_ = 0.f;
  std::array<float, 4> frameTimes_{};
  int frameTimeCount_ = 0;
  int nextCarId_ = 0;
  // Every car by id; the pooled and active lists hold the same cars.
  std::vector<TrafficCar*> cars_;
  std::vector<TrafficCar*> pooledCars_;
  std::vector<TrafficCar*> activeCars_;
  std::vector<TrafficCar*> snapshot_;
  std::vector<Vector3> positions_;
};

}  // namespace vex
