/*
 * Keeps the process's career levels in one registry and reads and writes their progress in the
 * value store under keys fixed when a level is made. Creation fills three indexes that the
 * lookups, reset, export and import then walk. The rules of a run live in plain fields, while
 * progress is not cached: getters and setters go to the store on each call. The text table must be
 * filled before the first level is created.
 */
#include "game/data/catalog/level_definition.hpp"

#include <map>

#include "engine/core/log.hpp"
#include "engine/core/static_state.hpp"
#include "engine/core/text_table.hpp"
#include "engine/math/number_text.hpp"
#include "game/data/data_texts.hpp"
#include "game/data/storage/progress_snapshot.hpp"
#include "game/data/storage/snapshot_import.hpp"
#include "game/data/storage/value_store.hpp"

namespace vex {

namespace {

// Stands both for a result that was never stored and for one that was reset, so the two read
// alike.
constexpr int kNoBestResult = -1;

// byId owns the levels; the other two hold bare pointers into it, so all three must be filled and
// cleared together.
struct Registry {
  std::map<std::string, std::unique_ptr<LevelDefinition>> byId;
  std::map<int, LevelDefinition*> byNumber;
  std::vector<LevelDefinition*> inOrder;
};

// Built on first call, so it is ready even for code that runs during static initialisation.
Registry& Levels() {
  static Registry registry;
  return registry;
}

// The levels are built once per process: a relaunch keeps them.
const bool kResetRegistered = [] {
  // Replacing the registry destroys every level, so a LevelDefinition pointer must not be used
  // after this reset.
  StaticState::RegisterProcessReset([] { Levels() = Registry{}; });
  return true;
}();

// With key number 7 the key is the prefix text followed by 7.
std::string KeyOf(std::string_view prefixKey, int keyNumber) {
  return Texts::Get(prefixKey) + FormatInt(keyNumber);
}

}  // namespace

LevelDefinition::LevelDefinition(std::string identifier, int keyNumber)
    : identifier_(std::move(identifier)),
      identifierKey_(KeyOf(DataTexts::kLevelIdentifierKey, keyNumber)),
      completedKey_(KeyOf(DataTexts::kLevelCompletedKey, keyNumber)),
      bonusKey_(KeyOf(DataTexts::kLevelBonusKey, keyNumber)),
      spareKey_(KeyOf(DataTexts::kLevelSpareKey, keyNumber)),
      bestKey_(KeyOf(DataTexts::kLevelBestKey, keyNumber)) {}

// An identifier already registered returns the existing level unchanged; the number and key number
// passed in are then ignored.
LevelDefinition* LevelDefinition::GetOrCreate(const std::string& identifier, int number,
                                              int keyNumber) {
  if (identifier.empty()) return nullptr;
  Registry& levels = Levels();
  if (auto found = levels.byId.find(identifier); found != levels.byId.end()) {
    return found->second.get();
  }
  // The constructor is private, so std::make_unique could not call it.
  auto level = std::unique_ptr<LevelDefinition>(new LevelDefinition(identifier, keyNumber));
  LevelDefinition* created = level.get();
  created->number = number;
  created->StoreIdentifier(identifier);
  levels.byId.emplace(identifier, std::move(level));
  // emplace keeps the earlier entry, so a number already taken still finds its first level.
  levels.byNumber.emplace(number, created);
  levels.inOrder.push_back(created);
  return created;
}

// Also overwrites these fields on a level that already exists. Rewards, required rating, links and
// stored progress are left alone.
LevelDefinition* LevelDefinition::Create(ObjectiveType objective, int timeSeconds, int target,
                                         int distance, const std::string& environment,
                                         int timeOfDay, int laneLayout,
                                         const std::string& identifier, int number, int keyNumber,
                                         int trafficDensity) {
  LevelDefinition* level = GetOrCreate(identifier, number, keyNumber);
  if (!level) return nullptr;
  level->target = target;
  level->objective = objective;
  level->timeSeconds = timeSeconds;
  level->distance = distance;
  level->environment = environment;
  level->timeOfDay = timeOfDay;
  level->laneLayout = laneLayout;
  level->number = number;
  level->trafficDensity = trafficDensity;
  return level;
}

LevelDefinition* LevelDefinition::FindById(const std::string& identifier) {
  const Registry& levels = Levels();
  const auto found = levels.byId.find(identifier);
  return found == levels.byId.end() ? nullptr : found->second.get();
}

LevelDefinition* LevelDefinition::ById(const std::string& identifier) {
  LevelDefinition* level = FindById(identifier);
  if (!level) {
    Log::Warning("{}{}{}", Texts::Get(DataTexts::kLevelIdNotFound), identifier,
                 Texts::Get(DataTexts::kNotFoundSuffix));
  }
  return level;
}

LevelDefinition* LevelDefinition::ByNumber(int number) {
  const Registry& levels = Levels();
  const auto found = levels.byNumber.find(number);
  if (found == levels.byNumber.end()) {
    Log::Warning("{}{}{}", Texts::Get(DataTexts::kLevelNumberNotFound), number,
                 Texts::Get(DataTexts::kNotFoundSuffix));
    return nullptr;
  }
  return found->second;
}

std::vector<LevelDefinition*> LevelDefinition::AllLevels() {
  // The vector is a copy that callers may reorder, but its pointers lead to the shared levels.
  return Levels().inOrder;
}

int LevelDefinition::LevelCount() {
  return static_cast<int>(Levels().inOrder.size());
}

void LevelDefinition::ResetAllProgress() {
  // The spare mark and the stored identifier keep their values.
  for (const auto& [identifier, level] : Levels().byId) {
    level->SetCompleted(0);
    level->SetBonus(0);
    level->SetBestResult(kNoBestResult);
  }
}

// Values come through the getters, so a level with nothing stored still exports its marks as false
// and its best result as -1.
void LevelDefinition::ExportLevels(ProgressSnapshot& snapshot) {
  for (LevelDefinition* level : Levels().inOrder) {
    snapshot.Add(level->identifierKey_, level->StoredIdentifier());
    snapshot.Add(level->completedKey_, level->IsCompleted());
    snapshot.Add(level->bonusKey_, level->HasBonus());
    snapshot.Add(level->spareKey_, level->SpareMark());
    snapshot.Add(level->bestKey_, level->BestResult());
  }
}

void LevelDefinition::ImportLevels(SnapshotImport& pending) {
  for (LevelDefinition* level : Levels().inOrder) {
    // A level the snapshot does not mention keeps its present progress.
    if (!pending.Has(level->identifierKey_)) continue;
    const auto identifier = pending.Required<std::string>(level->identifierKey_);
    const auto completed = pending.Required<bool>(level->completedKey_);
    const auto bonus = pending.Required<bool>(level->bonusKey_);
    const auto spare = pending.Required<bool>(level->spareKey_);
    const auto best = pending.Required<int>(level->bestKey_);
    // A level is taken whole or not at all: one missing value of the five leaves out its other
    // four as well.
    if (!identifier || !completed || !bonus || !spare || !best) continue;
    // The values are captured by copy because the locals are gone once this iteration ends; the
    // level is captured by pointer and must still be registered when the step runs.
    pending.Then([level, identifier = *identifier, completed = *completed, bonus = *bonus,
                  spare = *spare, best = *best] {
      level->StoreIdentifier(identifier);
      level->SetCompleted(completed ? 1 : 0);
      level->SetBonus(bonus ? 1 : 0);
      level->SetSpareMark(spare ? 1 : 0);
      level->SetBestResult(best);
    });
  }
}

void LevelDefinition::SetRewards(int coins, int gold, int bonus) {
  coinReward = coins;
  goldReward = gold;
  bonusSeconds = bonus;
}

// Sets both directions of the link, but does not detach neighbours that either level had before.
void LevelDefinition::LinkAfter(LevelDefinition& predecessor) {
  predecessor.next = this;
  previous = &predecessor;
}

std::string LevelDefinition::StoredIdentifier() const {
  return ValueStore::GetText(identifierKey_, std::string());
}

void LevelDefinition::StoreIdentifier(const std::string& identifier) {
  // An empty identifier is ignored, so it cannot wipe the stored one.
  if (!identifier.empty()) ValueStore::SetText(identifierKey_, identifier);
}

bool LevelDefinition::IsCompleted() const {
  // Only 1 counts as completed; a stored 2 reads as false, like a missing value.
  return ValueStore::GetInt(completedKey_, 0) == 1;
}
void LevelDefinition::SetCompleted(int mark) {
  ValueStore::SetInt(completedKey_, mark);
}
bool LevelDefinition::HasBonus() const {
  return ValueStore::GetInt(bonusKey_, 0) == 1;
}
void LevelDefinition::SetBonus(int mark) {
  ValueStore::SetInt(bonusKey_, mark);
}
bool LevelDefinition::SpareMark() const {
  return ValueStore::GetInt(spareKey_, 0) == 1;
}
void LevelDefinition::SetSpareMark(int mark) {
  ValueStore::SetInt(spareKey_, mark);
}
int LevelDefinition::BestResult() const {
  return ValueStore::GetInt(bestKey_, kNoBestResult);
}
void LevelDefinition::SetBestResult(int result) {
  ValueStore::SetInt(bestKey_, result);
}

}  // namespace vex
