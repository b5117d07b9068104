/*
 * Follows remote values from their source to the reader. Fetch loads them from a file in the data
 * folder or from a set address, Activate puts them in force, and GetValue picks the remote value,
 * else the default, else an empty static one. Both calls return tasks that finish while frames
 * run, so the tests step the runtime as they wait. A failed fetch leaves the active values as they
 * were.
 */
#include "engine/services/remote_config.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/net/reachability.hpp"
#include "engine/net/web_request.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/storage/data_files.hpp"
#include "tests/engine/net/local_web_server.hpp"
#include "tests/engine/storage/log_capture.hpp"
#include "tests/support/temp_dir.hpp"

namespace vex {
namespace {

using namespace std::chrono_literals;

// Each test starts with an empty data folder, four defaults of different types and a network that
// counts as reachable, whatever the host's connection is.
class RemoteConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application::SetPersistentDataPath(dataDir.Path());
    Reachability::SetOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
    RemoteConfig::SetDefaults({{"ads_enabled", std::string("1")},
                               {"ad_wait_seconds", 30.0},
                               {"reward_cash", std::int64_t{1000}},
                               {"test_ads", true}});
  }

  // Steps frames until the task is done. The 1 ms sleep gives work on other threads time to
  // finish, and the limit of 3000 frames turns a hang into a failure after at least three seconds.
  // The assertion leaves this helper only, not the calling test.
  template <class T>
  void Await(const std::shared_ptr<Task<T>>& task) {
    for (int frame = 0; frame < 3000 && !task->IsDone(); ++frame) {
      runtime.Step();
      std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(task->IsDone());
  }

  // Activates even when the fetch failed, so tests of failures also show that activation then
  // changes nothing.
  void FetchAndActivate() {
    auto fetch = RemoteConfig::Fetch(0);
    Await(fetch);
    auto activate = RemoteConfig::Activate();
    Await(activate);
  }

  testing::TempDir dataDir;
  Runtime runtime;
};

TEST_F(RemoteConfigTest, DefaultsRuleUntilFetchedValuesAreActivated) {
  // The three members cover a number that replaces a default, a string that must stay a string
  // although it begins with a digit, and a name without a default.
  ASSERT_TRUE(DataFiles::WriteAllText(
      RemoteConfig::kFileName, R"({"ad_wait_seconds": 12, "ads_enabled": "0_3", "new": true})"));
  EXPECT_EQ(RemoteConfig::GetValue("ad_wait_seconds").DoubleValue(), 30.0);
  EXPECT_EQ(RemoteConfig::GetValue("ad_wait_seconds").Source(), ValueSource::Default);

  auto fetch = RemoteConfig::Fetch(0);
  bool continued = false;
  fetch->Then([&](Task<std::monostate>&) { continued = true; });
  fetch.reset();  // the service keeps the task until it has delivered
  // Await can't be used here because the test has let go of its task, so the loop watches the flag
  // set by the continuation.
  for (int frame = 0; frame < 3000 && !continued; ++frame) {
    runtime.Step();
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_TRUE(continued);
  EXPECT_EQ(RemoteConfig::Info().lastFetchStatus, LastFetchStatus::Success);
  EXPECT_GT(RemoteConfig::Info().fetchTimeMilliseconds, 0);
  EXPECT_EQ(RemoteConfig::GetValue("ad_wait_seconds").DoubleValue(), 30.0)
      << "not active before Activate";

  auto activate = RemoteConfig::Activate();
  Await(activate);
  EXPECT_TRUE(*activate->Result());
  EXPECT_EQ(RemoteConfig::GetValue("ad_wait_seconds").DoubleValue(), 12.0);
  EXPECT_EQ(RemoteConfig::GetValue("ad_wait_seconds").Source(), ValueSource::Remote);
  EXPECT_EQ(RemoteConfig::GetValue("ads_enabled").StringValue(), "0_3");
  EXPECT_TRUE(RemoteConfig::GetValue("new").BoolValue());
  // The file has no reward_cash, so its default still holds after activation: remote values are
  // laid over the defaults and don't replace the whole set.
  EXPECT_EQ(RemoteConfig::GetValue("reward_cash").LongValue(), 1000);
  // A name known neither to the file nor to the defaults gives an empty value and no error.
  EXPECT_EQ(RemoteConfig::GetValue("absent").Source(), ValueSource::Static);
  EXPECT_EQ(RemoteConfig::GetValue("absent").StringValue(), "");

  auto again = RemoteConfig::Activate();
  Await(again);
  EXPECT_FALSE(*again->Result()) << "nothing new to activate";
}

TEST_F(RemoteConfigTest, AGarbageFileFailsTheFetchAndKeepsTheDefaults) {
  ASSERT_TRUE(DataFiles::WriteAllText(RemoteConfig::kFileName, "\x01garbage{{"));
  std::vector<std::string> warnings;
  // The sink is added before the fetch because the warning is logged while the file is read.
  const int sink = Log::AddSink([&](LogLevel level, std::string_view message) {
    if (level == LogLevel::Warning) warnings.emplace_back(message);
  });
  FetchAndActivate();
  Log::RemoveSink(sink);
  EXPECT_EQ(RemoteConfig::Info().lastFetchStatus, LastFetchStatus::Failure);
  EXPECT_EQ(warnings.size(), 1u);
  EXPECT_EQ(RemoteConfig::GetValue("ad_wait_seconds").DoubleValue(), 30.0);
}

TEST_F(RemoteConfigTest, AValueOfTheWrongFormFallsBackToItsDefaultWithOneLogLine) {
  ASSERT_TRUE(DataFiles::WriteAllText(
      RemoteConfig::kFileName,
      R"({"ad_wait_seconds": "soon", "test_ads": "maybe", "reward_cash": [1], "x": "nan"})"));
  FetchAndActivate();
  // Listening starts after the fetch, so the line about the refused array is not among the three
  // counted. Those come from the reads below, one for each value that can't be converted.
  std::vector<std::string> warnings;
  const int sink = Log::AddSink([&](LogLevel level, std::string_view message) {
    if (level == LogLevel::Warning) warnings.emplace_back(message);
  });
  EXPECT_EQ(RemoteConfig::GetValue("ad_wait_seconds").DoubleValue(), 30.0);
  EXPECT_TRUE(RemoteConfig::GetValue("test_ads").BoolValue());
  // "nan" is refused although common number parsers accept it, and without a default the answer is
  // 0.
  EXPECT_EQ(RemoteConfig::GetValue("x").DoubleValue(), 0.0) << "no default: the form's zero";
  Log::RemoveSink(sink);
  EXPECT_EQ(warnings.size(), 3u);
  EXPECT_EQ(RemoteConfig::GetValue("reward_cash").Source(), ValueSource::Default)
      << "an array is left out";
}

// One line per member would flood the log with 50000 lines, so the refusals are counted and told
// together. The one good member must still get through.
TEST_F(RemoteConfigTest, ADocumentOfManyRefusedMembersCostsOneLogLineWithTheirCount) {
  std::string document = R"({"reward_cash": 2000)";
  for (int member = 0; member < 50000; ++member) {
    document += ",\"m" + std::to_string(member) + "\": [1]";
  }
  ASSERT_TRUE(DataFiles::WriteAllText(RemoteConfig::kFileName, document + "}"));
  testing::LogCapture log;
  FetchAndActivate();
  EXPECT_EQ(RemoteConfig::GetValue("reward_cash").LongValue(), 2000);
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.CountContaining("left out 50000 values"), 1);
}

TEST_F(RemoteConfigTest, AFileLargerThanADownloadMayBeIsRefusedUnread) {
  // A good value is activated first, so that the refusal below has something to leave in place.
  ASSERT_TRUE(DataFiles::WriteAllText(RemoteConfig::kFileName, R"({"reward_cash": 2000})"));
  FetchAndActivate();
  std::string huge = R"({"reward_cash": 3000, "padding": ")";
  // The padding alone fills the limit, so the text around it takes the file over. The document is
  // otherwise valid JSON, which leaves its size as the reason for refusal. The limit of 8388608
  // bytes is 8 * 1024 * 1024.
  huge.append(WebRequestLimits{}.maxBodyBytes, ' ');
  ASSERT_TRUE(DataFiles::WriteAllText(RemoteConfig::kFileName, huge + "\"}"));
  testing::LogCapture log;
  FetchAndActivate();
  EXPECT_EQ(RemoteConfig::Info().lastFetchStatus, LastFetchStatus::Failure);
  EXPECT_EQ(log.CountContaining("larger than 8388608 bytes"), 1);
  EXPECT_EQ(RemoteConfig::GetValue("reward_cash").LongValue(), 2000) << "the values before stay";
}

// A missing file counts as an empty set of values, unlike a broken or oversized one, which fails
// the fetch.
TEST_F(RemoteConfigTest, WithoutAFileTheFetchSucceedsWithNoValues) {
  FetchAndActivate();
  EXPECT_EQ(RemoteConfig::Info().lastFetchStatus, LastFetchStatus::Success);
  EXPECT_EQ(RemoteConfig::GetValue("reward_cash").Source(), ValueSource::Default);
}

TEST_F(RemoteConfigTest, OfflineTheFetchFailsAndEarlierValuesStay) {
  ASSERT_TRUE(DataFiles::WriteAllText(RemoteConfig::kFileName, R"({"reward_cash": 2000})"));
  FetchAndActivate();
  // The file is still there and readable, so the failure comes from the reachability check alone.
  Reachability::SetOverride(NetworkReachability::NotReachable);
  FetchAndActivate();
  EXPECT_EQ(RemoteConfig::Info().lastFetchStatus, LastFetchStatus::Failure);
  EXPECT_EQ(RemoteConfig::GetValue("reward_cash").LongValue(), 2000);
}

TEST_F(RemoteConfigTest, FetchesFromAnAddressWhenOneIsSet) {
  testing::LocalWebServer server;
  server.Server().Get("/config.json", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(R"({"reward_cash": 3000})", "application/json");
  });
  server.Server().Get("/broken", [](const httplib::Request&, httplib::Response& response) {
    response.status = 500;
  });
  server.Start();
  // Once an address is set it takes the place of the file as the source.
  RemoteConfig::SetSourceUrl(server.Url("/config.json"));
  FetchAndActivate();
  EXPECT_EQ(RemoteConfig::GetValue("reward_cash").LongValue(), 3000);
  // A 500 answer must fail the fetch even though the server was reached.
  RemoteConfig::SetSourceUrl(server.Url("/broken"));
  FetchAndActivate();
  EXPECT_EQ(RemoteConfig::Info().lastFetchStatus, LastFetchStatus::Failure);
}

TEST_F(RemoteConfigTest, ASilencedLogStillTellsTheFirstFailureOfTheSource) {
  // A release build silences the log; the player's own source still says once that it failed.
  Log::SetSilenced(true);
  // This is valid JSON but has an array at the top, where an object with named values is needed.
  ASSERT_TRUE(DataFiles::WriteAllText(RemoteConfig::kFileName, "[1, 2]"));
  ::testing::internal::CaptureStderr();
  FetchAndActivate();
  // The second fetch fails in the same way and must print nothing, so one line break is expected
  // in the captured text.
  FetchAndActivate();
  const std::string printed = ::testing::internal::GetCapturedStderr();
  Log::SetSilenced(false);
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
  EXPECT_NE(printed.find("Remote configuration fetch failed: remote_config.json is not a JSON "
                         "object"),
            std::string::npos)
      << printed;
}

TEST_F(RemoteConfigTest, AFetchStartedWhileAnotherDownloadsLetsBothComplete) {
  testing::LocalWebServer server;
  server.Server().Get("/config.json", [](const httplib::Request&, httplib::Response& response) {
    // The delay keeps the first download running while the second fetch starts. Each caller holds
    // its own task, and both must end.
    std::this_thread::sleep_for(100ms);
    response.set_content(R"({"reward_cash": 3000})", "application/json");
  });
  server.Start();
  RemoteConfig::SetSourceUrl(server.Url("/config.json"));
  auto first = RemoteConfig::Fetch(0);
  auto second = RemoteConfig::Fetch(0);
  Await(first);
  Await(second);
  EXPECT_EQ(RemoteConfig::Info().lastFetchStatus, LastFetchStatus::Success);
}

TEST_F(RemoteConfigTest, TheDependencyCheckAnswersOnTheMainThreadInALaterFrame) {
  RemoteConfig::SetDependencyStatus(DependencyStatus::UnavailableMissing);
  auto check = RemoteConfig::CheckDependencies();
  // The check must not finish inside the call, so a caller has time to attach a continuation
  // before the answer comes.
  EXPECT_FALSE(check->IsDone());
  Await(check);
  EXPECT_EQ(*check->Result(), DependencyStatus::UnavailableMissing);
}

}  // namespace
}  // namespace vex
