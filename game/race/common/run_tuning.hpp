#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/math/color.hpp"
#include "game/race/common/performance_record.hpp"

namespace vex {

// The run's fixed numbers, shared by the run manager, the road, the traffic and the player car.
struct RunTuning {
  // Global time scale while counting down and racing.
  static constexpr float raceTimeScale = 1.2f;
  static constexpr int targetFrameRate = 60;
  static constexpr int versionCode = 119;
  static constexpr std::int64_t buildId = 965;
  // Lateral x of the four lane centres, left to right.
  static constexpr std::array<float, 4> lanePositions{-4.94f, -1.67f, 1.67f, 4.94f};
  // Height added to the traffic's spawn points.
  static constexpr float spawnHeight = 0.f;
  // Seconds of real time an overtake combo stays open.
  static constexpr float comboWindow = 4.f;
  // km/h above which points double and close overtakes count.
  static constexpr float highSpeed = 100.f;
  static constexpr float trafficDensityMin = 0.f;
  static constexpr float trafficDensityMax = 30.f;

  // The selected car's measured performance, cached by the run manager at its first run and
  // replaced by the garage when the car changes.
  static inline std::optional<PerformanceRecord> performanceProbe;

  // Set when the menu is loaded with a return request; the menu clears it.
  static inline bool menuReturnFlag = false;
};

// How upgrade levels scale a physical car's tuned values.
struct UpgradeCoefficients {
  static constexpr float gainA = 0.0052f;
  static constexpr float gainB = 0.04f;
  static constexpr float gainC = 0.0052f;
  static constexpr float gainD = 0.006f;
};

// Colours of the HUD's and the objective displays' time texts.
struct RunColours {
  static constexpr Color timerNormal{0.f, 1.f, 0.8f, 1.f};
  static constexpr Color timerWarning{1.f, 1.f / 255.f, 91.f / 255.f, 1.f};
  static constexpr Color objectiveNormal{1.f, 1.f, 1.f, 1.f};
};

// True in the scenes that show a car without driving it (build indexes 0, 1 and 8).
bool IsDisplayScene();
bool IsDisplaySceneIndex(int buildIndex);

}  // namespace vex
