#pragma once

#include "engine/core/singleton.hpp"
#include "game/data/catalog/catalog_types.hpp"

namespace vex {

class ProgressSnapshot;
class SnapshotImport;

// What one finished run adds to the lifetime statistics.
struct FinishedRun {
  GameMode mode = GameMode::None;
  int bestCombo = 0;
  float topSpeedKmh = 0;
  bool usedNitro = false;
  float durationSeconds = 0;
  float distanceMeters = 0;
  int coins = 0;
  int gold = 0;
  int overtakes = 0;
  int crashes = 0;
  float reverseDirSeconds = 0;  // driven against the traffic (only on dual-line roads)
  float highSpeedSeconds = 0;   // driven at the high-speed threshold or faster
};

// Running totals and records of the player's driving over all runs, stored like the rest of the
// progress. Every value defaults to 0. One instance per process (`Instance()`).
class LifetimeStats : public Singleton<LifetimeStats> {
 public:
  // Adds one finished run to the totals; a `FREEWorld` run counts for nothing. The average
  // speed is recomputed only once some drive time has been recorded.
  void AddRun(const FinishedRun& run);

  void ExportAll(ProgressSnapshot& snapshot) const;
  void ImportAll(SnapshotImport& pending);
  void ResetAll();

  float GetTotalDistanceKm() const;
  void SetTotalDistanceKm(float value);
  int GetTotalOvertakes() const;
  void SetTotalOvertakes(int value);
  int GetBestCombo() const;
  void SetBestCombo(int value);
  float GetTotalReverseDirTime() const;
  void SetTotalReverseDirTime(float value);
  int GetTotalCoinsEarned() const;
  void SetTotalCoinsEarned(int value);
  int GetTotalSpent() const;
  void SetTotalSpent(int value);
  float GetTotalHighSpeedTime() const;
  void SetTotalHighSpeedTime(float value);
  int GetTotalGoldEarned() const;
  void SetTotalGoldEarned(int value);
  int GetRunsPlayed() const;
  void SetRunsPlayed(int value);
  float GetTotalDriveTime() const;
  void SetTotalDriveTime(float value);
  float GetTopSpeed() const;
  void SetTopSpeed(float value);
  float GetAverageSpeed() const;
  void SetAverageSpeed(float value);
  int GetTotalCrashes() const;
  void SetTotalCrashes(int value);
  int GetNitroRuns() const;
  void SetNitroRuns(int value);
  int GetLastDriverPoints() const;
  void SetLastDriverPoints(int value);
};

}  // namespace vex
