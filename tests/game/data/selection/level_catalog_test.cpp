/*
 * Checks how the level catalog builds the career levels and car records, and how it works with the
 * player's stored progress. The first LevelCatalog::Instance() call of a launch does the building,
 * after which LevelDefinition and CarRecord answer lookups. Relaunch() stands for a new start of
 * the game: stored progress stays, and the next Instance() call builds again. Progress that should
 * influence the building therefore has to be stored before that call.
 */
#include "game/data/selection/level_catalog.hpp"

#include <gtest/gtest.h>

#include "game/data/catalog/environment_names.hpp"
#include "game/data/catalog/level_definition.hpp"
#include "game/data/progress/car_record.hpp"
#include "game/data/progress/player_progress.hpp"
#include "tests/game/data/data_test.hpp"

namespace vex {
namespace {

using LevelCatalogTest = testing::DataTest;

PlayerProgress& Progress() {
  return PlayerProgress::Instance();
}

// Nothing is stored yet, so building the catalog is what writes the build id and both version
// codes. A new player counts as having started with version 119 and gets the current rewards.
TEST_F(LevelCatalogTest, FirstLaunchStampsTheVersionsAndPaysCurrentRewards) {
  LevelCatalog::Instance();
  EXPECT_EQ(Progress().GetFirstBuildId(), 965);
  EXPECT_EQ(Progress().GetFirstVersionCode(), 119);
  EXPECT_EQ(Progress().GetLastVersionCode(), 119);
  EXPECT_EQ(LevelDefinition::ByNumber(1)->coinReward, 150);
  EXPECT_EQ(LevelDefinition::ByNumber(100)->coinReward, 70000);
}

// The first version a player ever ran decides the reward table, and the limit is strict: 103 gets
// the legacy 200 coins for level 1, while 104 already gets 150.
TEST_F(LevelCatalogTest, PlayersFromBeforeVersion104KeepTheLegacyRewards) {
  for (const int firstVersion : {103, 104}) {
    // Leaves the launch of the previous round, whose catalog is already built, before new version
    // codes are stored.
    Relaunch();
    Progress().SetFirstVersionCode(firstVersion);
    Progress().SetLastVersionCode(110);
    // The codes set above are read when the catalog is built, so they need a fresh launch to take
    // effect.
    Relaunch();
    LevelCatalog::Instance();
    const bool legacy = firstVersion < 104;
    EXPECT_EQ(LevelDefinition::ByNumber(1)->coinReward, legacy ? 200 : 150);
    EXPECT_EQ(LevelDefinition::ByNumber(97)->coinReward, legacy ? 60000 : 65000);
    // The first version is never overwritten, since the choice of rewards rests on it at later
    // launches. The last version moves from 110 to 119.
    EXPECT_EQ(Progress().GetFirstVersionCode(), firstVersion);
    EXPECT_EQ(Progress().GetLastVersionCode(), 119);
  }
}

TEST_F(LevelCatalogTest, CareerTableMatchesItsRows) {
  LevelCatalog::Instance();
  ASSERT_EQ(LevelDefinition::LevelCount(), 100);
  struct Row {
    int number;
    ObjectiveType objective;
    // The values in each row below follow this order. The environment is an index, turned into a
    // name by EnvironmentNames before it is compared.
    int time, target, distance, environment, timeOfDay, lanes, density, coins, gold, bonus, rating;
  };
  const Row rows[] = {
      {1, ObjectiveType::Checkpoint, 16, 2, 750, 1, 1, 1, 2, 150, 1, 10, 120},
      {2, ObjectiveType::TimeLimit, 70, 1, 1500, 0, 2, 1, 2, 150, 1, 10, 125},
      {5, ObjectiveType::PointZone, 50, 2000, 4000, 2, 2, 2, 4, 200, 1, 10, 138},
      {7, ObjectiveType::OvertakeChallenge, 80, 6, 4000, 0, 3, 1, 5, 250, 1, 10, 147},
      {13, ObjectiveType::OvertakeChallenge, 80, 10, 5000, 1, 1, 1, 5, 400, 1, 10, 175},
      {50, ObjectiveType::OvertakeChallenge, 150, 20, 1, 2, 1, 1, 7, 6000, 4, 14, 343},
      {81, ObjectiveType::Checkpoint, 48, 4, 2600, 0, 1, 1, 9, 35000, 7, 16, 484},
      {100, ObjectiveType::TimeLimit, 200, 1, 10000, 2, 3, 2, 9, 70000, 8, 18, 570},
  };
  for (const Row& r : rows) {
    const LevelDefinition* level = LevelDefinition::ById("CL" + std::to_string(r.number));
    // An assert rather than an expect, because the lines below read through the pointer.
    ASSERT_NE(level, nullptr) << r.number;
    // Both lookups must lead to the same object, not to equal copies, so a change made through one
    // is seen through the other.
    EXPECT_EQ(level, LevelDefinition::ByNumber(r.number));
    EXPECT_EQ(level->number, r.number);
    EXPECT_EQ(level->objective, r.objective) << r.number;
    EXPECT_EQ(level->timeSeconds, r.time) << r.number;
    EXPECT_EQ(level->target, r.target) << r.number;
    EXPECT_EQ(level->distance, r.distance) << r.number;
    EXPECT_EQ(level->environment, EnvironmentNames::Name(r.environment)) << r.number;
    EXPECT_EQ(level->timeOfDay, r.timeOfDay) << r.number;
    EXPECT_EQ(level->laneLayout, r.lanes) << r.number;
    EXPECT_EQ(level->trafficDensity, r.density) << r.number;
    EXPECT_EQ(level->coinReward, r.coins) << r.number;
    EXPECT_EQ(level->goldReward, r.gold) << r.number;
    EXPECT_EQ(level->bonusSeconds, r.bonus) << r.number;
    EXPECT_EQ(level->requiredRating, r.rating) << r.number;
  }
  // Counts the levels of each objective, with the enum's value as the index. The four totals add
  // up to 100, so a level with a changed objective shows here even if it is not among the rows
  // above.
  int objectives[4] = {};
  const auto all = LevelDefinition::AllLevels();
  for (int n = 1; n <= 100; ++n) {
    // The list is ordered by number and starts at 1, so level n sits at index n - 1.
    EXPECT_EQ(all[static_cast<std::size_t>(n - 1)]->number, n);
    ++objectives[static_cast<int>(all[static_cast<std::size_t>(n - 1)]->objective)];
  }
  EXPECT_EQ(objectives[0], 26);
  EXPECT_EQ(objectives[1], 21);
  EXPECT_EQ(objectives[2], 26);
  EXPECT_EQ(objectives[3], 27);
  // Levels are linked in both directions, and the chain ends in nullptr at the first and the last
  // level.
  EXPECT_EQ(all.front()->previous, nullptr);
  EXPECT_EQ(all.front()->Next(), all[1]);
  EXPECT_EQ(all[1]->previous, all.front());
  EXPECT_EQ(all.back()->Next(), nullptr);
  EXPECT_EQ(LevelDefinition::ByNumber(101), nullptr);
  EXPECT_EQ(LevelDefinition::ByNumber(0), nullptr);
  // One warning each for 101 and 0. Asking the last level for its next one, just above, adds none,
  // so reaching the end of the career is not reported as a failed lookup.
  EXPECT_EQ(WarningsContaining("no level with number"), 2);
}

// The first car costs nothing and is the only one owned, and it is also the selected car as long
// as no other has been chosen. CarIndex gives the position in the list, or -1 for an unknown name.
TEST_F(LevelCatalogTest, CarListIsPricedAndTheFirstCarOwned) {
  LevelCatalog& catalog = LevelCatalog::Instance();
  ASSERT_EQ(catalog.Cars().size(), 23u);
  const CarRecord* first = CarRecord::Find(catalog.Cars()[0]);
  EXPECT_TRUE(first->IsOwned());
  EXPECT_EQ(first->GetPrice(), 0);
  const CarRecord* goldCar = CarRecord::Find(catalog.Cars()[4]);
  EXPECT_EQ(goldCar->currency, CurrencyType::Gold);
  EXPECT_EQ(goldCar->GetPrice(), 310);
  EXPECT_FALSE(goldCar->IsOwned());
  EXPECT_EQ(CarRecord::Find(catalog.Cars()[22])->GetPrice(), 1000000);
  EXPECT_EQ(CarRecord::CountOwned(), 1);
  const Color paint = goldCar->GetPaintColor();
  EXPECT_EQ(paint.r, 0.5f);
  EXPECT_EQ(paint.a, 1.f);
  EXPECT_EQ(catalog.CarIndex(catalog.Cars()[9]), 9);
  EXPECT_EQ(catalog.CarIndex("Ghost"), -1);
  EXPECT_EQ(catalog.selectedCar, catalog.Cars()[0]);
}

// Prices and paint are written during the first build of a launch. A later InitializeCatalog in
// the same launch must leave them alone, or the edited price of 1 would return to 5000.
TEST_F(LevelCatalogTest, ContentIsBuiltOncePerProcess) {
  LevelCatalog& catalog = LevelCatalog::Instance();
  CarRecord* car = CarRecord::Find(catalog.Cars()[1]);
  car->SetPrice(1);
  car->SetPaintColor(Color(1, 0, 0, 1));
  catalog.InitializeCatalog();
  EXPECT_EQ(car->GetPrice(), 1);
  // A new launch writes the prices again and, with no body colour chosen, the stock paint.
  Relaunch();
  LevelCatalog::Instance();
  // The record found before the relaunch is still the one in use: the rebuild writes into it, so
  // pointers to records stay valid.
  EXPECT_EQ(car->GetPrice(), 5000);
  EXPECT_EQ(car->GetPaintColor().g, 0.5f);
}

// In CarrierMode the setters keep lane layout, time of day and environment in the catalog, and the
// stored progress does not change. In TimedMode the setter writes to the progress and leaves the
// career value at None. Code that reads PlayerProgress directly therefore does not see a career
// choice.
TEST_F(LevelCatalogTest, CareerChoicesAreHeldInMemoryUntilTheMenuOpens) {
  LevelCatalog& catalog = LevelCatalog::Instance();
  catalog.SetCurrentMode(GameMode::CarrierMode);
  // With nothing chosen yet, the career falls back to a single line.
  EXPECT_EQ(catalog.CurrentLaneLayout(), LaneLayout::SingleLine);
  catalog.SetCurrentLaneLayout(LaneLayout::DualLine);
  catalog.SetCurrentTimeOfDay(TimeOfDay::Evening);
  catalog.SetCurrentEnvironment(catalog.environments[2]);
  EXPECT_EQ(catalog.CurrentLaneLayout(), LaneLayout::DualLine);
  EXPECT_EQ(catalog.CurrentTimeOfDay(), TimeOfDay::Evening);
  EXPECT_EQ(catalog.CurrentEnvironment(), catalog.environments[2]);
  // The stored settings still hold their starting values although the getters above already return
  // the new choices.
  EXPECT_EQ(Progress().GetLaneLayout(), 1);
  EXPECT_EQ(Progress().GetTimeOfDay(), 1);
  EXPECT_EQ(Progress().GetMapName(), catalog.environments[0]);
  // This call drops the held choices each time, unlike the content, which is built once per
  // launch.
  catalog.InitializeCatalog();
  EXPECT_EQ(catalog.CurrentLaneLayout(), LaneLayout::SingleLine);
  EXPECT_EQ(catalog.CurrentEnvironment(), catalog.environments[0]);

  catalog.SetCurrentMode(GameMode::TimedMode);
  catalog.SetCurrentTimeOfDay(TimeOfDay::Midnight);
  EXPECT_EQ(Progress().GetTimeOfDay(), 3);
  EXPECT_EQ(catalog.careerTimeOfDay, TimeOfDay::None);
}

// An empty name and an unknown one leave both the catalog's selection and the stored one on the
// last valid car.
TEST_F(LevelCatalogTest, SelectingACarStoresItAndIgnoresNamesOfNoCar) {
  LevelCatalog& catalog = LevelCatalog::Instance();
  catalog.SelectCar(catalog.Cars()[6]);
  catalog.SelectCar("");
  catalog.SelectCar("Ghost");
  EXPECT_EQ(catalog.selectedCar, catalog.Cars()[6]);
  EXPECT_EQ(Progress().GetSelectedCar(), catalog.Cars()[6]);
}

TEST_F(LevelCatalogTest, SelectedCareerLevelFallsBackToAPlayableLevel) {
  LevelCatalog& catalog = LevelCatalog::Instance();
  Progress().SetCareerLevel("CL30");
  // No level has this id, so the selection falls back to the newest level reached, number 30. A
  // stored level that exists, such as CL8, is used as it is.
  Progress().SetSelectedCareerLevel("CL500");
  EXPECT_EQ(catalog.SelectedCareerLevel()->number, 30);
  Progress().SetSelectedCareerLevel("CL8");
  EXPECT_EQ(catalog.SelectedCareerLevel()->number, 8);
}

// Completing the newest level, 5, marks it completed and moves the career on to 6. The newest
// level never moves back, and at 100 it stays where it is.
TEST_F(LevelCatalogTest, WinningTheNewestLevelOpensTheNext) {
  LevelCatalog::Instance();
  Progress().SetCareerLevel("CL5");
  Progress().SetSelectedCareerLevel("CL5");
  Progress().CompleteCareerLevel(*LevelDefinition::ByNumber(5));
  EXPECT_TRUE(LevelDefinition::ByNumber(5)->IsCompleted());
  EXPECT_EQ(Progress().GetCareerLevel(), "CL6");
  // Replaying an older level opens nothing new.
  Progress().SetSelectedCareerLevel("CL2");
  Progress().CompleteCareerLevel(*LevelDefinition::ByNumber(2));
  EXPECT_EQ(Progress().GetCareerLevel(), "CL6");
  // The last level has no next one.
  Progress().SetCareerLevel("CL100");
  Progress().SetSelectedCareerLevel("CL100");
  Progress().CompleteCareerLevel(*LevelDefinition::ByNumber(100));
  EXPECT_EQ(Progress().GetCareerLevel(), "CL100");
}

}  // namespace
}  // namespace vex
