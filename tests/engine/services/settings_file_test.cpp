/*
 * Feeds JSON settings through the file loader and the parser below it. A member that is out of
 * range or of the wrong type costs one log line and gets its default, and the load itself still
 * succeeds.
 */
#include "engine/services/settings_file.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/application.hpp"
#include "engine/services/ad_server_settings.hpp"
#include "engine/storage/data_files.hpp"
#include "tests/engine/storage/log_capture.hpp"
#include "tests/support/temp_dir.hpp"

namespace vex {
namespace {

// Uses EXPECT because ASSERT can't be used in a function that returns a value.
AdServerSettings LoadAdServer(const std::string& json) {
  EXPECT_TRUE(DataFiles::WriteAllText(AdServerSettings::kFileName, json));
  return AdServerSettings::Load();
}

TEST(SettingsFileTest, NumbersOutOfRangeGetTheDefaultWithOneLogLine) {
  testing::TempDir data;
  Application::SetPersistentDataPath(data.Path());
  const AdServerSettings defaults;
  // Each document breaks one rule: too large, negative, fractional or past the member's limit.
  // 4294967296 is 2^32, one more than an unsigned 32-bit seed can hold.
  const std::string refused[] = {
      R"({"revenueMicros": 1e300})", R"({"revenueMicros": -5})",
      R"({"revenueMicros": 1.5})",   R"({"initLatencySeconds": 3000000})",
      R"({"adSeconds": -1})",        R"({"fillRate": 1.5})",
      R"({"seed": 4294967296})",     R"({"seed": -1})",
  };
  for (const std::string& json : refused) {
    SCOPED_TRACE(json);
    testing::LogCapture log;
    const AdServerSettings settings = LoadAdServer(json);
    EXPECT_EQ(settings.revenueMicros, defaults.revenueMicros);
    EXPECT_EQ(settings.initLatencySeconds, defaults.initLatencySeconds);
    EXPECT_EQ(settings.adSeconds, defaults.adSeconds);
    EXPECT_EQ(settings.fillRate, defaults.fillRate);
    EXPECT_EQ(settings.seed, defaults.seed);
    EXPECT_EQ(log.CountContaining("using the default"), 1);
  }

  // The limits themselves are accepted. 9007199254740992 is 2^53, up to which a double holds each
  // whole number exactly, and 86400 seconds are one day.
  const AdServerSettings edges = LoadAdServer(
      R"({"revenueMicros": 9007199254740992, "initLatencySeconds": 86400, "fillRate": 0,
          "seed": 4294967295})");
  EXPECT_EQ(edges.revenueMicros, 9007199254740992);
  EXPECT_EQ(edges.initLatencySeconds, 86400.f);
  EXPECT_EQ(edges.fillRate, 0.0);
  EXPECT_EQ(edges.seed, 4294967295u);
}

TEST(SettingsFileTest, AMemberOfTheWrongTypeGetsTheDefault) {
  testing::LogCapture log;
  const SettingsFile file = SettingsFile::FromText("test.json", R"({"wait": "soon"})");
  // The first number is the fallback; the other two are the bounds, which text never reaches.
  EXPECT_EQ(file.Number("wait", 2.f, 0.f, 10.f), 2.f);
  EXPECT_EQ(log.CountContaining("'wait' is not a number"), 1);
}

}  // namespace
}  // namespace vex
