#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/catalog/catalog_types.hpp"

namespace vex {

class ProgressSnapshot;
class SnapshotImport;

// One career level of `CarrierMode`: its objective and targets, where it is shown, what it
// pays, the car rating it asks for, and the player's stored progress on it. Levels are made
// once per process by the level catalog and shared by everyone through two registries (by
// identifier and by number); a change to a field is seen by every holder.
class LevelDefinition {
 public:
  // The level registered under `identifier`, else a new one whose stored keys end in
  // `keyNumber`. An empty identifier gives nothing.
  static LevelDefinition* GetOrCreate(const std::string& identifier, int number, int keyNumber);
  static LevelDefinition* Create(ObjectiveType objective, int timeSeconds, int target, int distance,
                                 const std::string& environment, int timeOfDay, int laneLayout,
                                 const std::string& identifier, int number, int keyNumber,
                                 int trafficDensity);

  // Lookups log a line and answer nothing for a level that is not registered.
  static LevelDefinition* ById(const std::string& identifier);
  static LevelDefinition* ByNumber(int number);
  // Without the log line, for callers that check a stored selection.
  static LevelDefinition* FindById(const std::string& identifier);
  // All levels in level order: index i holds level i + 1.
  static std::vector<LevelDefinition*> AllLevels();
  static int LevelCount();

  // Every level: completed and bonus marks cleared, best result -1.
  static void ResetAllProgress();
  static void ExportLevels(ProgressSnapshot& snapshot);
  // Queues the stored progress of every level whose identifier record is in the snapshot.
  static void ImportLevels(SnapshotImport& pending);

  void SetRewards(int coins, int gold, int bonus);
  // Puts this level right after `predecessor` in the career.
  void LinkAfter(LevelDefinition& predecessor);
  LevelDefinition* Next() const { return next; }

  std::string StoredIdentifier() const;
  void StoreIdentifier(const std::string& identifier);
  bool IsCompleted() const;
  void SetCompleted(int mark);
  bool HasBonus() const;
  void SetBonus(int mark);
  bool SpareMark() const;
  void SetSpareMark(int mark);
  int BestResult() const;
  void SetBestResult(int result);

  ObjectiveType Objective() const { return objective; }
  void SetObjective(ObjectiveType value) { objective = value; }
  const std::string& Identifier() const { return identifier_; }

  LevelDefinition* previous = nullptr;
  LevelDefinition* next = nullptr;
  int number = 0;
  ObjectiveType objective = ObjectiveType::Checkpoint;
  int timeSeconds = 0;
  int target = 0;
  int distance = 0;
  std::string environment;
  int timeOfDay = 0;
  int laneLayout = 0;
  int coinReward = 0;
  int goldReward = 0;
  int bonusSeconds = 0;
  int requiredRating = 0;
  int trafficDensity = 0;

 private:
  LevelDefinition(std::string identifier, int keyNumber);

  std::string identifier_;
  std::string identifierKey_;
  std::string completedKey_;
  std::string bonusKey_;
  std::string spareKey_;
  std::string bestKey_;
};

}  // namespace vex
