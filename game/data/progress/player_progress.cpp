#include "game/data/progress/player_progress.hpp"

#include <cmath>
#include <set>

#include "engine/core/log.hpp"
#include "engine/core/text_table.hpp"
#include "engine/math/mathf.hpp"
#include "engine/math/number_text.hpp"
#include "game/data/catalog/car_table.hpp"
#include "game/data/catalog/career_table.hpp"
#include "game/data/catalog/environment_names.hpp"
#include "game/data/catalog/level_definition.hpp"
#include "game/data/data_texts.hpp"
#include "game/data/progress/car_record.hpp"
#include "game/data/progress/lifetime_stats.hpp"
#include "game/data/storage/progress_snapshot.hpp"
#include "game/data/storage/snapshot_import.hpp"
#include "game/data/storage/value_store.hpp"

namespace vex {

namespace {

const std::string& Key(std::string_view id) {
  return Texts::Get(id);
}

const std::string& FirstLevelId() {
  static const std::string first = CareerTable::IdentifierOf(1);
  return first;
}

// The stored text when `isKnown` accepts it, else `fallback`. A bad stored value is logged once,
// not at every read.
template <class IsKnown>
std::string KnownOr(std::string stored, IsKnown isKnown, const std::string& fallback) {
  if (isKnown(stored)) return stored;
  static std::set<std::string> reported;
  if (reported.insert(stored).second) {
    Log::Warning("{}{}", Texts::Get(DataTexts::kUnknownSelection), stored);
  }
  return fallback;
}

bool IsCareerLevel(const std::string& identifier) {
  return CareerTable::NumberOf(identifier).has_value();
}

// Queues one value of a snapshot for its setter. Texts are optional records: a missing text
// leaves its value as it is.
template <class T, class Setter>
void Queue(SnapshotImport& pending, std::string_view id, PlayerProgress& progress, Setter setter,
           bool required = true) {
  const std::optional<T> value =
      required ? pending.Required<T>(Key(id)) : pending.Optional<T>(Key(id));
  if (!value) return;
  pending.Then([&progress, setter, v = *value] { (progress.*setter)(v); });
}

}  // namespace

bool PlayerProgress::GetAutomaticGear() const {
  return true;
}

void PlayerProgress::SetAutomaticThrottle(bool value) {
  // The controller mode carries the throttle flag in its lowest bit; keep the two in step.
  const int stored = GetControllerMode();
  const int mode = (stored - (stored & 1)) / 2;
  ValueStore::SetFlag(Key(DataTexts::kProgressAutomaticThrottle), value);
  SetControllerMode(mode * 2 + (value ? 1 : 0));
}

std::string PlayerProgress::GetSelectedCar() const {
  const std::string& firstCar = CarTable::Name(0);
  return KnownOr(
      ValueStore::GetText(Key(DataTexts::kProgressSelectedCar), firstCar),
      [](const std::string& car) { return CarTable::PositionOf(car) >= 0; }, firstCar);
}

void PlayerProgress::SetSelectedCar(const std::string& value) {
  if (!value.empty()) ValueStore::SetText(Key(DataTexts::kProgressSelectedCar), value);
}

std::string PlayerProgress::GetMapName() const {
  const std::string& firstMap = EnvironmentNames::Name(0);
  return KnownOr(
      ValueStore::GetText(Key(DataTexts::kProgressMapName), firstMap),
      [](const std::string& map) { return EnvironmentNames::IndexOf(map) >= 0; }, firstMap);
}

std::string PlayerProgress::GetCareerLevel() const {
  return KnownOr(ValueStore::GetText(Key(DataTexts::kProgressCareerLevel), FirstLevelId()),
                 IsCareerLevel, FirstLevelId());
}

std::string PlayerProgress::GetSelectedCareerLevel() const {
  // Never chosen reads as level 1, like the career level; only a choice that names no level
  // falls back to the career level.
  std::string selected =
      ValueStore::GetText(Key(DataTexts::kProgressSelectedCareerLevel), FirstLevelId());
  if (IsCareerLevel(selected)) return selected;
  return KnownOr(std::move(selected), IsCareerLevel, GetCareerLevel());
}

LifetimeStats& PlayerProgress::Stats() const {
  return LifetimeStats::Instance();
}

void PlayerProgress::AddToBalance(const std::string& currency, int amount) {
  if (currency == Texts::Get(DataTexts::kCurrencyCoin)) {
    SetCoins(GetCoins() + amount);
  } else if (currency == Texts::Get(DataTexts::kCurrencyGold)) {
    SetGold(GetGold() + amount);
  } else if (currency == Texts::Get(DataTexts::kCurrencyExtra)) {
    SetExtraBalance(GetExtraBalance() + amount);
  }
}

bool PlayerProgress::SubmitBestScore(GameMode mode, LaneLayout layout, float score) {
  if (!std::isfinite(score)) return false;
  const bool dual = layout == LaneLayout::DualLine;
  int (PlayerProgress::*get)() const = nullptr;
  void (PlayerProgress::*set)(int) = nullptr;
  if (mode == GameMode::TimedMode) {
    get = dual ? &PlayerProgress::GetBestTimedDualLine : &PlayerProgress::GetBestTimedSingleLine;
    set = dual ? &PlayerProgress::SetBestTimedDualLine : &PlayerProgress::SetBestTimedSingleLine;
  } else if (mode == GameMode::EndlessMode) {
    get =
        dual ? &PlayerProgress::GetBestEndlessDualLine : &PlayerProgress::GetBestEndlessSingleLine;
    set =
        dual ? &PlayerProgress::SetBestEndlessDualLine : &PlayerProgress::SetBestEndlessSingleLine;
  } else {
    return false;
  }
  const int whole = Mathf::SaturatingToInt(score);
  if (whole <= (this->*get)()) return false;
  (this->*set)(whole);
  return true;
}

void PlayerProgress::CompleteCareerLevel(LevelDefinition& level) {
  level.SetCompleted(1);
  if (GetSelectedCareerLevel() != GetCareerLevel()) return;
  if (level.number >= LevelDefinition::LevelCount()) return;
  if (const LevelDefinition* next = LevelDefinition::ByNumber(level.number + 1)) {
    SetCareerLevel(next->Identifier());
  }
}

PlayerProgress::Bytes PlayerProgress::ExportAll() const {
  ProgressSnapshot snapshot;
  CarRecord::ExportAll(snapshot);
  LevelDefinition::ExportLevels(snapshot);
  Stats().ExportAll(snapshot);
  Export(snapshot);
  return snapshot.ToBytes();
}

bool PlayerProgress::ImportAll(const Bytes& bytes) {
  ProgressSnapshot snapshot;
  if (!snapshot.Parse(bytes)) {
    Log::Warning("{}", Texts::Get(DataTexts::kImportUnreadable));
    return false;
  }
  // A damaged record may be one that is only optional: the snapshot is not whole all the same.
  if (snapshot.DamagedRecordCount() > 0) {
    Log::Warning("{}{}", Texts::Get(DataTexts::kImportDamaged), snapshot.DamagedRecordCount());
    return false;
  }
  SnapshotImport pending(snapshot);
  CarRecord::ImportAll(pending);
  LevelDefinition::ImportLevels(pending);
  Stats().ImportAll(pending);
  QueueImport(pending);
  if (!pending.Apply()) {
    Log::Warning("{}{}", Texts::Get(DataTexts::kImportIncomplete), pending.Failure());
    return false;
  }
  return true;
}

void PlayerProgress::Export(ProgressSnapshot& snapshot) const {
  using namespace DataTexts;
  snapshot.Add(Key(kProgressMirrorsEnabled), GetMirrorsEnabled());
  snapshot.Add(Key(kProgressFloatingDashboard), GetFloatingDashboard());
  snapshot.Add(Key(kProgressSoundEffectsOn), GetSoundEffectsOn());
  snapshot.Add(Key(kProgressMusicOn), GetMusicOn());
  snapshot.Add(Key(kProgressSoundEffectLevel), GetSoundEffectLevel());
  snapshot.Add(Key(kProgressMusicLevel), GetMusicLevel());
  snapshot.Add(Key(kProgressSelectedCar), GetSelectedCar());
  snapshot.Add(Key(kProgressControllerMode), GetControllerMode());
  snapshot.Add(Key(kProgressSensitivity), GetSensitivity());
  snapshot.Add(Key(kProgressAutomaticThrottle), GetAutomaticThrottle());
  snapshot.Add(Key(kProgressCoins), GetCoins());
  snapshot.Add(Key(kProgressGold), GetGold());
  snapshot.Add(Key(kProgressExtraBalance), GetExtraBalance());
  snapshot.Add(Key(kProgressExtrasFlag1), GetExtrasFlag1());
  snapshot.Add(Key(kProgressExtrasFlag2), GetExtrasFlag2());
  snapshot.Add(Key(kProgressExtrasFlag3), GetExtrasFlag3());
  snapshot.Add(Key(kProgressExtrasFlag4), GetExtrasFlag4());
  snapshot.Add(Key(kProgressExtrasFlag5), GetExtrasFlag5());
  snapshot.Add(Key(kProgressExtrasFlag6), GetExtrasFlag6());
  snapshot.Add(Key(kProgressExtrasFlag7), GetExtrasFlag7());
  snapshot.Add(Key(kProgressExtrasFlag8), GetExtrasFlag8());
  snapshot.Add(Key(kProgressCareerLevel), GetCareerLevel());
  snapshot.Add(Key(kProgressSelectedCareerLevel), GetSelectedCareerLevel());
  snapshot.Add(Key(kProgressCameraView), GetCameraView());
  snapshot.Add(Key(kProgressSpareInt3), GetSpareInt3());
  snapshot.Add(Key(kProgressMapName), GetMapName());
  snapshot.Add(Key(kProgressLaneLayout), GetLaneLayout());
  snapshot.Add(Key(kProgressTimeOfDay), GetTimeOfDay());
  snapshot.Add(Key(kProgressGameMode), GetGameMode());
  snapshot.Add(Key(kProgressAutomaticGear), GetAutomaticGear());
  snapshot.Add(Key(kProgressLeftSideTraffic), GetLeftSideTraffic());
  snapshot.Add(Key(kProgressShowFPS), GetShowFPS());
  snapshot.Add(Key(kProgressShowBlood), GetShowBlood());
  snapshot.Add(Key(kProgressUnits), GetUnits());
  snapshot.Add(Key(kProgressBestEndlessSingleLine), GetBestEndlessSingleLine());
  snapshot.Add(Key(kProgressBestEndlessDualLine), GetBestEndlessDualLine());
  snapshot.Add(Key(kProgressBestTimedSingleLine), GetBestTimedSingleLine());
  snapshot.Add(Key(kProgressBestTimedDualLine), GetBestTimedDualLine());
  snapshot.Add(Key(kProgressSpareLong1), GetSpareLong1());
  snapshot.Add(Key(kProgressSpareInt1), GetSpareInt1());
  snapshot.Add(Key(kProgressSpareInt2), GetSpareInt2());
}

void PlayerProgress::QueueImport(SnapshotImport& pending) {
  using namespace DataTexts;
  using P = PlayerProgress;
  constexpr bool kOptional = false;
  Queue<bool>(pending, kProgressMirrorsEnabled, *this, &P::SetMirrorsEnabled);
  Queue<bool>(pending, kProgressFloatingDashboard, *this, &P::SetFloatingDashboard);
  Queue<bool>(pending, kProgressSoundEffectsOn, *this, &P::SetSoundEffectsOn);
  Queue<bool>(pending, kProgressMusicOn, *this, &P::SetMusicOn);
  Queue<float>(pending, kProgressSoundEffectLevel, *this, &P::SetSoundEffectLevel);
  Queue<float>(pending, kProgressMusicLevel, *this, &P::SetMusicLevel);
  Queue<std::int64_t>(pending, kProgressFirstBuildId, *this, &P::SetFirstBuildId, kOptional);
  Queue<int>(pending, kProgressFirstVersionCode, *this, &P::SetFirstVersionCode, kOptional);
  Queue<int>(pending, kProgressSpareInt4, *this, &P::SetSpareInt4, kOptional);
  Queue<std::string>(pending, kProgressSelectedCar, *this, &P::SetSelectedCar, kOptional);
  // The flag first: storing it re-packs the controller mode, which is then stored as exported.
  Queue<bool>(pending, kProgressAutomaticThrottle, *this, &P::SetAutomaticThrottle);
  Queue<int>(pending, kProgressControllerMode, *this, &P::SetControllerMode);
  Queue<float>(pending, kProgressSensitivity, *this, &P::SetSensitivity);
  Queue<int>(pending, kProgressCoins, *this, &P::SetCoins);
  Queue<int>(pending, kProgressGold, *this, &P::SetGold);
  Queue<int>(pending, kProgressExtraBalance, *this, &P::SetExtraBalance);
  Queue<bool>(pending, kProgressExtrasFlag1, *this, &P::SetExtrasFlag1);
  Queue<bool>(pending, kProgressExtrasFlag2, *this, &P::SetExtrasFlag2);
  Queue<bool>(pending, kProgressExtrasFlag3, *this, &P::SetExtrasFlag3);
  Queue<bool>(pending, kProgressExtrasFlag4, *this, &P::SetExtrasFlag4);
  Queue<bool>(pending, kProgressExtrasFlag5, *this, &P::SetExtrasFlag5);
  Queue<bool>(pending, kProgressExtrasFlag6, *this, &P::SetExtrasFlag6);
  Queue<bool>(pending, kProgressExtrasFlag7, *this, &P::SetExtrasFlag7);
  Queue<bool>(pending, kProgressExtrasFlag8, *this, &P::SetExtrasFlag8);
  Queue<std::string>(pending, kProgressCareerLevel, *this, &P::SetCareerLevel, kOptional);
  Queue<std::string>(pending, kProgressSelectedCareerLevel, *this, &P::SetSelectedCareerLevel,
                     kOptional);
  Queue<int>(pending, kProgressCameraView, *this, &P::SetCameraView);
  Queue<int>(pending, kProgressSpareInt3, *this, &P::SetSpareInt3);
  Queue<std::string>(pending, kProgressMapName, *this, &P::SetMapName, kOptional);
  Queue<int>(pending, kProgressLaneLayout, *this, &P::SetLaneLayout);
  Queue<int>(pending, kProgressTimeOfDay, *this, &P::SetTimeOfDay);
  Queue<int>(pending, kProgressGameMode, *this, &P::SetGameMode);
  Queue<bool>(pending, kProgressAutomaticGear, *this, &P::SetAutomaticGear);
  Queue<bool>(pending, kProgressLeftSideTraffic, *this, &P::SetLeftSideTraffic);
  Queue<bool>(pending, kProgressShowFPS, *this, &P::SetShowFPS);
  Queue<bool>(pending, kProgressShowBlood, *this, &P::SetShowBlood);
  Queue<int>(pending, kProgressUnits, *this, &P::SetUnits);
  Queue<int>(pending, kProgressBestEndlessSingleLine, *this, &P::SetBestEndlessSingleLine);
  Queue<int>(pending, kProgressBestEndlessDualLine, *this, &P::SetBestEndlessDualLine);
  Queue<int>(pending, kProgressBestTimedSingleLine, *this, &P::SetBestTimedSingleLine);
  Queue<int>(pending, kProgressBestTimedDualLine, *this, &P::SetBestTimedDualLine);
  Queue<std::int64_t>(pending, kProgressSpareLong1, *this, &P::SetSpareLong1);
  Queue<int>(pending, kProgressSpareInt1, *this, &P::SetSpareInt1);
  Queue<int>(pending, kProgressSpareInt2, *this, &P::SetSpareInt2);
}

float PlayerProgress::GetMusicLevel() const {
  return ValueStore::GetFloat(Key(DataTexts::kProgressMusicLevel), 1.f);
}
void PlayerProgress::SetMusicLevel(float value) {
  ValueStore::SetFloat(Key(DataTexts::kProgressMusicLevel), value);
}
float PlayerProgress::GetSoundEffectLevel() const {
  return ValueStore::GetFloat(Key(DataTexts::kProgressSoundEffectLevel), 1.f);
}
void PlayerProgress::SetSoundEffectLevel(float value) {
  ValueStore::SetFloat(Key(DataTexts::kProgressSoundEffectLevel), value);
}
bool PlayerProgress::GetMusicOn() const {
  return ValueStore::GetFlag(Key(DataTexts::kProgressMusicOn), true);
}
void PlayerProgress::SetMusicOn(bool value) {
  ValueStore::SetFlag(Key(DataTexts::kProgressMusicOn), value);
}
bool PlayerProgress::GetSoundEffectsOn() const {
  return ValueStore::GetFlag(Key(DataTexts::kProgressSoundEffectsOn), true);
}
void PlayerProgress::SetSoundEffectsOn(bool value) {
  ValueStore::SetFlag(Key(DataTexts::kProgressSoundEffectsOn), value);
}
float PlayerProgress::GetSensitivity() const {
  return ValueStore::GetFloat(Key(DataTexts::kProgressSensitivity), 0.5f);
}
void PlayerProgress::SetSensitivity(float value) {
  ValueStore::SetFloat(Key(DataTexts::kProgressSensitivity), value);
}
int PlayerProgress::GetLanguage() const {
  return ValueStore::GetInt(Key(DataTexts::kProgressLanguage), 0);
}
void PlayerProgress::SetLanguage(int value) {
  ValueStore::SetInt(Key(DataTexts::kProgressLanguage), value);
}
void PlayerProgress::SetAutomaticGear(bool value) {
  ValueStore::SetFlag(Key(DataTexts::kProgressAutomaticGear), value);
}
bool PlayerProgress::GetAutomaticThrottle() const {
  return ValueStore::GetFlag(Key(DataTexts::kProgressAutomaticThrottle), false);
}
int PlayerProgress::GetControllerMode() const {
  return ValueStore::GetInt(Key(DataTexts::kProgressControllerMode), kDefaultControllerMode);
}
void PlayerProgress::SetControllerMode(int value) {
  ValueStore::SetInt(Key(DataTexts::kProgressControllerMode), value);
}
int PlayerProgress::GetUnits() const {
  return ValueStore::GetInt(Key(DataTexts::kProgressUnits), 0);
}
void PlayerProgress::SetUnits(int value) {
  ValueStore::SetInt(Key(DataTexts::kProgressUnits), value);
}
bool PlayerProgress::GetShowBlood() const {
  return ValueStore::GetFlag(Key(DataTexts::kProgressShowBlood), false);
}
void PlayerProgress::SetShowBlood(bool value) {
  ValueStore::SetFlag(Key(DataTexts::kProgressShowBlood), value);
}
bool PlayerProgress::GetShowFPS() const {
  return ValueStore::GetFlag(Key(DataTexts::kProgressShowFPS), false);
}
void PlayerProgress::SetShowFPS(bool value) {
  ValueStore::SetFlag(Key(DataTexts::kProgressShowFPS), value);
}
bool PlayerProgress::GetLeftSideTraffic() const {
  return ValueStore::GetFlag(Key(DataTexts::kProgressLeftSideTraffic), false);
}
void PlayerProgress::SetLeftSideTraffic(bool value) {
  ValueStore::SetFlag(Key(DataTexts::kProgressLeftSideTraffic), value);
}
bool PlayerProgress::GetMirrorsEnabled() const {
  return ValueStore::GetFlag(Key(DataTexts::kProgressMirrorsEnabled), false);
}
void PlayerProgress::SetMirrorsEnabled(bool value) {
  ValueStore::SetFlag(Key(DataTexts::kProgressMirrorsEnabled), value);
}
bool PlayerProgress::GetFloatingDashboard() const {
  return ValueStore::GetFlag(Key(DataTexts::kProgressFloatingDashboard), false);
}
void PlayerProgress::SetFloatingDashboard(bool value) {
  ValueStore::SetFlag(Key(DataTexts::kProgressFloatingDashboard), value);
}
float PlayerProgress::GetTiltOffset() const {
  return ValueStore::GetFloat(Key(DataTexts::kProgressTiltOffset), 0.f);
}
void PlayerProgress::SetTiltOffset(float value) {
  ValueStore::SetFloat(Key(DataTexts::kProgressTiltOffset), value);
}
int PlayerProgress::GetCameraView() const {
  return ValueStore::GetInt(Key(DataTexts::kProgressCameraView), kDefaultCameraView);
}
void PlayerProgress::SetCameraView(int value) {
  ValueStore::SetInt(Key(DataTexts::kProgressCameraView), value);
}
int PlayerProgress::GetGameMode() const {
  return ValueStore::GetInt(Key(DataTexts::kProgressGameMode), 1);
}
void PlayerProgress::SetGameMode(int value) {
  ValueStore::SetInt(Key(DataTexts::kProgressGameMode), value);
}
void PlayerProgress::SetMapName(const std::string& value) {
  ValueStore::SetText(Key(DataTexts::kProgressMapName), value);
}
int PlayerProgress::GetLaneLayout() const {
  return ValueStore::GetInt(Key(DataTexts::kProgressLaneLayout), 1);
}
void PlayerProgress::SetLaneLayout(int value) {
  ValueStore::SetInt(Key(DataTexts::kProgressLaneLayout), value);
}
int PlayerProgress::GetTimeOfDay() const {
  return ValueStore::GetInt(Key(DataTexts::kProgressTimeOfDay), 1);
}
void PlayerProgress::SetTimeOfDay(int value) {
  ValueStore::SetInt(Key(DataTexts::kProgressTimeOfDay), value);
}
float PlayerProgress::GetTrafficDensity() const {
  return ValueStore::GetFloat(Key(DataTexts::kProgressTrafficDensity), kDefaultTrafficDensity);
}
void PlayerProgress::SetTrafficDensity(float value) {
  ValueStore::SetFloat(Key(DataTexts::kProgressTrafficDensity), value);
}
void PlayerProgress::SetCareerLevel(const std::string& value) {
  ValueStore::SetText(Key(DataTexts::kProgressCareerLevel), value);
}
void PlayerProgress::SetSelectedCareerLevel(const std::string& value) {
  ValueStore::SetText(Key(DataTexts::kProgressSelectedCareerLevel), value);
}
int PlayerProgress::GetCoins() const {
  return ValueStore::GetInt(Key(DataTexts::kProgressCoins), kStartingCoins);
}
void PlayerProgress::SetCoins(int value) {
  ValueStore::SetInt(Key(DataTexts::kProgressCoins), value);
}
int PlayerProgress::GetGold() const {
  return ValueStore::GetInt(Key(DataTexts::kProgressGold), kStartingGold);
}
void PlayerProgress::SetGold(int value) {
  ValueStore::SetInt(Key(DataTexts::kProgressGold), value);
}
int PlayerProgress::GetExtraBalance() const {
  return ValueStore::GetInt(Key(DataTexts::kProgressExtraBalance), 0);
}
void PlayerProgress::SetExtraBalance(int value) {
  ValueStore::SetInt(Key(DataTexts::kProgressExtraBalance), value);
}
int PlayerProgress::GetBestTimedSingleLine() const {
  return ValueStore::GetInt(Key(DataTexts::kProgressBestTimedSingleLine), kNoBestScore);
}
void PlayerProgress::SetBestTimedSingleLine(int value) {
  ValueStore::SetInt(Key(DataTexts::kProgressBestTimedSingleLine), value);
}
int PlayerProgress::GetBestTimedDualLine() const {
  return ValueStore::GetInt(Key(DataTexts::kProgressBestTimedDualLine), kNoBestScore);
}
void PlayerProgress::SetBestTimedDualLine(int value) {
  ValueStore::SetInt(Key(DataTexts::kProgressBestTimedDualLine), value);
}
int PlayerProgress::GetBestEndlessSingleLine() const {
  return ValueStore::GetInt(Key(DataTexts::kProgressBestEndlessSingleLine), kNoBestScore);
}
void PlayerProgress::SetBestEndlessSingleLine(int value) {
  ValueStore::SetInt(Key(DataTexts::kProgressBestEndlessSingleLine), value);
}
int PlayerProgress::GetBestEndlessDualLine() const {
  return ValueStore::GetInt(Key(DataTexts::kProgressBestEndlessDualLine), kNoBestScore);
}
void PlayerProgress::SetBestEndlessDualLine(int value) {
  ValueStore::SetInt(Key(DataTexts::kProgressBestEndlessDualLine), value);
}
std::int64_t PlayerProgress::GetFirstBuildId() const {
  return ValueStore::GetLong(Key(DataTexts::kProgressFirstBuildId), kUnstampedBuildId);
}
void PlayerProgress::SetFirstBuildId(std::int64_t value) {
  ValueStore::SetLong(Key(DataTexts::kProgressFirstBuildId), value);
}
int PlayerProgress::GetFirstVersionCode() const {
  return ValueStore::GetInt(Key(DataTexts::kProgressFirstVersionCode), kUnstampedVersionCode);
}
void PlayerProgress::SetFirstVersionCode(int value) {
  ValueStore::SetInt(Key(DataTexts::kProgressFirstVersionCode), value);
}
int PlayerProgress::GetLastVersionCode() const {
  return ValueStore::GetInt(Key(DataTexts::kProgressLastVersionCode), kOldestVersionCode);
}
void PlayerProgress::SetLastVersionCode(int value) {
  ValueStore::SetInt(Key(DataTexts::kProgressLastVersionCode), value);
}
bool PlayerProgress::GetExtrasFlag1() const {
  return ValueStore::GetFlag(Key(DataTexts::kProgressExtrasFlag1), false);
}
void PlayerProgress::SetExtrasFlag1(bool value) {
  ValueStore::SetFlag(Key(DataTexts::kProgressExtrasFlag1), value);
}
bool PlayerProgress::GetExtrasFlag2() const {
  return ValueStore::GetFlag(Key(DataTexts::kProgressExtrasFlag2), false);
}
void PlayerProgress::SetExtrasFlag2(bool value) {
  ValueStore::SetFlag(Key(DataTexts::kProgressExtrasFlag2), value);
}
bool PlayerProgress::GetExtrasFlag3() const {
  return ValueStore::GetFlag(Key(DataTexts::kProgressExtrasFlag3), false);
}
void PlayerProgress::SetExtrasFlag3(bool value) {
  ValueStore::SetFlag(Key(DataTexts::kProgressExtrasFlag3), value);
}
bool PlayerProgress::GetExtrasFlag4() const {
  return ValueStore::GetFlag(Key(DataTexts::kProgressExtrasFlag4), false);
}
void PlayerProgress::SetExtrasFlag4(bool value) {
  ValueStore::SetFlag(Key(DataTexts::kProgressExtrasFlag4), value);
}
bool PlayerProgress::GetExtrasFlag5() const {
  return ValueStore::GetFlag(Key(DataTexts::kProgressExtrasFlag5), false);
}
void PlayerProgress::SetExtrasFlag5(bool value) {
  ValueStore::SetFlag(Key(DataTexts::kProgressExtrasFlag5), value);
}
bool PlayerProgress::GetExtrasFlag6() const {
  return ValueStore::GetFlag(Key(DataTexts::kProgressExtrasFlag6), false);
}
void PlayerProgress::SetExtrasFlag6(bool value) {
  ValueStore::SetFlag(Key(DataTexts::kProgressExtrasFlag6), value);
}
bool PlayerProgress::GetExtrasFlag7() const {
  return ValueStore::GetFlag(Key(DataTexts::kProgressExtrasFlag7), false);
}
void PlayerProgress::SetExtrasFlag7(bool value) {
  ValueStore::SetFlag(Key(DataTexts::kProgressExtrasFlag7), value);
}
bool PlayerProgress::GetExtrasFlag8() const {
  return ValueStore::GetFlag(Key(DataTexts::kProgressExtrasFlag8), false);
}
void PlayerProgress::SetExtrasFlag8(bool value) {
  ValueStore::SetFlag(Key(DataTexts::kProgressExtrasFlag8), value);
}
int PlayerProgress::GetSpareInt1() const {
  return ValueStore::GetInt(Key(DataTexts::kProgressSpareInt1), 0);
}
void PlayerProgress::SetSpareInt1(int value) {
  ValueStore::SetInt(Key(DataTexts::kProgressSpareInt1), value);
}
int PlayerProgress::GetSpareInt2() const {
  return ValueStore::GetInt(Key(DataTexts::kProgressSpareInt2), 0);
}
void PlayerProgress::SetSpareInt2(int value) {
  ValueStore::SetInt(Key(DataTexts::kProgressSpareInt2), value);
}
int PlayerProgress::GetSpareInt3() const {
  return ValueStore::GetInt(Key(DataTexts::kProgressSpareInt3), 0);
}
void PlayerProgress::SetSpareInt3(int value) {
  ValueStore::SetInt(Key(DataTexts::kProgressSpareInt3), value);
}
int PlayerProgress::GetSpareInt4() const {
  return ValueStore::GetInt(Key(DataTexts::kProgressSpareInt4), 0);
}
void PlayerProgress::SetSpareInt4(int value) {
  ValueStore::SetInt(Key(DataTexts::kProgressSpareInt4), value);
}
std::int64_t PlayerProgress::GetSpareLong1() const {
  return ValueStore::GetLong(Key(DataTexts::kProgressSpareLong1), 0);
}
void PlayerProgress::SetSpareLong1(std::int64_t value) {
  ValueStore::SetLong(Key(DataTexts::kProgressSpareLong1), value);
}
}  // namespace vex
