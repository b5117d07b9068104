#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/singleton.hpp"
#include "game/data/catalog/catalog_types.hpp"

namespace vex {

class LevelDefinition;
class LifetimeStats;
class ProgressSnapshot;
class SnapshotImport;

// Everything of the player that survives between launches: settings, selections, balances,
// career progress, best scores and version stamps. It keeps no copy of any value: every read
// goes to the typed value store and every write goes through at once, so a value written by one
// screen is seen by the next read anywhere. It checks no balance and raises no event; callers
// check prices and ranges themselves. One instance per process (`Instance()`).
class PlayerProgress : public Singleton<PlayerProgress> {
 public:
  using Bytes = std::vector<std::uint8_t>;

  static constexpr int kDefaultControllerMode = 2;
  static constexpr int kDefaultCameraView = 2;
  static constexpr float kDefaultTrafficDensity = 15.f;
  static constexpr int kStartingCoins = 1000;
  static constexpr int kStartingGold = 10;
  static constexpr int kNoBestScore = -1;
  // The version stamps hold these until the first launch stamps them.
  static constexpr std::int64_t kUnstampedBuildId = 9999999;
  static constexpr int kUnstampedVersionCode = 99999;
  static constexpr int kOldestVersionCode = 100;

  // Reads with special rules:
  // - the automatic gear reads true whatever is stored;
  // - a selected car that names no car of the list reads as the first car;
  // - a map name that names no environment reads as E0;
  // - a career level that names no level reads as level 1, and a selected career level that
  //   names none reads as the career level.
  // Writes with special rules: an empty selected car is ignored, and storing the automatic
  // throttle stores the controller mode again packed with the new flag.
  float GetMusicLevel() const;
  void SetMusicLevel(float value);
  float GetSoundEffectLevel() const;
  void SetSoundEffectLevel(float value);
  bool GetMusicOn() const;
  void SetMusicOn(bool value);
  bool GetSoundEffectsOn() const;
  void SetSoundEffectsOn(bool value);
  float GetSensitivity() const;
  void SetSensitivity(float value);
  int GetLanguage() const;
  void SetLanguage(int value);
  bool GetAutomaticGear() const;
  void SetAutomaticGear(bool value);
  bool GetAutomaticThrottle() const;
  void SetAutomaticThrottle(bool value);
  int GetControllerMode() const;
  void SetControllerMode(int value);
  int GetUnits() const;
  void SetUnits(int value);
  bool GetShowBlood() const;
  void SetShowBlood(bool value);
  bool GetShowFPS() const;
  void SetShowFPS(bool value);
  bool GetLeftSideTraffic() const;
  void SetLeftSideTraffic(bool value);
  bool GetMirrorsEnabled() const;
  void SetMirrorsEnabled(bool value);
  bool GetFloatingDashboard() const;
  void SetFloatingDashboard(bool value);
  float GetTiltOffset() const;
  void SetTiltOffset(float value);
  int GetCameraView() const;
  void SetCameraView(int value);
  std::string GetSelectedCar() const;
  void SetSelectedCar(const std::string& value);
  int GetGameMode() const;
  void SetGameMode(int value);
  std::string GetMapName() const;
  void SetMapName(const std::string& value);
  int GetLaneLayout() const;
  void SetLaneLayout(int value);
  int GetTimeOfDay() const;
  void SetTimeOfDay(int value);
  float GetTrafficDensity() const;
  void SetTrafficDensity(float value);
  std::string GetCareerLevel() const;
  void SetCareerLevel(const std::string& value);
  std::string GetSelectedCareerLevel() const;
  void SetSelectedCareerLevel(const std::string& value);
  int GetCoins() const;
  void SetCoins(int value);
  int GetGold() const;
  void SetGold(int value);
  int GetExtraBalance() const;
  void SetExtraBalance(int value);
  int GetBestTimedSingleLine() const;
  void SetBestTimedSingleLine(int value);
  int GetBestTimedDualLine() const;
  void SetBestTimedDualLine(int value);
  int GetBestEndlessSingleLine() const;
  void SetBestEndlessSingleLine(int value);
  int GetBestEndlessDualLine() const;
  void SetBestEndlessDualLine(int value);
  std::int64_t GetFirstBuildId() const;
  void SetFirstBuildId(std::int64_t value);
  int GetFirstVersionCode() const;
  void SetFirstVersionCode(int value);
  int GetLastVersionCode() const;
  void SetLastVersionCode(int value);
  bool GetExtrasFlag1() const;
  void SetExtrasFlag1(bool value);
  bool GetExtrasFlag2() const;
  void SetExtrasFlag2(bool value);
  bool GetExtrasFlag3() const;
  void SetExtrasFlag3(bool value);
  bool GetExtrasFlag4() const;
  void SetExtrasFlag4(bool value);
  bool GetExtrasFlag5() const;
  void SetExtrasFlag5(bool value);
  bool GetExtrasFlag6() const;
  void SetExtrasFlag6(bool value);
  bool GetExtrasFlag7() const;
  void SetExtrasFlag7(bool value);
  bool GetExtrasFlag8() const;
  void SetExtrasFlag8(bool value);
  int GetSpareInt1() const;
  void SetSpareInt1(int value);
  int GetSpareInt2() const;
  void SetSpareInt2(int value);
  int GetSpareInt3() const;
  void SetSpareInt3(int value);
  int GetSpareInt4() const;
  void SetSpareInt4(int value);
  std::int64_t GetSpareLong1() const;
  void SetSpareLong1(std::int64_t value);
  LifetimeStats& Stats() const;

  // Adds to the coin, gold or extra balance by currency name; any other name changes nothing.
  void AddToBalance(const std::string& currency, int amount);
  // Keeps a run's score as the best of its mode and lane layout when it beats the stored one.
  // Only `TimedMode` and `EndlessMode` keep a best here; an infinite or NaN score is never kept.
  // Answers whether the score was stored.
  bool SubmitBestScore(GameMode mode, LaneLayout layout, float score);

  // A won career run: marks the level completed and, when the player was playing the newest
  // open level, opens the next one.
  void CompleteCareerLevel(LevelDefinition& level);

  // Every stored value of the player (cars, levels, statistics and the values above) as one
  // block of bytes.
  Bytes ExportAll() const;
  // Reads a block made by ExportAll and stores all of it, or nothing when the block is damaged
  // or incomplete. Answers whether it was applied.
  bool ImportAll(const Bytes& bytes);

 private:
  void Export(ProgressSnapshot& snapshot) const;
  void QueueImport(SnapshotImport& pending);
};

}  // namespace vex
