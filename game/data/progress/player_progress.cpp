#include "game/data/progress/player_progress.hpp"

#include <cmath>
#include <optional>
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
// leaves its value as it is, as does a missing record of a value the export does not write.
template <class T, class Setter>
void Queue(SnapshotImport& pending, std::string_view id, StoredExchange exchange,
           PlayerProgress& progress, Setter setter) {
  if (exchange == StoredExchange::kNotExchanged) return;
  const bool required = exchange == StoredExchange::kExported && !std::is_same_v<T, std::string>;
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

int PlayerProgress::CareerLevelNumberForPoints() const {
  const std::optional<int> number = CareerTable::NumberOf(
      ValueStore::GetText(Key(DataTexts::kProgressCareerLevel), FirstLevelId()));
  return number.value_or(0);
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
    SetCoins(Mathf::SaturatingAdd(GetCoins(), amount));
  } else if (currency == Texts::Get(DataTexts::kCurrencyGold)) {
    SetGold(Mathf::SaturatingAdd(GetGold(), amount));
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

#define VEX_DEFINE_PROGRESS_VALUE(Name, Type, Default, KeyId, Exchange, Access) \
  VEX_STORED_DEFINE(PlayerProgress, Name, Type, Default, Key(DataTexts::KeyId), Access)
VEX_PLAYER_PROGRESS_VALUES(VEX_DEFINE_PROGRESS_VALUE)
#undef VEX_DEFINE_PROGRESS_VALUE

void PlayerProgress::Export(ProgressSnapshot& snapshot) const {
  // Through the getters, so that a value with a read rule is exported as the game sees it.
#define VEX_EXPORT_PROGRESS_VALUE(Name, Type, Default, KeyId, Exchange, Access) \
  if (StoredExchange::Exchange == StoredExchange::kExported) {                  \
    snapshot.Add(Key(DataTexts::KeyId), Get##Name());                           \
  }
  VEX_PLAYER_PROGRESS_VALUES(VEX_EXPORT_PROGRESS_VALUE)
#undef VEX_EXPORT_PROGRESS_VALUE
}

void PlayerProgress::QueueImport(SnapshotImport& pending) {
  // Through the setters, in the table's order. The throttle flag comes after the controller
  // mode, so the mode is stored packed with the imported flag.
#define VEX_IMPORT_PROGRESS_VALUE(Name, Type, Default, KeyId, Exchange, Access) \
  Queue<Type>(pending, DataTexts::KeyId, StoredExchange::Exchange, *this,       \
              &PlayerProgress::Set##Name);
  VEX_PLAYER_PROGRESS_VALUES(VEX_IMPORT_PROGRESS_VALUE)
#undef VEX_IMPORT_PROGRESS_VALUE
}

}  // namespace vex
