#include "app/scenes/scripted_driver.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

#include "engine/core/game_object.hpp"
#include "engine/core/object_queries.hpp"
#include "game/driving_ui/input_manager.hpp"
#include "game/menus/vex_main_select_control.hpp"
#include "game/race/common/run_tuning.hpp"
#include "game/race/run/core_manager.hpp"
#include "game/race/traffic/traffic_car.hpp"
#include "game/race/traffic/traffic_manager.hpp"

namespace vex {
namespace {

constexpr auto& kLanes = RunTuning::lanePositions;
constexpr int kLaneCount = static_cast<int>(kLanes.size());

float LaneX(int lane) {
  return kLanes[static_cast<std::size_t>(lane)];
}

int NearestLane(float x) {
  int nearest = 0;
  for (int lane = 1; lane < kLaneCount; ++lane) {
    if (std::fabs(LaneX(lane) - x) < std::fabs(LaneX(nearest) - x)) nearest = lane;
  }
  return nearest;
}

// The seconds until the player's car, at `z` and `speed`, reaches the first traffic car in
// `lane` that is no further behind than `behindMetres` (0 for one alongside); infinity when
// there is none.
float SecondsToTraffic(const TrafficManager& traffic, int lane, float z, float speed,
                       float behindMetres) {
  float soonest = std::numeric_limits<float>::infinity();
  for (const TrafficCar* car : traffic.ActiveCars()) {
    const Vector3 at = car->GetTransform().GetPosition();
    if (std::fabs(at.x - LaneX(lane)) > ScriptedDriver::kInLane) continue;
    const float ahead = at.z - z;
    if (ahead < -behindMetres) continue;
    const float carSpeed = car->IsOncoming() ? -car->Speed() : car->Speed();
    const float closing = std::max(speed - carSpeed, 1.f);
    soonest = std::min(soonest, std::max(ahead, 0.f) / closing);
  }
  return soonest;
}

}  // namespace

void ScriptedDriver::Update() {
  if (!controlsChosen_) {
    auto* chooser = FindObjectOfType<VexMainSelectControl>();
    const GameObject* panel = chooser ? chooser->selectControlPanel.Get() : nullptr;
    if (chooser && panel && panel->IsActiveSelf()) chooser->OnGoClick();
    controlsChosen_ = !chooser || VexMainSelectControl::ControlChosen();
  }
  InputManager* hub = InputManager::Find();
  if (!hub) return;
  const CoreManager* run = CoreManager::Find();
  const GameObject* car = run ? run->CarObject() : nullptr;
  if (!run || !car || !run->IsRacing()) {
    // Pressed again each frame: locking the controls lets go of every latch.
    hub->PressThrottle();
    targetLane_ = -1;
    hub->ReleaseBrake();
    hub->ReleaseSteerLeft();
    hub->ReleaseSteerRight();
    return;
  }
  if (ChooseLane(*run)) {
    hub->ReleaseThrottle();
    hub->PressBrake();
  } else {
    hub->ReleaseBrake();
    hub->PressThrottle();
  }
  Steer(*hub, car->GetTransform().GetPosition().x);
}

bool ScriptedDriver::ChooseLane(const CoreManager& run) {
  const TrafficManager* traffic = FindObjectOfType<TrafficManager>();
  const Vector3 at = run.CarObject()->GetTransform().GetPosition();
  if (targetLane_ < 0) targetLane_ = NearestLane(at.x);
  if (!traffic || !run.Car()) return false;
  const float speed = run.Car()->GetSpeed();
  const float blocked = SecondsToTraffic(*traffic, targetLane_, at.z, speed, 0.f);
  // A lane change is finished before the next one is chosen.
  const bool changing = std::fabs(LaneX(targetLane_) - at.x) > kOnLane;
  if (changing || blocked > kBlockedAheadSeconds) return blocked < kBrakeSeconds;
  // Heads for the lane with the most room ahead, one lane at a time, through lanes that have
  // room for a moment.
  std::array<float, kLanes.size()> room{};
  int best = targetLane_;
  for (int lane = 0; lane < kLaneCount; ++lane) {
    room[static_cast<std::size_t>(lane)] =
        lane == targetLane_ ? blocked
                            : SecondsToTraffic(*traffic, lane, at.z, speed, kAlongsideMetres);
    if (room[static_cast<std::size_t>(lane)] > room[static_cast<std::size_t>(best)]) best = lane;
  }
  const int step = best > targetLane_ ? targetLane_ + 1 : targetLane_ - 1;
  const bool moving = best != targetLane_ &&
                      room[static_cast<std::size_t>(best)] > blocked + kMoreRoomSeconds &&
                      room[static_cast<std::size_t>(step)] > kClearAheadSeconds;
  if (moving) targetLane_ = step;
  return !moving && blocked < kBrakeSeconds;
}

void ScriptedDriver::Steer(InputManager& hub, float carX) const {
  const float offset = LaneX(targetLane_) - carX;
  // Steering left moves the car towards lower x.
  if (offset > kOnLane) {
    hub.ReleaseSteerLeft();
    hub.PressSteerRight();
  } else if (offset < -kOnLane) {
    hub.ReleaseSteerRight();
    hub.PressSteerLeft();
  } else {
    hub.ReleaseSteerLeft();
    hub.ReleaseSteerRight();
  }
}

}  // namespace vex
