/*
 * Answers what the next run will be and fills the lists of cars, environments and career levels.
 * The selection is read from and written to `PlayerProgress`, but in career mode the environment,
 * lane layout and time of day go to override fields, which win over the stored values once they
 * are set. The constructor runs `InitializeCatalog`, which clears those overrides on each call and
 * builds the content only on the first. Within that build the version stamps come first, because
 * the level rewards depend on them.
 */
#include "game/data/selection/level_catalog.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/text_table.hpp"
#include "game/data/catalog/build_stamp.hpp"
#include "game/data/catalog/car_table.hpp"
#include "game/data/catalog/career_table.hpp"
#include "game/data/catalog/environment_names.hpp"
#include "game/data/catalog/level_definition.hpp"
#include "game/data/data_texts.hpp"
#include "game/data/progress/car_record.hpp"
#include "game/data/progress/player_progress.hpp"

namespace vex {

namespace {

constexpr int kNoBodyColor = -1;
constexpr Color kDefaultPaint{0.5f, 0.5f, 0.5f, 1.f};

PlayerProgress& Progress() {
  return PlayerProgress::Instance();
}

// Position of the first match, found by a linear search, or -1.
int IndexIn(const std::vector<std::string>& list, const std::string& name) {
  const auto found = std::find(list.begin(), list.end(), name);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace

LevelCatalog::LevelCatalog() {
  InitializeCatalog();
}

GameMode LevelCatalog::CurrentMode() const {
  return static_cast<GameMode>(Progress().GetGameMode());
}

void LevelCatalog::SetCurrentMode(GameMode mode) {
  Progress().SetGameMode(static_cast<int>(mode));
}

std::string LevelCatalog::CurrentEnvironment() const {
  // An empty override means none was chosen, so career mode then shows the stored map as well.
  // Outside career mode the override is ignored even if it is still set.
  if (IsCareer() && !careerEnvironment.empty()) return careerEnvironment;
  return Progress().GetMapName();
}

void LevelCatalog::SetCurrentEnvironment(const std::string& environment) {
  if (IsCareer()) {
    // The stored map is not touched, so the player's choice for the other modes is there again
    // after the career.
    careerEnvironment = environment;
  } else {
    Progress().SetMapName(environment);
  }
}

LaneLayout LevelCatalog::CurrentLaneLayout() const {
  // `None` marks a missing override; setting `None` in career mode therefore brings back the
  // stored layout.
  if (IsCareer() && careerLaneLayout != LaneLayout::None) return careerLaneLayout;
  return static_cast<LaneLayout>(Progress().GetLaneLayout());
}

void LevelCatalog::SetCurrentLaneLayout(LaneLayout layout) {
  if (IsCareer()) {
    careerLaneLayout = layout;
  } else {
    Progress().SetLaneLayout(static_cast<int>(layout));
  }
}

TimeOfDay LevelCatalog::CurrentTimeOfDay() const {
  // `None` falls back to the stored value, as with the lane layout.
  if (IsCareer() && careerTimeOfDay != TimeOfDay::None) return careerTimeOfDay;
  return static_cast<TimeOfDay>(Progress().GetTimeOfDay());
}

void LevelCatalog::SetCurrentTimeOfDay(TimeOfDay timeOfDay) {
  if (IsCareer()) {
    careerTimeOfDay = timeOfDay;
  } else {
    Progress().SetTimeOfDay(static_cast<int>(timeOfDay));
  }
}

float LevelCatalog::TrafficDensity() const {
  return Progress().GetTrafficDensity();
}

void LevelCatalog::SetTrafficDensity(float density) {
  Progress().SetTrafficDensity(density);
}

bool LevelCatalog::AutomaticGear() const {
  return Progress().GetAutomaticGear();
}

void LevelCatalog::SelectCar(const std::string& name) {
  if (CarIndex(name) < 0) {
    Log::Warning("{}{}", Texts::Get(DataTexts::kUnknownCarSelected), name);
    return;
  }
  // The field and the stored name are written together, and only after the check, so a refused
  // name changes neither of them.
  selectedCar = name;
  Progress().SetSelectedCar(name);
}

int LevelCatalog::CarIndex(const std::string& name) const {
  return IndexIn(cars, name);
}

int LevelCatalog::EnvironmentIndex(const std::string& name) const {
  return IndexIn(environments, name);
}

LevelDefinition* LevelCatalog::SelectedCareerLevel() const {
  return LevelDefinition::ById(Progress().GetSelectedCareerLevel());
}

void LevelCatalog::InitializeCatalog() {
  // These resets stand before the `built` test so that they happen on every call; behind it,
  // overrides from an earlier career run would survive a return to the menu.
  careerEnvironment.clear();
  careerLaneLayout = LaneLayout::None;
  careerTimeOfDay = TimeOfDay::None;
  // Later calls stop here. The lists are not filled again and `selectedCar` is not read again from
  // the progress.
  if (built) return;
  // Must run before `BuildLevelTable`, which compares the first version code; on a new profile it
  // would otherwise compare the unstamped marker.
  StampVersions();
  environments.clear();
  for (int index = 0; index < EnvironmentNames::kCount; ++index) {
    environments.push_back(EnvironmentNames::Name(index));
  }
  BuildCarList();
  BuildLevelTable();
  selectedCar = Progress().GetSelectedCar();
  built = true;
}

void LevelCatalog::StampVersions() {
  PlayerProgress& progress = Progress();
  // The two first-run stamps are written only while they still hold their unstamped marker, so
  // later builds leave them as they are.
  if (progress.GetFirstBuildId() == PlayerProgress::kUnstampedBuildId) {
    progress.SetFirstBuildId(BuildStamp::kBuildId);
  }
  if (progress.GetFirstVersionCode() == PlayerProgress::kUnstampedVersionCode) {
    progress.SetFirstVersionCode(BuildStamp::kVersionCode);
  }
  // Only raised: with 12 stored, build 11 changes nothing and build 13 writes 13.
  if (progress.GetLastVersionCode() < BuildStamp::kVersionCode) {
    progress.SetLastVersionCode(BuildStamp::kVersionCode);
  }
}

void LevelCatalog::BuildCarList() {
  cars.clear();
  for (int position = 0; position < CarTable::kCarCount; ++position) {
    const CarRow& row = CarTable::Rows()[static_cast<std::size_t>(position)];
    const std::string& name = CarTable::Name(position);
    // Added before the record is made, so positions in `cars` match the rows of `CarTable` even
    // when no record comes back.
    cars.push_back(name);
    CarRecord* record = CarRecord::Create(name, row.keyNumber);
    if (!record) continue;
    record->currency = row.currency;
    record->SetPrice(row.price);
    record->SetCatalogValue(row.catalogValue);
    // A record that already has a body colour keeps its paint; only one without a colour gets the
    // default grey.
    if (record->GetBodyColorIndex() == kNoBodyColor) {
      record->SetBodyColorIndex(kNoBodyColor);
      record->SetPaintColor(kDefaultPaint);
    }
    // The first car of the table is marked as owned at every build, so there is a car to drive
    // without buying one.
    if (position == 0) record->SetOwned(true);
  }
}

void LevelCatalog::BuildLevelTable() {
  // Decided by the version the profile started with, not by the running one: a profile first
  // stamped before the change keeps the old coin amounts after an update. Gold and bonus seconds
  // are the same for both.
  const bool legacyRewards =
      Progress().GetFirstVersionCode() < CareerTable::kCurrentRewardsFromVersion;
  LevelDefinition* previous = nullptr;
  for (const CareerRow& row : CareerTable::Rows()) {
    LevelDefinition* level = LevelDefinition::Create(
        row.objective, row.timeSeconds, row.target, row.distance,
        EnvironmentNames::Name(row.environmentIndex), row.timeOfDay, row.laneLayout,
        CareerTable::IdentifierOf(row.number), row.number, row.keyNumber, row.trafficDensity);
    level->SetRewards(legacyRewards ? row.legacyCoins : row.coins, row.gold, row.bonusSeconds);
    // Each level is linked to the one made just before it, so the row order of the table is the
    // order of the chain; the first level gets no link.
    if (previous) level->LinkAfter(*previous);
    level->requiredRating = CareerTable::RequiredRating(row.number);
    previous = level;
  }
}

}  // namespace vex
