/*
 * Checks that stored progress survives a trip through one exported snapshot, and that a damaged
 * snapshot is refused as a whole. The tests share singletons and work by moving their state:
 * PlaySomeGames stores known values, ExportAll captures them, PlayMore overwrites many of them,
 * and ImportAll has to bring the captured ones back. Comparing two exports byte for byte stands in
 * for comparing field by field. TextOf and BytesOf turn a snapshot into editable text and back,
 * which is how the damaged and extended ones are made.
 */
#include <gtest/gtest.h>

#include "engine/storage/text_encoding.hpp"
#include "game/data/catalog/level_definition.hpp"
#include "game/data/progress/car_record.hpp"
#include "game/data/progress/lifetime_stats.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "tests/game/data/data_test.hpp"

namespace vex {
namespace {

class ProgressExportTest : public testing::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    LevelCatalog::Instance();  // builds the car records and the career levels
  }

  // Gives every kind of stored value something other than its default.
  static void PlaySomeGames() {
    PlayerProgress& p = PlayerProgress::Instance();
    p.SetCoins(4321);
    p.SetGold(3);
    p.SetSensitivity(0.7f);
    p.SetMusicLevel(0.25f);
    p.SetControllerMode(2);
    p.SetAutomaticThrottle(true);
    p.SetSelectedCar(LevelCatalog::Instance().Cars()[3]);
    p.SetCareerLevel("CL12");
    p.SetSelectedCareerLevel("CL11");
    p.SetMapName(LevelCatalog::Instance().environments[1]);
    p.SetTimeOfDay(3);
    p.SetBestEndlessDualLine(880);
    // Larger than 2147483647, so a trip through a 32-bit integer would change it.
    p.SetSpareLong1(1234567890123);
    p.SetExtrasFlag2(true);
    p.SetShowBlood(true);
    CarRecord* car = CarRecord::Find(LevelCatalog::Instance().Cars()[3]);
    car->SetOwned(true);
    car->SetEngineLevel(4);
    car->SetHandlingLevel(1.5f);
    car->SetBodyColorIndex(2);
    // Four different components, so that two of them swapped on the way cannot go unnoticed.
    car->SetPaintColor(Color(0.1f, 0.2f, 0.3f, 0.4f));
    car->SetExtraText("tuned");
    LevelDefinition* level = LevelDefinition::ByNumber(11);
    level->SetCompleted(1);
    level->SetBonus(1);
    level->SetBestResult(31337);
    LifetimeStats::Instance().SetTotalDistanceKm(12.5f);
    LifetimeStats::Instance().SetRunsPlayed(9);
  }

  // Moves everything somewhere else, so that an import has something to put back.
  static void PlayMore() {
    PlayerProgress& p = PlayerProgress::Instance();
    p.SetCoins(1);
    p.SetGold(2);
    p.SetSensitivity(0.1f);
    p.SetAutomaticThrottle(false);
    p.SetCareerLevel("CL99");
    p.SetSelectedCar(LevelCatalog::Instance().Cars()[7]);
    p.SetExtrasFlag2(false);
    CarRecord::ResetAll();
    // Comes after ResetAll so that the reset cannot undo it.
    CarRecord::Find(LevelCatalog::Instance().Cars()[3])->SetPaintColor(Color(1, 1, 1, 1));
    LevelDefinition::ResetAllProgress();
    LifetimeStats::Instance().ResetAll();
  }

  static std::string TextOf(const PlayerProgress::Bytes& bytes) {
    return TextEncoding::Utf16ToUtf8(TextEncoding::FromUtf16LeBytes(bytes));
  }
  static PlayerProgress::Bytes BytesOf(const std::string& text) {
    return TextEncoding::ToUtf16LeBytes(TextEncoding::Utf8ToUtf16(text));
  }
};

TEST_F(ProgressExportTest, ImportRestoresEveryExportedValue) {
  PlaySomeGames();
  const PlayerProgress::Bytes exported = PlayerProgress::Instance().ExportAll();
  PlayMore();
  ASSERT_TRUE(PlayerProgress::Instance().ImportAll(exported));
  EXPECT_EQ(PlayerProgress::Instance().ExportAll(), exported);

  // Equal exports would not reveal a value that ExportAll leaves out both times, so a few getters
  // are also compared with what PlaySomeGames stored.
  const PlayerProgress& p = PlayerProgress::Instance();
  EXPECT_EQ(p.GetCoins(), 4321);
  EXPECT_TRUE(p.GetAutomaticThrottle());
  EXPECT_EQ(p.GetControllerMode(), 3);
  EXPECT_EQ(p.GetCareerLevel(), "CL12");
  const Color paint = CarRecord::Find(LevelCatalog::Instance().Cars()[3])->GetPaintColor();
  EXPECT_EQ(paint.b, 0.3f);
  EXPECT_EQ(paint.a, 0.4f);
  EXPECT_EQ(LevelDefinition::ByNumber(11)->BestResult(), 31337);
  EXPECT_EQ(LifetimeStats::Instance().GetRunsPlayed(), 9);
}

TEST_F(ProgressExportTest, ImportSurvivesARelaunch) {
  PlaySomeGames();
  const PlayerProgress::Bytes exported = PlayerProgress::Instance().ExportAll();
  PlayMore();
  ASSERT_TRUE(PlayerProgress::Instance().ImportAll(exported));
  Relaunch();
  // Asked for again before the export, because building the catalog also builds the car records
  // and career levels whose values the export reads.
  LevelCatalog::Instance();
  EXPECT_EQ(PlayerProgress::Instance().ExportAll(), exported);
}

TEST_F(ProgressExportTest, DamagedSnapshotChangesNothing) {
  PlaySomeGames();
  const std::string good = TextOf(PlayerProgress::Instance().ExportAll());
  PlayMore();
  // Taken after PlayMore, so it differs from the good snapshot. Were the two alike, a refused
  // import that had already stored some records would look as if it had changed nothing.
  const PlayerProgress::Bytes before = PlayerProgress::Instance().ExportAll();

  // Cuts one whole record, from its key through the closing semicolon. For "vp_coins@4321%i;" the
  // semicolon is 15 characters after the start, so 16 are erased. Searching for the key with its
  // "@" keeps a longer key that starts the same from matching. EXPECT is used because ASSERT
  // cannot return from a lambda that yields a string.
  const auto without = [&](const std::string& key) {
    std::string text = good;
    const std::size_t at = text.find(key + "@");
    EXPECT_NE(at, std::string::npos) << key;
    text.erase(at, text.find(';', at) - at + 1);
    return text;
  };
  const auto replaced = [&](const std::string& record, const std::string& with) {
    std::string text = good;
    const std::size_t at = text.find(record);
    EXPECT_NE(at, std::string::npos) << record;
    return text.replace(at, record.size(), with);
  };
  // UTF-16 takes two bytes per unit, so one byte less leaves half a unit at the end.
  PlayerProgress::Bytes odd = BytesOf(good);
  odd.pop_back();
  const PlayerProgress::Bytes damaged[] = {
      odd,
      {},
      BytesOf(good.substr(0, good.size() / 2)),         // cut short
      BytesOf(without("vp_coins")),                     // a value of the progress
      BytesOf(without("vs_runsPlayed")),                // a statistic
      BytesOf(without("vl_done_8")),                    // a level whose identifier is there
      BytesOf(without("vc_paintColor_3_xa")),           // a component of a car's paint
      BytesOf(replaced("vp_gold@3%i", "vp_gold@3%s")),  // a value of the wrong kind
      BytesOf(replaced("vp_coins@4321%i", "vp_coins@43x1%i")),
      // Text records are optional, yet a damaged one still spoils the whole snapshot.
      BytesOf(replaced("vp_careerLevel@CL12%s", "vp_careerLevel@CL12")),
      BytesOf(replaced("vp_mapName@", "vp_mapName@@")),
      // A text the store cannot encode would be dropped by its setter alone.
      BytesOf(replaced("vp_careerLevel@CL12%s", "vp_careerLevel@CL\xe2\x82\xac%s")),
  };
  // The state is compared after each refusal, so an import that stored records while still reading
  // would fail on damage that comes late in the text.
  for (const auto& bytes : damaged) {
    EXPECT_FALSE(PlayerProgress::Instance().ImportAll(bytes));
    EXPECT_EQ(PlayerProgress::Instance().ExportAll(), before);
  }
}

TEST_F(ProgressExportTest, RecordsTheExportNeverWroteAreOptional) {
  PlaySomeGames();
  // Appending records below relies on the exported text ending with a semicolon; without it the
  // first added key would run into the last record.
  std::string text = TextOf(PlayerProgress::Instance().ExportAll());
  EXPECT_EQ(text.find("vp_firstVersionCode@"), std::string::npos);
  EXPECT_EQ(text.find("vp_spareInt4@"), std::string::npos);
  // With them present they are imported too.
  text += "vp_firstVersionCode@103%i;vp_spareInt4@6%i;vp_firstBuildId@900%l;";
  ASSERT_TRUE(PlayerProgress::Instance().ImportAll(BytesOf(text)));
  EXPECT_EQ(PlayerProgress::Instance().GetFirstVersionCode(), 103);
  EXPECT_EQ(PlayerProgress::Instance().GetSpareInt4(), 6);
  EXPECT_EQ(PlayerProgress::Instance().GetFirstBuildId(), 900);
}

}  // namespace
}  // namespace vex
