/*
 * Checks services that stand between the game and its host: device data, local time, link opening
 * and log delivery. Several of them keep static state that a test overrides and then hands back
 * with std::nullopt or Unsubscribe. Log lines reach subscribers directly on the main thread, while
 * lines from a worker wait in MainThreadQueue until it is drained.
 */
#include "engine/services/device.hpp"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/services/local_date_time.hpp"
#include "engine/services/log_stream.hpp"
#include "engine/services/url_opener.hpp"
#include "engine/tasks/main_thread_queue.hpp"

namespace vex {
namespace {

TEST(Device, RecordsVibrationAndScreenSleepAndAnswersHostQueries) {
  Device::Vibrate();
  Device::Vibrate();
  EXPECT_EQ(Device::VibrationCount(), 2);
  EXPECT_EQ(Device::SleepTimeout(), Device::kSystemSleepSetting);
  Device::SetSleepTimeout(Device::kNeverSleep);
  EXPECT_EQ(Device::SleepTimeout(), Device::kNeverSleep);
  const int host = Device::SystemMemorySize();
  EXPECT_GT(host, 64);
  Device::SetSystemMemorySize(4000);  // a phone's
  EXPECT_EQ(Device::SystemMemorySize(), 4000);
  // Clearing the override brings back the host's own figure, not the last one set.
  Device::SetSystemMemorySize(std::nullopt);
  EXPECT_EQ(Device::SystemMemorySize(), host);
  EXPECT_FALSE(Device::ApplicationVersion().empty());
  EXPECT_FALSE(Device::ApplicationIdentifier().empty());
  EXPECT_FALSE(Device::IsPhone());
  Device::SetPlatform(RuntimePlatform::Android);
  EXPECT_TRUE(Device::IsPhone());
}

TEST(Device, MapsLocaleNamesToLanguages) {
  struct Case {
    const char* locale;
    SystemLanguage language;
  };
  // The table covers both separators, '_' and '-', and an encoding suffix that must be ignored.
  // For Chinese the region decides: TW gives traditional, CN simplified. The bare "C" locale
  // counts as English, while an unlisted or empty name gives Unknown.
  for (const Case& c :
       {Case{"de_DE.UTF-8", SystemLanguage::German}, Case{"pt-BR", SystemLanguage::Portuguese},
        Case{"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        Case{"zh_CN", SystemLanguage::ChineseSimplified}, Case{"C.UTF-8", SystemLanguage::English},
        Case{"xx_YY", SystemLanguage::Unknown}, Case{"", SystemLanguage::Unknown}}) {
    EXPECT_EQ(LanguageOfLocale(c.locale), c.language) << c.locale;
  }
  Device::SetLanguage(SystemLanguage::Turkish);
  EXPECT_EQ(Device::Language(), SystemLanguage::Turkish);
}

TEST(LocalDateTime, TheInvariantTextReadsBackAndBadTextIsRefused) {
  // 2024 is a leap year, so February 29 is valid here, while the same day in 2023 is refused
  // below.
  const LocalDateTime moment(2024, 2, 29, 23, 5, 9);
  EXPECT_EQ(moment.ToInvariantString(), "02/29/2024 23:05:09");
  EXPECT_EQ(LocalDateTime::ParseInvariant(moment.ToInvariantString()), moment);
  // Parsing is strict: besides impossible dates it refuses hour 24, a trailing space, another
  // field order and signs inside a field, which a plain number conversion would accept.
  for (const char* bad : {"", "02/30/2024 10:00:00", "13/01/2024 10:00:00", "02/29/2023 10:00:00",
                          "2024-02-29 10:00:00", "02/29/2024 24:00:00", "02/29/2024 10:00:00 ", "1",
                          "02/29/2024 -1:00:00", "02/29/2024 10:-5:00", "02/29/2024 10:00:+1"}) {
    EXPECT_FALSE(LocalDateTime::ParseInvariant(bad).has_value()) << bad;
  }
}

TEST(LocalDateTime, DifferencesCountSecondsAndDaysAndTheClockCanBeSet) {
  const LocalDateTime start(2024, 3, 1, 12, 0, 0);
  // 30 hours after noon on March 1 is 18:00 on March 2, and 30 / 24 gives the 1.25 days below.
  const LocalDateTime later = start.AddSeconds(30 * 3600);
  EXPECT_EQ(later, LocalDateTime(2024, 3, 2, 18, 0, 0));
  EXPECT_DOUBLE_EQ(LocalDateTime::DaysBetween(start, later), 1.25);
  // The result is the second argument minus the first, so swapped moments give a negative number.
  EXPECT_LT(LocalDateTime::SecondsBetween(later, start), 0);
  EXPECT_FALSE(start.IsSameDate(later));
  EXPECT_TRUE(start.IsSameDate(LocalDateTime(2024, 3, 1, 23, 59, 59)));
  LocalDateTime::SetNowForTests(start);
  EXPECT_EQ(LocalDateTime::Now(), start);
  // The fixed clock is static and would outlive this test, so the real one is put back.
  LocalDateTime::SetNowForTests(std::nullopt);
  EXPECT_GT(LocalDateTime::Now().Year(), 2000);
}

TEST(UrlOpener, OpensOnlyHttpsAndStoreLinks) {
  Application::SetHeadless(true);
  EXPECT_TRUE(UrlOpener::Open("https://example.com/privacy"));
  EXPECT_TRUE(UrlOpener::Open("market://details?id=com.vexroad.game"));
  // The https scheme alone is not enough: an address with a space in it is refused too.
  for (const char* refused : {"http://example.com", "file:///etc/passwd", "javascript:alert(1)", "",
                              "https://example.com/a b", "intent://x"}) {
    EXPECT_FALSE(UrlOpener::Open(refused)) << refused;
  }
  // Refused addresses leave no trace in this list, and the accepted ones stay in call order.
  EXPECT_EQ(UrlOpener::Opened(),
            (std::vector<std::string>{"https://example.com/privacy",
                                      "market://details?id=com.vexroad.game"}));
}

// Both rounds must log from this single line, because the test compares their stacks. The text
// differs by round, so equal stacks can't come from equal text.
void WarnFromOnePlace(int round) {
  Log::Warning("fuel low {}", round > 0 ? "again" : "");
}

TEST(LogStream, DeliversTypesAndTheSameStackForTheSamePlaceAlsoWhileSilenced) {
  struct Entry {
    std::string text;
    std::string stack;
    LogType type;
  };
  std::vector<Entry> entries;
  const int id =
      LogStream::Subscribe([&](std::string_view text, std::string_view stack, LogType type) {
        entries.push_back({std::string(text), std::string(stack), type});
      });
  // Silencing must not cut off subscribers, so the four lines logged from here to the next switch
  // are all expected: one info, two warnings and one error.
  Log::SetSilenced(true);
  Log::Info("started");
  for (int round = 0; round < 2; ++round) WarnFromOnePlace(round);
  Log::Error("broken");
  Log::SetSilenced(false);
  LogStream::Unsubscribe(id);
  Log::Info("not delivered");
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].type, LogType::Log);
  EXPECT_TRUE(entries[0].stack.empty());
  EXPECT_EQ(entries[1].type, LogType::Warning);
  EXPECT_FALSE(entries[1].stack.empty());
  EXPECT_EQ(entries[1].stack, entries[2].stack);
  EXPECT_EQ(entries[3].type, LogType::Error);
  EXPECT_NE(entries[3].stack, entries[1].stack);
}

// The subscriber fills plain vectors without a lock, which works because it is called on the main
// thread even for a worker's line.
TEST(LogStream, LinesFromAWorkerArriveOnTheMainThreadAndNotAfterUnsubscribing) {
  std::vector<std::string> texts;
  std::vector<bool> onMain;
  const int id = LogStream::Subscribe([&](std::string_view text, std::string_view, LogType) {
    texts.emplace_back(text);
    onMain.push_back(MainThreadQueue::IsMainThread());
  });
  // Joining first makes sure the line has been logged, so the empty list shows that it waits for
  // Drain and is not merely late.
  std::thread([] { Log::Warning("picture refused"); }).join();
  EXPECT_TRUE(texts.empty());
  MainThreadQueue::Drain();
  ASSERT_EQ(texts, std::vector<std::string>{"picture refused"});
  EXPECT_TRUE(onMain[0]);

  // This line is queued while the subscription still exists but drained after it ended. It must be
  // dropped then, since a subscriber may have captured objects that are gone by that time.
  std::thread([] { Log::Warning("late line"); }).join();
  LogStream::Unsubscribe(id);
  MainThreadQueue::Drain();
  EXPECT_EQ(texts.size(), 1u);
}

}  // namespace
}  // namespace vex
