/*
 * Logs events through two analytics services and reads them back from the AnalyticsLog they share,
 * in memory and as JSON lines in a file. Records of Analytics are found under "main" and those of
 * ProgressionAnalytics under "progression", each with a kind that AnalyticsLog::Find filters by.
 * Each test has its own temporary data folder; the later tests check that file trouble loses no
 * event in memory and that file sizes stay bounded.
 */
#include "engine/services/analytics.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/application.hpp"
#include "engine/services/analytics_log.hpp"
#include "engine/services/progression_analytics.hpp"
#include "engine/storage/data_files.hpp"
#include "tests/support/temp_dir.hpp"

namespace vex {
namespace {

class AnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override { Application::SetPersistentDataPath(dataDir.Path()); }

  // Gives an empty list when the file cannot be read. Each line must be a whole JSON document:
  // parse throws on a torn line and so fails the test.
  std::vector<nlohmann::json> FileLines() {
    std::vector<nlohmann::json> lines;
    for (const std::string& line :
         DataFiles::ReadAllLines(AnalyticsLog::kFileName).value_or(std::vector<std::string>{})) {
      lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
  }

  testing::TempDir dataDir;
};

TEST_F(AnalyticsTest, EventsKeepTheirTypedParametersInMemoryAndAsJsonLines) {
  // The types of 12.5 and std::int64_t{7} must survive the log: distance has to come back as a
  // float and level as an integer.
  Analytics::LogEvent(
      Analytics::kEventLevelStart,
      {{"mode", "CarrierMode"}, {"distance", 12.5}, {Analytics::kParameterLevel, std::int64_t{7}}});
  Analytics::SetUserProperty("last_level", "CarrierMode_7");
  Analytics::LogEvent("button_home");

  const auto events = AnalyticsLog::Find("main", "event");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].name, "level_start");
  EXPECT_EQ(events[0].fields["mode"], "CarrierMode");
  EXPECT_TRUE(events[0].fields["distance"].is_number_float());
  EXPECT_TRUE(events[0].fields["level"].is_number_integer());
  EXPECT_TRUE(events[1].fields.empty());

  const auto lines = FileLines();
  // Two events and one user property make three lines; Find above returned two, as the property is
  // of another kind.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["name"], "level_start");
  EXPECT_EQ(lines[0]["fields"]["level"], 7);
  EXPECT_EQ(lines[1]["kind"], "user_property");
  EXPECT_EQ(lines[1]["fields"]["value"], "CarrierMode_7");
}

TEST_F(AnalyticsTest, NothingIsCollectedWhileCollectionIsOff) {
  Analytics::SetAnalyticsCollectionEnabled(false);
  Analytics::LogEvent("dropped");
  Analytics::SetUserProperty("dropped", "x");
  EXPECT_TRUE(AnalyticsLog::Records().empty());
  Analytics::SetAnalyticsCollectionEnabled(true);
  Analytics::LogEvent("kept");
  // A count of one shows that the two dropped calls were not held back for later.
  EXPECT_EQ(AnalyticsLog::Records().size(), 1u);
}

TEST_F(AnalyticsTest, TheSecondServiceTakesEventsOnlyOnceStarted) {
  ProgressionAnalytics::AddProgressionEvent(ProgressionStatus::Start, "CarrierMode", "Car_1",
                                            "Level_1");
  // Events sent before Initialize are dropped, not queued: the count of two below leaves no room
  // for this one.
  EXPECT_TRUE(AnalyticsLog::Records().empty());
  ProgressionAnalytics::Initialize();
  ProgressionAnalytics::AddProgressionEvent(ProgressionStatus::Start, "CarrierMode", "Car_1",
                                            "Level_1");
  ProgressionAnalytics::AddProgressionEvent(ProgressionStatus::Complete, "Days_3");
  ProgressionAnalytics::AddResourceEvent(ResourceFlow::Sink, "Cash", 500.f, "Upgrade", "Engine");
  ProgressionAnalytics::AddAdEvent(AdAction::Show, AdType::RewardedVideo, "LocalAds", "Revive");
  ProgressionAnalytics::RecordAdRevenue("unit", ResponseInfo{"r1", "LocalAdServer", true},
                                        AdValue{2500, "USD", AdValuePrecision::Precise});

  const auto progression = AnalyticsLog::Find("progression", "progression");
  ASSERT_EQ(progression.size(), 2u);
  EXPECT_EQ(progression[0].name, "Start");
  EXPECT_EQ(progression[0].fields["progression"],
            nlohmann::json::array({"CarrierMode", "Car_1", "Level_1"}));
  EXPECT_EQ(progression[1].fields["progression"], nlohmann::json::array({"Days_3"}));
  const auto resources = AnalyticsLog::Find("progression", "resource");
  ASSERT_EQ(resources.size(), 1u);
  EXPECT_EQ(resources[0].name, "Sink");
  EXPECT_EQ(resources[0].fields["amount"], 500.0);
  EXPECT_EQ(AnalyticsLog::Find("progression", "ad")[0].fields["adType"], "RewardedVideo");
  EXPECT_EQ(AnalyticsLog::Find("progression", "ad_revenue")[0].fields["precision"], "Precise");
}

TEST_F(AnalyticsTest, AnUnwritableFileKeepsEventsInMemory) {
  // The literal has to match AnalyticsLog::kFileName, or the log could still write and the failing
  // case would go untested.
  ASSERT_TRUE(DataFiles::WriteAllText("analytics.jsonl/blocker", "x"));  // the name is now a folder
  Analytics::LogEvent("kept_in_memory");
  Analytics::LogEvent("kept_too");
  EXPECT_EQ(AnalyticsLog::Records().size(), 2u);
}

TEST_F(AnalyticsTest, TheLogNeverWritesThroughALinkAtItsName) {
  testing::TempDir outside;
  // The link's target does not exist; an ordinary open for writing would follow the link and
  // create it, so an empty folder shows that nothing went through.
  std::filesystem::create_symlink(outside.Path() / "planted.jsonl",
                                  dataDir.Path() / AnalyticsLog::kFileName);
  Analytics::LogEvent("kept_in_memory");
  EXPECT_EQ(AnalyticsLog::Records().size(), 1u);
  EXPECT_TRUE(std::filesystem::is_empty(outside.Path()));
}

TEST_F(AnalyticsTest, TheLogsFilesStayBoundedAlsoWhenAnOlderLogIsLargerAlready) {
  std::string old;
  // Each line is about 90 bytes of valid JSON with its own number, so a cut inside a line shows up
  // as a parse failure and the newest line can be recognised.
  for (int line = 0; old.size() < 3 * AnalyticsLog::kMaxFileBytes; ++line) {
    old += R"({"old": )" + std::to_string(line) + std::string(80, ' ') + "}\n";
  }
  ASSERT_TRUE(DataFiles::WriteAllText(AnalyticsLog::kFileName, old));
  const auto sizes = [] {
    return std::pair(DataFiles::SizeOf(AnalyticsLog::kFileName).value_or(0),
                     DataFiles::SizeOf(AnalyticsLog::kPreviousFileName).value_or(0));
  };

  Analytics::LogEvent("first_of_this_session");
  // The older log kept its newest whole lines, and the new event starts a file of its own.
  const auto previous = DataFiles::ReadAllLines(AnalyticsLog::kPreviousFileName);
  ASSERT_TRUE(previous && !previous->empty());
  EXPECT_LE(sizes().second, AnalyticsLog::kMaxFileBytes);
  EXPECT_TRUE(nlohmann::json::accept(previous->front())) << previous->front();
  // Takes the last line of old with its newline, by searching from just before the final one. For
  // "a\nb\n", rfind from index 2 finds 1, and substr(2) is "b\n".
  EXPECT_EQ(previous->back() + "\n", old.substr(old.rfind('\n', old.size() - 2) + 1));
  EXPECT_EQ(FileLines().size(), 1u);

  // Events fill the file and move it aside in turn; the two never hold more than their limit.
  std::uintmax_t largest = 0;
  const std::string padding(2000, 'p');
  // Stops when the current file has become smaller than before the last event, which means it was
  // moved aside. After that first move the previous file begins with this session's first event,
  // as checked below. The limit of 4000 ends the loop if no move happens.
  for (int event = 0; event < 4000 && sizes().first >= largest; ++event) {
    largest = sizes().first;
    Analytics::LogEvent("filler", {{"padding", padding}});
  }
  EXPECT_LE(largest, AnalyticsLog::kMaxFileBytes);
  EXPECT_NE(DataFiles::ReadAllLines(AnalyticsLog::kPreviousFileName)
                ->front()
                .find("first_of_this_session"),
            std::string::npos);
  EXPECT_LE(sizes().first, AnalyticsLog::kMaxFileBytes);
  EXPECT_LE(sizes().second, AnalyticsLog::kMaxFileBytes);
}

}  // namespace
}  // namespace vex
