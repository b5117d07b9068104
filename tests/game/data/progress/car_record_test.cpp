/*
 * Covers two operations that span all registered cars: resetting them to the starting state, and
 * counting owned ones from an exported snapshot. Cars are registered by Create and live in a list
 * whose order matters, because the first one is the car a reset leaves owned. The tests pass data
 * through a relaunch or through bytes, so that stored state is checked and not just objects in
 * memory.
 */
#include "game/data/progress/car_record.hpp"

#include <gtest/gtest.h>

#include "engine/core/text_table.hpp"
#include "game/data/data_texts.hpp"
#include "game/data/storage/progress_snapshot.hpp"
#include "tests/game/data/data_test.hpp"

namespace vex {
namespace {

using CarRecordTest = testing::DataTest;

// Gives each field a value other than its starting one, such as gear ratio 7 against 5, so a field
// the reset misses shows up. Ownership is left to the caller.
void TuneEverything(CarRecord& car) {
  car.SetPrice(500);
  car.SetEngineLevel(3);
  car.SetBrakeLevel(2);
  car.SetHandlingLevel(1.5f);
  car.SetGearRatio(7);
  car.SetRideHeight(-10);
  car.SetFrontCamber(-1.f);
  car.SetRearCamber(4.f);
  car.SetExtraText("tuned");
  car.SetBodyColorIndex(4);
  car.SetPaintColor(Color(0.1f, 0.2f, 0.3f, 0.4f));
}

TEST_F(CarRecordTest, ResetAllPutsEveryCarBackToItsStartingState) {
  CarRecord* first = CarRecord::Create("First", 10);
  CarRecord* second = CarRecord::Create("Second", 11);
  CarRecord* third = CarRecord::Create("Third", 12);
  for (CarRecord* car : {first, second, third}) TuneEverything(*car);
  // Owned before the reset while the first car is not, so the reset has to both take ownership
  // away and grant it.
  second->SetOwned(true);

  CarRecord::ResetAll();
  Relaunch();  // the starting state is stored, not only cached

  for (CarRecord* car : {first, second, third}) {
    SCOPED_TRACE(car->GetName());
    EXPECT_EQ(car->IsOwned(), car == first);  // only the first car of the list
    EXPECT_EQ(car->GetEngineLevel(), 0);
    EXPECT_EQ(car->GetBrakeLevel(), 0);
    EXPECT_EQ(car->GetHandlingLevel(), 0.f);
    EXPECT_EQ(car->GetGearRatio(), 5);
    EXPECT_EQ(car->GetRideHeight(), 0);
    EXPECT_EQ(car->GetFrontCamber(), 0.5f);
    EXPECT_EQ(car->GetRearCamber(), 2.5f);
    EXPECT_EQ(car->GetExtraText(), Texts::Get(DataTexts::kCarExtraTextDefault));
    // What the catalog and the paint shop chose stays.
    EXPECT_EQ(car->GetPrice(), 500);
    EXPECT_EQ(car->GetBodyColorIndex(), 4);
    EXPECT_EQ(car->GetPaintColor().b, 0.3f);
  }
}

TEST_F(CarRecordTest, CountOwnedReadsTheOwnedMarksOfAParsedSnapshot) {
  CarRecord* first = CarRecord::Create("First", 1);
  CarRecord::Create("Second", 2);
  CarRecord* third = CarRecord::Create("Third", 3);
  first->SetOwned(true);
  third->SetOwned(true);
  ProgressSnapshot exported;
  CarRecord::ExportAll(exported);
  const ProgressSnapshot::Bytes bytes = exported.ToBytes();

  // The snapshot is counted, not the store.
  first->SetOwned(false);
  third->SetOwned(false);
  EXPECT_EQ(CarRecord::CountOwned(), 0);
  ProgressSnapshot parsed;
  ASSERT_TRUE(parsed.Parse(bytes));
  EXPECT_EQ(CarRecord::CountOwned(parsed), 2);

  // A mark of another kind, or one of no registered car, counts as not owned.
  ProgressSnapshot odd;
  // Of these three marks only the second counts: the first is a number instead of a bool, and 99
  // belongs to no registered car.
  odd.Add("vc_owned_1", 1);
  odd.Add("vc_owned_2", true);
  odd.Add("vc_owned_99", true);
  // Parsing into the same object replaces its content; otherwise the earlier marks for cars 1 and
  // 3 would still be counted.
  ASSERT_TRUE(parsed.Parse(odd.ToBytes()));
  EXPECT_EQ(CarRecord::CountOwned(parsed), 1);

  // Empty input parses successfully and gives an empty snapshot, so the count is 0 and not a
  // failure.
  ASSERT_TRUE(parsed.Parse({}));
  EXPECT_EQ(CarRecord::CountOwned(parsed), 0);
}

}  // namespace
}  // namespace vex
