/*
 * Damage records are saved to a key-value store, read back into cars and corrupted on purpose
 * here, to check what a load restores and what it refuses. Each test dents a car or breaks its
 * lamps, saves through the damage component or the storage functions, and then loads into the same
 * car or a fresh one. The damaged-record tests decode a good text, change the decoded data and
 * encode it again. The store must be open before anything is saved, which the fixture sees to.
 */
#include "game/vehicle/damage/damage_storage.hpp"

#include <gtest/gtest.h>

#include "engine/storage/key_value_store.hpp"
#include "game/vehicle/lights/lights.hpp"
#include "tests/game/vehicle/damage_fixture.hpp"
#include "tests/support/temp_dir.hpp"

namespace vex::testing {
namespace {

class DamageStorageTest : public EquippedCarTest {
 protected:
  // The folder exists before this body runs because members are built first. The destructor body
  // likewise closes the store before the folder member is destroyed.
  DamageStorageTest() { KeyValueStore::Instance().Open(folder_.Path() / "prefs.sqlite3"); }
  ~DamageStorageTest() override { KeyValueStore::Instance().Close(); }

  // Settling before returning means callers read meshes that already hold the dent.
  void Dent() {
    damage_->ProcessHit({45000.f, 0.f, 0.f}, ContactAt(FrontBumper(-0.6f)), 0);
    Settle();
  }
  // A fresh car in place of the damaged one, under the same save name.
  void Replace() {
    // The old car goes first, because two live cars would get different save names by default and
    // the key would no longer match.
    Object::DestroyImmediate(&car_->GetGameObject());
    car_ = Spawn(Vector3{0, 0.6f, 0});
    damage_ = car_->Damage();
    Step();
  }
  // Built from the current component on each call, so it still works after Replace().
  std::string Key() const { return TORV_DamageStorage::KeyFor(damage_->saveName); }

  TempDir folder_;
};

// The parameter says whether background steps are reported usable.
class DamageRoundTrip : public DamageStorageTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DamageRoundTrip, SavedDamageLoadsIntoAFreshCarExactly) {
  UseBackgroundSteps(GetParam());
  Dent();
  // Vertices and wheels are copied by value, since Replace() destroys the car that owns them.
  const std::vector<Vector3> dented = damage_->meshFilters[0]->GetMesh()->Vertices();
  const auto wheels = damage_->damagedWheels;
  const int moved = MovedVertices(*damage_);
  ASSERT_GT(moved, 0);
  damage_->SaveDamageState();
  ASSERT_TRUE(WaitFor([this] { return KeyValueStore::Instance().HasKey(Key()); }));
  Replace();
  // The fresh car starts unmoved, so any dent found later came from the record.
  EXPECT_EQ(MovedVertices(*damage_), 0);
  damage_->LoadDamageState();
  // Settle() alone could return too early: its condition also holds for a car on which nothing is
  // pending yet.
  ASSERT_TRUE(WaitFor([this] { return !damage_->repaired && damage_->deformed; }));
  Settle();
  // Exact equality, so the stored text must keep every vertex without rounding.
  EXPECT_EQ(damage_->meshFilters[0]->GetMesh()->Vertices(), dented);
  EXPECT_EQ(MovedVertices(*damage_), moved);
  EXPECT_TRUE(car_->Lights()->allLights.at(0)->broken);
  const auto& carWheels = car_->AllWheelColliders();
  for (std::size_t i = 0; i < carWheels.size(); ++i) {
    EXPECT_EQ(carWheels[i]->GetTransform().GetLocalPosition(), wheels[i].wheelPosition);
  }
  // Loaded damage counts as damage: a repair is carried out.
  EXPECT_FALSE(damage_->repaired);
  damage_->repairNow = true;
  Settle();
  EXPECT_EQ(MovedVertices(*damage_), 0);
}

INSTANTIATE_TEST_SUITE_P(AtOnceAndInTheBackground, DamageRoundTrip, ::testing::Bool());

// Records that do not fit this car (another car's, a corrupt text, none) are refused with one
// error line, and the car keeps what it has.
TEST_F(DamageStorageTest, ARecordThatDoesNotFitIsRefusedAndLeavesTheCarAlone) {
  Dent();
  ASSERT_TRUE(TORV_DamageStorage::SaveDamageNow(car_, damage_->saveName));
  const std::string good = KeyValueStore::Instance().GetString(Key());
  // Each variant starts from its own decode of the good text and so carries a single defect.
  DamageData other = *TORV_DamageStorage::Decode(good);
  other.damagedMeshData[0].meshVerts.pop_back();
  DamageData fewerWheels = *TORV_DamageStorage::Decode(good);
  fewerWheels.originalWheelData.pop_back();
  DamageData noNumber = *TORV_DamageStorage::Decode(good);
  noNumber.damagedMeshData[0].meshVerts[3].x = std::nanf("");
  const std::string texts[] = {TORV_DamageStorage::Encode(other),
                               TORV_DamageStorage::Encode(fewerWheels),
                               TORV_DamageStorage::Encode(noNumber),
                               "{\"originalMeshData\": [{\"meshVerts\": \"@@@\"}]}",
                               "not json",
                               ""};
  // Repaired first, so that even a partly applied record would show up as moved vertices or a
  // cleared flag.
  damage_->repairNow = true;
  Settle();
  std::vector<std::string>& errors = Capture(LogLevel::Error);
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.substr(0, 40));
    errors.clear();
    KeyValueStore::Instance().SetString(Key(), text);
    EXPECT_FALSE(TORV_DamageStorage::LoadDamageNow(car_, damage_->saveName));
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(MovedVertices(*damage_), 0);
    EXPECT_TRUE(damage_->repaired);
  }
  // A missing key is a separate case from the empty text tried above.
  KeyValueStore::Instance().DeleteKey(Key());
  errors.clear();
  EXPECT_FALSE(TORV_DamageStorage::LoadDamageNow(car_, damage_->saveName));
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(DamageStorageTest, ARecordWithFewerLampsRestoresOnlyThose) {
  for (const Ref<TORV_Light>& lamp : car_->Lights()->allLights) lamp->broken = true;
  TORV_DamageStorage::SaveDamageNow(car_, damage_->saveName);
  DamageData record = *TORV_DamageStorage::Decode(KeyValueStore::Instance().GetString(Key()));
  record.lightData.resize(1);
  KeyValueStore::Instance().SetString(Key(), TORV_DamageStorage::Encode(record));
  // The old car's lamps are all broken; only a fresh one can show that lamp 1 was left untouched.
  Replace();
  ASSERT_TRUE(TORV_DamageStorage::LoadDamageNow(car_, damage_->saveName));
  EXPECT_TRUE(car_->Lights()->allLights.at(0)->broken);
  EXPECT_FALSE(car_->Lights()->allLights.at(1)->broken);
}

TEST_F(DamageStorageTest, DeletingTheSavedDamageRemovesItsKey) {
  damage_->SaveDamageState();
  // Checked without waiting, as this test does not switch background steps on.
  ASSERT_TRUE(KeyValueStore::Instance().HasKey(Key()));
  damage_->DeleteSavedDamage();
  EXPECT_FALSE(KeyValueStore::Instance().HasKey(Key()));
}

}  // namespace
}  // namespace vex::testing
