/*
 * Accumulates the player's driving statistics directly in the key-value store, with no copy held
 * in memory. AddRun reads the stored totals, folds in one finished run and writes them back
 * through the setters. Export copies the current values into a snapshot, while import queues the
 * same setters to run when the pending import is applied. A new statistic therefore needs its
 * accessors plus a line in export, import and reset, and one in AddRun if runs feed it.
 */
#include "game/data/progress/lifetime_stats.hpp"

#include "engine/core/text_table.hpp"
#include "engine/math/mathf.hpp"
#include "game/data/data_texts.hpp"
#include "game/data/storage/progress_snapshot.hpp"
#include "game/data/storage/snapshot_import.hpp"
#include "game/data/storage/value_store.hpp"

namespace vex {

namespace {

constexpr float kSecondsPerHour = 3600.f;
constexpr float kMetersPerKm = 1000.f;

const std::string& Key(std::string_view id) {
  return Texts::Get(id);
}

// T is deduced from the setter, so SetBestCombo asks the snapshot for an int and SetTopSpeed for a
// float. Changing a setter's parameter type also changes the record type the import demands. The
// value is copied into the queued call, but stats is held by reference and must still exist when
// the import is applied.
template <class T>
void Queue(SnapshotImport& pending, std::string_view id, LifetimeStats& stats,
           void (LifetimeStats::*setter)(T)) {
  const auto value = pending.Required<T>(Key(id));
  if (!value) return;
  pending.Then([&stats, setter, v = *value] { (stats.*setter)(v); });
}

}  // namespace

void LifetimeStats::AddRun(const FinishedRun& run) {
  // Leaves before anything is written, so such a run does not raise the run count or set records
  // either.
  if (run.mode == GameMode::FREEWorld) return;
  // Records move only on a strictly greater value; an equal combo or speed causes no write.
  if (run.bestCombo > GetBestCombo()) SetBestCombo(run.bestCombo);
  if (run.topSpeedKmh > GetTopSpeed()) SetTopSpeed(run.topSpeedKmh);
  // Counts runs in which nitro was used, not the number of uses, so one run adds at most 1.
  if (run.usedNitro) SetNitroRuns(Mathf::SaturatingAdd(GetNitroRuns(), 1));
  SetTotalDriveTime(GetTotalDriveTime() + run.durationSeconds);
  // The run is measured in metres and the total in kilometres: 2500 m adds 2.5.
  SetTotalDistanceKm(GetTotalDistanceKm() + run.distanceMeters / kMetersPerKm);
  // Integer totals stop at the limit of int instead of overflowing.
  SetTotalCoinsEarned(Mathf::SaturatingAdd(GetTotalCoinsEarned(), run.coins));
  SetTotalGoldEarned(Mathf::SaturatingAdd(GetTotalGoldEarned(), run.gold));
  SetTotalOvertakes(Mathf::SaturatingAdd(GetTotalOvertakes(), run.overtakes));
  SetRunsPlayed(Mathf::SaturatingAdd(GetRunsPlayed(), 1));
  // Must follow the drive time and distance updates above, because it reads both totals back. With
  // no drive time the division is skipped and the stored average stays as it was.
  if (const float driveTime = GetTotalDriveTime(); driveTime > 0) {
    // Distance over time for all runs together, not a mean of the runs' averages. 30 km in 1200 s
    // gives 30 / 1200 * 3600 = 90 km/h.
    SetAverageSpeed(GetTotalDistanceKm() / driveTime * kSecondsPerHour);
  }
  SetTotalCrashes(Mathf::SaturatingAdd(GetTotalCrashes(), run.crashes));
  SetTotalReverseDirTime(GetTotalReverseDirTime() + run.reverseDirSeconds);
  SetTotalHighSpeedTime(GetTotalHighSpeedTime() + run.highSpeedSeconds);
}

// Each value is added with its getter's type, which must match the type its setter makes the
// import ask for. The average is exported as stored, not worked out again.
void LifetimeStats::ExportAll(ProgressSnapshot& snapshot) const {
  using namespace DataTexts;
  snapshot.Add(Key(kStatsTotalDistanceKm), GetTotalDistanceKm());
  snapshot.Add(Key(kStatsTotalOvertakes), GetTotalOvertakes());
  snapshot.Add(Key(kStatsBestCombo), GetBestCombo());
  snapshot.Add(Key(kStatsTotalReverseDirTime), GetTotalReverseDirTime());
  snapshot.Add(Key(kStatsTotalCoinsEarned), GetTotalCoinsEarned());
  snapshot.Add(Key(kStatsTotalSpent), GetTotalSpent());
  snapshot.Add(Key(kStatsTotalHighSpeedTime), GetTotalHighSpeedTime());
  snapshot.Add(Key(kStatsTotalGoldEarned), GetTotalGoldEarned());
  snapshot.Add(Key(kStatsRunsPlayed), GetRunsPlayed());
  snapshot.Add(Key(kStatsTotalDriveTime), GetTotalDriveTime());
  snapshot.Add(Key(kStatsTopSpeed), GetTopSpeed());
  snapshot.Add(Key(kStatsAverageSpeed), GetAverageSpeed());
  snapshot.Add(Key(kStatsTotalCrashes), GetTotalCrashes());
  snapshot.Add(Key(kStatsNitroRuns), GetNitroRuns());
  snapshot.Add(Key(kStatsLastDriverPoints), GetLastDriverPoints());
}

// Nothing in the store changes here; the setters run once the caller applies the import. Imported
// values then replace the present ones rather than being added or compared, so a best combo can go
// down.
void LifetimeStats::ImportAll(SnapshotImport& pending) {
  using namespace DataTexts;
  using S = LifetimeStats;
  Queue(pending, kStatsTotalDistanceKm, *this, &S::SetTotalDistanceKm);
  Queue(pending, kStatsTotalOvertakes, *this, &S::SetTotalOvertakes);
  Queue(pending, kStatsBestCombo, *this, &S::SetBestCombo);
  Queue(pending, kStatsTotalReverseDirTime, *this, &S::SetTotalReverseDirTime);
  Queue(pending, kStatsTotalCoinsEarned, *this, &S::SetTotalCoinsEarned);
  Queue(pending, kStatsTotalSpent, *this, &S::SetTotalSpent);
  Queue(pending, kStatsTotalHighSpeedTime, *this, &S::SetTotalHighSpeedTime);
  Queue(pending, kStatsTotalGoldEarned, *this, &S::SetTotalGoldEarned);
  Queue(pending, kStatsRunsPlayed, *this, &S::SetRunsPlayed);
  Queue(pending, kStatsTotalDriveTime, *this, &S::SetTotalDriveTime);
  Queue(pending, kStatsTopSpeed, *this, &S::SetTopSpeed);
  Queue(pending, kStatsAverageSpeed, *this, &S::SetAverageSpeed);
  Queue(pending, kStatsTotalCrashes, *this, &S::SetTotalCrashes);
  Queue(pending, kStatsNitroRuns, *this, &S::SetNitroRuns);
  Queue(pending, kStatsLastDriverPoints, *this, &S::SetLastDriverPoints);
}

// Writes zeros instead of removing keys. Reads then give the same 0 as for a value never stored,
// since that is the getters' default.
void LifetimeStats::ResetAll() {
  SetTotalDistanceKm(0);
  SetTotalOvertakes(0);
  SetBestCombo(0);
  SetTotalReverseDirTime(0);
  SetTotalCoinsEarned(0);
  SetTotalSpent(0);
  SetTotalHighSpeedTime(0);
  SetTotalGoldEarned(0);
  SetRunsPlayed(0);
  SetTotalDriveTime(0);
  SetTopSpeed(0);
  SetAverageSpeed(0);
  SetTotalCrashes(0);
  SetNitroRuns(0);
  SetLastDriverPoints(0);
}

// The accessors from here on share one pattern: look up the key, then read or write the store
// directly. A getter and its setter must use the same text id, and the same id appears in export
// and import.
float LifetimeStats::GetTotalDistanceKm() const {
  return ValueStore::GetFloat(Key(DataTexts::kStatsTotalDistanceKm), 0);
}
void LifetimeStats::SetTotalDistanceKm(float value) {
  ValueStore::SetFloat(Key(DataTexts::kStatsTotalDistanceKm), value);
}
int LifetimeStats::GetTotalOvertakes() const {
  return ValueStore::GetInt(Key(DataTexts::kStatsTotalOvertakes), 0);
}
void LifetimeStats::SetTotalOvertakes(int value) {
  ValueStore::SetInt(Key(DataTexts::kStatsTotalOvertakes), value);
}
int LifetimeStats::GetBestCombo() const {
  return ValueStore::GetInt(Key(DataTexts::kStatsBestCombo), 0);
}
// Stores whatever it is given; the rule that a record only rises is kept by AddRun.
void LifetimeStats::SetBestCombo(int value) {
  ValueStore::SetInt(Key(DataTexts::kStatsBestCombo), value);
}
float LifetimeStats::GetTotalReverseDirTime() const {
  return ValueStore::GetFloat(Key(DataTexts::kStatsTotalReverseDirTime), 0);
}
void LifetimeStats::SetTotalReverseDirTime(float value) {
  ValueStore::SetFloat(Key(DataTexts::kStatsTotalReverseDirTime), value);
}
int LifetimeStats::GetTotalCoinsEarned() const {
  return ValueStore::GetInt(Key(DataTexts::kStatsTotalCoinsEarned), 0);
}
void LifetimeStats::SetTotalCoinsEarned(int value) {
  ValueStore::SetInt(Key(DataTexts::kStatsTotalCoinsEarned), value);
}
// AddRun does not touch this total, so spending has to be recorded by a call to the setter.
int LifetimeStats::GetTotalSpent() const {
  return ValueStore::GetInt(Key(DataTexts::kStatsTotalSpent), 0);
}
void LifetimeStats::SetTotalSpent(int value) {
  ValueStore::SetInt(Key(DataTexts::kStatsTotalSpent), value);
}
float LifetimeStats::GetTotalHighSpeedTime() const {
  return ValueStore::GetFloat(Key(DataTexts::kStatsTotalHighSpeedTime), 0);
}
void LifetimeStats::SetTotalHighSpeedTime(float value) {
  ValueStore::SetFloat(Key(DataTexts::kStatsTotalHighSpeedTime), value);
}
int LifetimeStats::GetTotalGoldEarned() const {
  return ValueStore::GetInt(Key(DataTexts::kStatsTotalGoldEarned), 0);
}
void LifetimeStats::SetTotalGoldEarned(int value) {
  ValueStore::SetInt(Key(DataTexts::kStatsTotalGoldEarned), value);
}
int LifetimeStats::GetRunsPlayed() const {
  return ValueStore::GetInt(Key(DataTexts::kStatsRunsPlayed), 0);
}
void LifetimeStats::SetRunsPlayed(int value) {
  ValueStore::SetInt(Key(DataTexts::kStatsRunsPlayed), value);
}
// In seconds; AddRun multiplies by 3600 when it derives km/h from it.
float LifetimeStats::GetTotalDriveTime() const {
  return ValueStore::GetFloat(Key(DataTexts::kStatsTotalDriveTime), 0);
}
void LifetimeStats::SetTotalDriveTime(float value) {
  ValueStore::SetFloat(Key(DataTexts::kStatsTotalDriveTime), value);
}
float LifetimeStats::GetTopSpeed() const {
  return ValueStore::GetFloat(Key(DataTexts::kStatsTopSpeed), 0);
}
void LifetimeStats::SetTopSpeed(float value) {
  ValueStore::SetFloat(Key(DataTexts::kStatsTopSpeed), value);
}
// A stored result, not computed on reading. Setting the distance or drive time alone leaves it
// unchanged until the next AddRun that counts.
float LifetimeStats::GetAverageSpeed() const {
  return ValueStore::GetFloat(Key(DataTexts::kStatsAverageSpeed), 0);
}
void LifetimeStats::SetAverageSpeed(float value) {
  ValueStore::SetFloat(Key(DataTexts::kStatsAverageSpeed), value);
}
int LifetimeStats::GetTotalCrashes() const {
  return ValueStore::GetInt(Key(DataTexts::kStatsTotalCrashes), 0);
}
void LifetimeStats::SetTotalCrashes(int value) {
  ValueStore::SetInt(Key(DataTexts::kStatsTotalCrashes), value);
}
int LifetimeStats::GetNitroRuns() const {
  return ValueStore::GetInt(Key(DataTexts::kStatsNitroRuns), 0);
}
void LifetimeStats::SetNitroRuns(int value) {
  ValueStore::SetInt(Key(DataTexts::kStatsNitroRuns), value);
}
// Not derived from a run: AddRun neither reads nor writes it, though it is exported, imported and
// reset with the rest.
int LifetimeStats::GetLastDriverPoints() const {
  return ValueStore::GetInt(Key(DataTexts::kStatsLastDriverPoints), 0);
}
void LifetimeStats::SetLastDriverPoints(int value) {
  ValueStore::SetInt(Key(DataTexts::kStatsLastDriverPoints), value);
}

}  // namespace vex
