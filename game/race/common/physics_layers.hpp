#pragma once

#include <cstdint>

namespace vex {

// The run's named physics layers. A layer's single-layer mask (and, for the last four, its
// index) is looked up by name on first request and cached; -1 means "not looked up yet".
class PhysicsLayers {
 public:
  // Where the run's layers sit among the engine's 32, and the ground surfaces of the wheels.
  static constexpr int kReflectionProbeIndex = 8;
  static constexpr int kRoadIndex = 9;
  static constexpr int kSideProbeIndex = 10;
  static constexpr int kTrafficIndex = 11;
  static constexpr int kPlayerIndex = 12;
  static constexpr int kObstacleIndex = 13;
  static constexpr int kOvertakeZoneIndex = 14;
  static constexpr int kFirstGroundSurfaceIndex = 23;
  static constexpr int kGroundSurfaceCount = 3;

  // Names every run layer and sets which of them touch. Called once at start-up (and by tests);
  // every mask below reads the names given here.
  static void Register();

  static std::int32_t ReflectionProbeMask();
  static std::int32_t RoadMask();
  static std::int32_t SideProbeMask();
  static std::int32_t TrafficMask();
  static std::int32_t TrafficLayer();
  static std::int32_t PlayerMask();
  static std::int32_t PlayerLayer();
  static std::int32_t ObstacleMask();
  static std::int32_t ObstacleLayer();
  static std::int32_t OvertakeZoneMask();
  static std::int32_t OvertakeZoneLayer();

  // Forgets the cached masks (a test that renames layers calls it).
  static void ResetCache();

 private:
  struct Cache;
  static Cache& Cached();
};

}  // namespace vex
