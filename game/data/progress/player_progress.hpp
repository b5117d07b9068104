#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/singleton.hpp"
#include "game/data/catalog/catalog_types.hpp"
#include "game/data/storage/stored_value_table.hpp"

// Every value the player's progress stores, once, in the order of the export (the values that
// are not exported last): X(Name, type, default, key, exchange, access), as described in
// `stored_value_table.hpp`. The key is the text id of `DataTexts`. A text's default, and
// that of the automatic gear, are those of its own getter.
#define VEX_PLAYER_PROGRESS_VALUES(X)                                                             \
  X(MirrorsEnabled, bool, false, kProgressMirrorsEnabled, kExported, Plain)                       \
  X(FloatingDashboard, bool, false, kProgressFloatingDashboard, kExported, Plain)                 \
  X(SoundEffectsOn, bool, true, kProgressSoundEffectsOn, kExported, Plain)                        \
  X(MusicOn, bool, true, kProgressMusicOn, kExported, Plain)                                      \
  X(SoundEffectLevel, float, 1.f, kProgressSoundEffectLevel, kExported, Plain)                    \
  X(MusicLevel, float, 1.f, kProgressMusicLevel, kExported, Plain)                                \
  X(SelectedCar, std::string, std::string(), kProgressSelectedCar, kExported, Own)                \
  X(ControllerMode, int, kDefaultControllerMode, kProgressControllerMode, kExported, Plain)       \
  X(Sensitivity, float, 0.5f, kProgressSensitivity, kExported, Plain)                             \
  X(AutomaticThrottle, bool, false, kProgressAutomaticThrottle, kExported, OwnSet)                \
  X(Coins, int, kStartingCoins, kProgressCoins, kExported, Plain)                                 \
  X(Gold, int, kStartingGold, kProgressGold, kExported, Plain)                                    \
  X(ExtraBalance, int, 0, kProgressExtraBalance, kExported, Plain)                                \
  X(ExtrasFlag1, bool, false, kProgressExtrasFlag1, kExported, Plain)                             \
  X(ExtrasFlag2, bool, false, kProgressExtrasFlag2, kExported, Plain)                             \
  X(ExtrasFlag3, bool, false, kProgressExtrasFlag3, kExported, Plain)                             \
  X(ExtrasFlag4, bool, false, kProgressExtrasFlag4, kExported, Plain)                             \
  X(ExtrasFlag5, bool, false, kProgressExtrasFlag5, kExported, Plain)                             \
  X(ExtrasFlag6, bool, false, kProgressExtrasFlag6, kExported, Plain)                             \
  X(ExtrasFlag7, bool, false, kProgressExtrasFlag7, kExported, Plain)                             \
  X(ExtrasFlag8, bool, false, kProgressExtrasFlag8, kExported, Plain)                             \
  X(CareerLevel, std::string, std::string(), kProgressCareerLevel, kExported, OwnGet)             \
  X(SelectedCareerLevel, std::string, std::string(), kProgressSelectedCareerLevel, kExported,     \
    OwnGet)                                                                                       \
  X(CameraView, int, kDefaultCameraView, kProgressCameraView, kExported, Plain)                   \
  X(SpareInt3, int, 0, kProgressSpareInt3, kExported, Plain)                                      \
  X(MapName, std::string, std::string(), kProgressMapName, kExported, OwnGet)                     \
  X(LaneLayout, int, 1, kProgressLaneLayout, kExported, Plain)                                    \
  X(TimeOfDay, int, 1, kProgressTimeOfDay, kExported, Plain)                                      \
  X(GameMode, int, 1, kProgressGameMode, kExported, Plain)                                        \
  X(AutomaticGear, bool, true, kProgressAutomaticGear, kExported, OwnGet)                         \
  X(LeftSideTraffic, bool, false, kProgressLeftSideTraffic, kExported, Plain)                     \
  X(ShowFPS, bool, false, kProgressShowFPS, kExported, Plain)                                     \
  X(ShowBlood, bool, false, kProgressShowBlood, kExported, Plain)                                 \
  X(Units, int, 0, kProgressUnits, kExported, Plain)                                              \
  X(BestEndlessSingleLine, int, kNoBestScore, kProgressBestEndlessSingleLine, kExported, Plain)   \
  X(BestEndlessDualLine, int, kNoBestScore, kProgressBestEndlessDualLine, kExported, Plain)       \
  X(BestTimedSingleLine, int, kNoBestScore, kProgressBestTimedSingleLine, kExported, Plain)       \
  X(BestTimedDualLine, int, kNoBestScore, kProgressBestTimedDualLine, kExported, Plain)           \
  X(SpareLong1, std::int64_t, 0, kProgressSpareLong1, kExported, Plain)                           \
  X(SpareInt1, int, 0, kProgressSpareInt1, kExported, Plain)                                      \
  X(SpareInt2, int, 0, kProgressSpareInt2, kExported, Plain)                                      \
  X(FirstBuildId, std::int64_t, kUnstampedBuildId, kProgressFirstBuildId, kImportedIfPresent,     \
    Plain)                                                                                        \
  X(FirstVersionCode, int, kUnstampedVersionCode, kProgressFirstVersionCode, kImportedIfPresent,  \
    Plain)                                                                                        \
  X(SpareInt4, int, 0, kProgressSpareInt4, kImportedIfPresent, Plain)                             \
  X(Language, int, 0, kProgressLanguage, kNotExchanged, Plain)                                    \
  X(TiltOffset, float, 0.f, kProgressTiltOffset, kNotExchanged, Plain)                            \
  X(TrafficDensity, float, kDefaultTrafficDensity, kProgressTrafficDensity, kNotExchanged, Plain) \
  X(LastVersionCode, int, kOldestVersionCode, kProgressLastVersionCode, kNotExchanged, Plain)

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

  // Get<Name> and Set<Name> for every value of the table above.
#define VEX_DECLARE_PROGRESS_VALUE(Name, Type, Default, Key, Exchange, Access) \
  VEX_STORED_DECLARE(Name, Type, Access)
  VEX_PLAYER_PROGRESS_VALUES(VEX_DECLARE_PROGRESS_VALUE)
#undef VEX_DECLARE_PROGRESS_VALUE

  // The accessors with rules of their own:
  // - the automatic gear reads true whatever is stored;
  // - a selected car that names no car of the list reads as the first car;
  // - a map name that names no environment reads as E0;
  // - a career level that names no level reads as level 1, and a selected career level that
  //   names none reads as the career level;
  // - an empty selected car is not stored, and storing the automatic throttle stores the
  //   controller mode again packed with the new flag.
  bool GetAutomaticGear() const;
  void SetAutomaticThrottle(bool value);
  std::string GetSelectedCar() const;
  void SetSelectedCar(const std::string& value);
  std::string GetMapName() const;
  std::string GetCareerLevel() const;
  std::string GetSelectedCareerLevel() const;
  // The number of the level the stored career level names, as the driver points count it: 0
  // when the stored value names no level (never stored reads as level 1).
  int CareerLevelNumberForPoints() const;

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
