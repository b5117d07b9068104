/*
 * Gives the run's layers their names, decides which of them collide, and answers masks and indexes
 * by looking those names up. Register copies the names from the text table into LayerMask, so the
 * texts must be filled first. The getters then turn a text key into a name, the name into a layer
 * and, for masks, the layer into a bit. Results stay in one shared cache, which Register empties
 * at its end and StaticState can empty through a registered reset.
 */
#include "game/race/common/physics_layers.hpp"

#include <string_view>

#include "engine/core/static_state.hpp"
#include "engine/core/text_table.hpp"
#include "engine/physics/layer_collision_matrix.hpp"
#include "engine/physics/layer_mask.hpp"
#include "game/race/common/race_texts.hpp"

namespace vex {
namespace {

struct NamedLayer {
  int index;
  std::string_view nameKey;
};

// The ground surfaces take consecutive indexes, 23 to 25, so their number must agree with
// kGroundSurfaceCount. They are named here but have no part in the collision rules that Register
// sets.
constexpr NamedLayer kRunLayers[] = {
    {PhysicsLayers::kReflectionProbeIndex, RaceTexts::kLayerReflectionProbe},
    {PhysicsLayers::kRoadIndex, RaceTexts::kLayerRoad},
    {PhysicsLayers::kSideProbeIndex, RaceTexts::kLayerSideProbe},
    {PhysicsLayers::kTrafficIndex, RaceTexts::kLayerTraffic},
    {PhysicsLayers::kPlayerIndex, RaceTexts::kLayerPlayer},
    {PhysicsLayers::kObstacleIndex, RaceTexts::kLayerObstacle},
    {PhysicsLayers::kOvertakeZoneIndex, RaceTexts::kLayerOvertakeZone},
    {PhysicsLayers::kFirstGroundSurfaceIndex, RaceTexts::kLayerGroundRoad},
    {PhysicsLayers::kFirstGroundSurfaceIndex + 1, RaceTexts::kLayerGroundMarking},
    {PhysicsLayers::kFirstGroundSurfaceIndex + 2, RaceTexts::kLayerGroundLoose},
};

std::int32_t MaskOf(std::string_view nameKey) {
  const int layer = LayerMask::NameToLayer(Texts::Get(nameKey));
  return static_cast<std::int32_t>(LayerMask::Of(layer));
}

std::int32_t IndexOf(std::string_view nameKey) {
  return LayerMask::NameToLayer(Texts::Get(nameKey));
}

// The slot refers into the cache, so a result is kept for later calls. A lookup that itself
// answers -1 is repeated on the next call.
std::int32_t LookUpOnce(std::int32_t& slot, std::int32_t (*lookUp)(std::string_view),
                        std::string_view nameKey) {
  if (slot == -1) slot = lookUp(nameKey);
  return slot;
}

}  // namespace

struct PhysicsLayers::Cache {
  std::int32_t reflectionProbeMask = -1;
  std::int32_t roadMask = -1;
  std::int32_t sideProbeMask = -1;
  std::int32_t trafficMask = -1;
  std::int32_t trafficLayer = -1;
  std::int32_t playerMask = -1;
  std::int32_t playerLayer = -1;
  std::int32_t obstacleMask = -1;
  std::int32_t obstacleLayer = -1;
  std::int32_t overtakeZoneMask = -1;
  std::int32_t overtakeZoneLayer = -1;
};

// A function-local static is built on first use, so the cache exists whichever start-up code asks
// for it first.
PhysicsLayers::Cache& PhysicsLayers::Cached() {
  static Cache cache;
  return cache;
}

namespace {

// Initialising this constant is what registers the reset, so no other code has to call for it.
const bool kResetRegistered = [] {
  StaticState::RegisterReset([] { PhysicsLayers::ResetCache(); });
  return true;
}();

}  // namespace

void PhysicsLayers::ResetCache() {
  Cached() = Cache{};
}

void PhysicsLayers::Register() {
  for (const NamedLayer& layer : kRunLayers) {
    LayerMask::SetLayerName(layer.index, Texts::Get(layer.nameKey));
  }
  // In a run every car moves kinematically and senses the others, the road and the zones with
  // rays: no pair of the run's layers needs contacts, except obstacles, which must notice the
  // cars passing through them (trigger volumes that rays should not see sit on the engine's
  // ignore-raycast layer, which meets every layer).
  constexpr int kRunLayerIndexes[] = {kReflectionProbeIndex, kRoadIndex,   kSideProbeIndex,
                                      kTrafficIndex,         kPlayerIndex, kOvertakeZoneIndex,
                                      kObstacleIndex};
  // Both orders of each pair are visited, so the test is symmetric: (obstacle, player) and
  // (player, obstacle) both pass false for ignore. If it named one order only, the later visit
  // could undo the earlier one. A layer also meets itself here, and those pairs are ignored too.
  for (int a : kRunLayerIndexes) {
    for (int b : kRunLayerIndexes) {
      const bool zoneMeetsCar =
          (a == kObstacleIndex && (b == kTrafficIndex || b == kPlayerIndex)) ||
          (b == kObstacleIndex && (a == kTrafficIndex || a == kPlayerIndex));
      LayerCollisionMatrix::IgnoreLayerCollision(a, b, !zoneMeetsCar);
    }
  }
  // Values cached before the naming may come from older names, so they are dropped last.
  ResetCache();
}

std::int32_t PhysicsLayers::ReflectionProbeMask() {
  return LookUpOnce(Cached().reflectionProbeMask, MaskOf, RaceTexts::kLayerReflectionProbe);
}
std::int32_t PhysicsLayers::RoadMask() {
  return LookUpOnce(Cached().roadMask, MaskOf, RaceTexts::kLayerRoad);
}
std::int32_t PhysicsLayers::SideProbeMask() {
  return LookUpOnce(Cached().sideProbeMask, MaskOf, RaceTexts::kLayerSideProbe);
}
std::int32_t PhysicsLayers::TrafficMask() {
  return LookUpOnce(Cached().trafficMask, MaskOf, RaceTexts::kLayerTraffic);
}
// A layer's index and mask have separate slots: traffic gives 11 here and 1 << 11 = 2048 in
// TrafficMask.
std::int32_t PhysicsLayers::TrafficLayer() {
  return LookUpOnce(Cached().trafficLayer, IndexOf, RaceTexts::kLayerTraffic);
}
std::int32_t PhysicsLayers::PlayerMask() {
  return LookUpOnce(Cached().playerMask, MaskOf, RaceTexts::kLayerPlayer);
}
std::int32_t PhysicsLayers::PlayerLayer() {
  return LookUpOnce(Cached().playerLayer, IndexOf, RaceTexts::kLayerPlayer);
}
std::int32_t PhysicsLayers::ObstacleMask() {
  return LookUpOnce(Cached().obstacleMask, MaskOf, RaceTexts::kLayerObstacle);
}
std::int32_t PhysicsLayers::ObstacleLayer() {
  return LookUpOnce(Cached().obstacleLayer, IndexOf, RaceTexts::kLayerObstacle);
}
std::int32_t PhysicsLayers::OvertakeZoneMask() {
  return LookUpOnce(Cached().overtakeZoneMask, MaskOf, RaceTexts::kLayerOvertakeZone);
}
std::int32_t PhysicsLayers::OvertakeZoneLayer() {
  return LookUpOnce(Cached().overtakeZoneLayer, IndexOf, RaceTexts::kLayerOvertakeZone);
}

}  // namespace vex
