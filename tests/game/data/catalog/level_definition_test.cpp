/*
 * Checks the identity and stored marks of levels and cars in the player data. Both are looked up
 * by a key, and creating one twice returns the first object. Their values live in the key-value
 * store that the fixture opens afresh for each test.
 */
#include "game/data/catalog/level_definition.hpp"

#include <gtest/gtest.h>

#include "game/data/progress/car_record.hpp"
#include "game/data/storage/value_store.hpp"
#include "tests/game/data/data_test.hpp"

namespace vex {
namespace {

using LevelDefinitionTest = testing::DataTest;

TEST_F(LevelDefinitionTest, GetOrCreateKeepsTheFirstLevelOfAnIdentifier) {
  EXPECT_EQ(LevelDefinition::GetOrCreate("", 1, 1), nullptr);
  LevelDefinition* level = LevelDefinition::GetOrCreate("CL1", 1, 40);
  EXPECT_EQ(LevelDefinition::GetOrCreate("CL1", 2, 41), level);
  EXPECT_EQ(LevelDefinition::LevelCount(), 1);
  EXPECT_EQ(level->StoredIdentifier(), "CL1");
  EXPECT_EQ(LevelDefinition::ById("CL2"), nullptr);
  EXPECT_EQ(WarningsContaining("CL2"), 1);
}

TEST_F(LevelDefinitionTest, MarksReadTrueOnlyForOneAndResetClearsThem) {
  LevelDefinition* level = LevelDefinition::GetOrCreate("CL1", 1, 40);
  // Just the stored value 1 counts as completed, so 2 reads as false.
  level->SetCompleted(2);
  EXPECT_FALSE(level->IsCompleted());
  level->SetCompleted(1);
  level->SetBonus(1);
  level->SetSpareMark(1);
  level->SetBestResult(900);
  LevelDefinition::ResetAllProgress();
  EXPECT_FALSE(level->IsCompleted());
  EXPECT_FALSE(level->HasBonus());
  // The reset leaves the spare mark alone, while the best result returns to -1, meaning none.
  EXPECT_TRUE(level->SpareMark());
  EXPECT_EQ(level->BestResult(), -1);
}

TEST_F(LevelDefinitionTest, CarRecordKeepsTheKeysOfItsFirstNumber) {
  CarRecord* car = CarRecord::Create("Vex Hatch", 3);
  car->SetEngineLevel(2);
  // The second number 9 is ignored: the car keeps 3, the suffix of its storage keys, so saved
  // upgrades stay reachable.
  EXPECT_EQ(CarRecord::Create("Vex Hatch", 9), car);
  EXPECT_EQ(car->GetEngineLevel(), 2);
  EXPECT_EQ(ValueStore::GetInt("vc_engineLevel_3", 0), 2);
  EXPECT_EQ(CarRecord::Create("", 4), nullptr);
  car->SetName("");
  EXPECT_EQ(car->GetName(), "Vex Hatch");
  const Color unpainted = car->GetPaintColor();
  // An unpainted car reads as -1000 per channel, which no real colour uses.
  EXPECT_EQ(unpainted.r, -1000.f);
  EXPECT_EQ(unpainted.a, -1000.f);
  EXPECT_EQ(CarRecord::Find("Ghost"), nullptr);
  EXPECT_EQ(WarningsContaining("Ghost"), 1);
}

}  // namespace
}  // namespace vex
