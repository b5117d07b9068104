#pragma once

#include <string>
#include <vector>

#include "engine/core/singleton.hpp"
#include "game/data/catalog/catalog_types.hpp"

namespace vex {

class LevelDefinition;

// What the next run will be, and the game's fixed content. The selection (mode, environment,
// lane layout, time of day, traffic density, car) lives in the stored progress; while
// `CarrierMode` is selected, environment, lane layout and time of day are held here as career
// overrides instead of being stored. The content (the 23 cars, the three environments and the
// 100 career levels) is built once per process, when the catalog is first used.
class LevelCatalog : public Singleton<LevelCatalog> {
 public:
  LevelCatalog();

  GameMode CurrentMode() const;
  void SetCurrentMode(GameMode mode);
  std::string CurrentEnvironment() const;
  void SetCurrentEnvironment(const std::string& environment);
  LaneLayout CurrentLaneLayout() const;
  void SetCurrentLaneLayout(LaneLayout layout);
  TimeOfDay CurrentTimeOfDay() const;
  void SetCurrentTimeOfDay(TimeOfDay timeOfDay);
  // Traffic cars per 200 m of road.
  float TrafficDensity() const;
  void SetTrafficDensity(float density);
  bool AutomaticGear() const;

  // Selects and stores a car of the list; an empty or unknown name is ignored.
  void SelectCar(const std::string& name);
  // Position of a name in `cars` or `environments`, or -1.
  int CarIndex(const std::string& name) const;
  int EnvironmentIndex(const std::string& name) const;
  const std::vector<std::string>& Cars() const { return cars; }

  // The career level chosen for the next run (a stored selection that names no level falls
  // back to the career level, then to level 1).
  LevelDefinition* SelectedCareerLevel() const;

  // Clears the career overrides; the first call also stamps the stored version numbers and
  // builds the content. The home menu calls it each time it opens.
  void InitializeCatalog();

  std::string selectedCar;
  std::vector<std::string> cars;
  std::vector<std::string> environments;
  bool built = false;
  std::string careerEnvironment;
  LaneLayout careerLaneLayout = LaneLayout::None;
  TimeOfDay careerTimeOfDay = TimeOfDay::None;
  // The next run starts with a full nitro tank (bought in the home menu for one gold).
  bool fullNitroNextRun = false;

 private:
  bool IsCareer() const { return CurrentMode() == GameMode::CarrierMode; }
  void StampVersions();
  void BuildCarList();
  void BuildLevelTable();
};

}  // namespace vex
