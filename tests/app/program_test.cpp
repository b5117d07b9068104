/*
 * Checks the command line parser on its own, then plays whole runs of the program inside the test
 * process. A run gets its options and a temporary data folder, and is judged by its exit code, its
 * captured print-out and the state it leaves behind, such as the clock, the active scene and the
 * cars. That state is shared by the whole process, so a test reads it straight after its run,
 * before another one replaces it.
 */
#include "app/program.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "app/command_line.hpp"
#include "app/scenes/physics_car_scene.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/time/time.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle_setup/scene/scene_manager.hpp"
#include "tests/engine/storage/log_capture.hpp"
#include "tests/support/child_process.hpp"
#include "tests/support/temp_dir.hpp"

namespace vex {
namespace {

// Takes the words by value because the parser wants writable char pointers: argv points into this
// copy, which lives until the parse returns. The first word stands for the program's name.
std::optional<ProgramOptions> Parse(std::vector<std::string> words, int& exitCode) {
  std::vector<char*> argv;
  for (auto& word : words) argv.push_back(word.data());
  return ParseCommandLine(static_cast<int>(argv.size()), argv.data(), exitCode);
}

// Plays `frames` frames headless on the data folder `data`, with the program's print-out kept
// out of the test's; answers the exit code.
int RunHeadless(const std::filesystem::path& data, int frames) {
  ProgramOptions options;
  options.headless = true;
  options.frames = frames;
  options.dataDir = data;
  ::testing::internal::CaptureStdout();
  // The result is held in a local so that the capture can be closed before returning; googletest
  // allows one capture of stdout at a time, and a caller may start its own next.
  const int exitCode = RunProgram(options);
  ::testing::internal::GetCapturedStdout();
  return exitCode;
}

TEST(Program, ParsesTheCommandLine) {
  int exitCode = -1;
  auto options = Parse({"vexroad", "--headless", "--frames", "600", "--seed", "7", "--data-dir",
                        "/tmp/x", "--scene", "E1", "--offline"},
                       exitCode);
  ASSERT_TRUE(options);
  EXPECT_TRUE(options->headless);
  EXPECT_EQ(options->frames, 600);
  EXPECT_EQ(options->seed, 7u);
  EXPECT_EQ(options->dataDir, "/tmp/x");
  EXPECT_EQ(options->scene, "E1");
  EXPECT_TRUE(options->offline);

  EXPECT_FALSE(Parse({"vexroad", "--frames", "-3"}, exitCode));
  EXPECT_NE(exitCode, 0) << "a bad argument stops the program with an error";
  // Help yields no options, just as a bad argument does; the exit code alone tells the two apart.
  EXPECT_FALSE(Parse({"vexroad", "--help"}, exitCode));
  EXPECT_EQ(exitCode, 0);
}

TEST(Program, EachBadFlagStopsWithOneLineNamingTheFlagAndWhatItTakes) {
  // Each message is matched as a part of the printed line, so a case may give just its beginning.
  // The numbers sit at the edges of their types: 1e39 is too large for a float, 1e308 fits a
  // double but not a float, twenty nines overflow 64 bits, and 86400.5 lies just above the longest
  // time accepted below.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--seconds", "nan"}, "--seconds: takes a number of seconds above 0"},
      {{"--seconds", "inf"}, "--seconds: takes a number of seconds above 0"},
      {{"--seconds", "1e39"}, "--seconds: takes a number of seconds above 0"},
      {{"--seconds", "1e308"}, "--seconds: takes a number of seconds above 0"},
      {{"--seconds", "86400.5"}, "--seconds: takes a number of seconds above 0"},
      {{"--seconds", "0"}, "--seconds: takes a number of seconds above 0"},
      {{"--seconds", "soon"}, "--seconds: takes a number of seconds above 0"},
      {{"--frames", "0"}, "--frames: takes a whole number of frames from 1 to 5184000"},
      {{"--frames", "-3"}, "--frames: takes a whole number of frames from 1 to 5184000"},
      {{"--frames", "1.5"}, "--frames: takes a whole number of frames from 1 to 5184000"},
      {{"--frames", "99999999999999999999"}, "--frames: takes a whole number of frames"},
      {{"--seed", "-1"}, "--seed: takes a whole number from 0 to 4294967295"},
      {{"--data-dir", ""}, "--data-dir: takes a folder, not an empty text"},
      {{"--scene", ""}, "--scene: takes a scene name or build index"},
      {{"--remote-config", "ftp://example.com/values.json"},
       "--remote-config: takes an http:// or https:// address"},
  };
  for (const auto& [flags, message] : cases) {
    // Reads two words, so each case needs both a flag and a value, even an empty one.
    SCOPED_TRACE(flags[0] + " " + flags[1]);
    std::vector<std::string> words = {"vexroad"};
    words.insert(words.end(), flags.begin(), flags.end());
    // Starts at 0, the code for success, so the check below passes only if the parser itself sets
    // an error.
    int exitCode = 0;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(Parse(words, exitCode));
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(exitCode, 0);
    EXPECT_NE(printed.find(message), std::string::npos) << printed;
    // Exactly one line break: the error comes without a usage text after it.
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
    EXPECT_LT(printed.size(), 160u) << printed;
  }

  // The highest values are accepted themselves: 86400 s is one day, 5184000 frames are that day at
  // 60 a second, and 4294967295 is the largest 32-bit unsigned number.
  int exitCode = -1;
  const auto longest = Parse({"vexroad", "--seconds", "86400", "--frames", "5184000", "--seed",
                              "4294967295", "--remote-config", "https://example.com/v.json"},
                             exitCode);
  ASSERT_TRUE(longest);
  EXPECT_EQ(longest->seconds, 86400.f);
  EXPECT_EQ(longest->frames, 5184000);
  EXPECT_EQ(longest->seed, 4294967295u);

  // The lowest values each range takes are taken too.
  const auto lowest =
      Parse({"vexroad", "--seconds", "1e-6", "--frames", "1", "--seed", "0", "--window", "64x64"},
            exitCode);
  ASSERT_TRUE(lowest);
  // An exact comparison: the text must become the very float that the literal gives, with no
  // rounding on the way.
  EXPECT_EQ(lowest->seconds, 1e-6f);
  EXPECT_EQ(lowest->frames, 1);
  EXPECT_EQ(lowest->seed, 0u);
  EXPECT_EQ(lowest->windowSize, (std::pair{64, 64}));
}

TEST(Program, ATimeBudgetEndsTheRunOnTime) {
  testing::TempDir data;
  ProgramOptions options;
  options.headless = true;
  options.seconds = 0.5f;
  options.dataDir = data.Path();
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(RunProgram(options), 0);
  ::testing::internal::GetCapturedStdout();
  // Read after the run has returned, so the clock must keep its last value. One frame of 1/60 s is
  // allowed either way, about 0.483 to 0.517 s. Unscaled time is used so that a changed time scale
  // cannot shift the result.
  EXPECT_NEAR(Time::UnscaledTimeAsDouble(), 0.5, 1.0 / 60.0);
}

TEST(Program, AHeadlessRunPlaysItsFramesAndPrintsASummary) {
  testing::TempDir data;
  ProgramOptions options;
  options.headless = true;
  options.frames = 600;
  // Two levels that do not exist yet, so the run has to create the parent folder as well.
  options.dataDir = data.Path() / "nested" / "vexroad";
  ::testing::internal::CaptureStdout();
  const int exitCode = RunProgram(options);
  const std::string printed = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(Time::FrameCount(), 600);
  // The launch screen hands over to the menu once the services are ready and the splash ad is up.
  EXPECT_EQ(Scene::Active().GetBuildIndex(), 1);
  EXPECT_NE(printed.find("scene: Launch (0)"), std::string::npos) << printed;
  EXPECT_NE(printed.find("scene: Menu (1)"), std::string::npos) << printed;
  EXPECT_NE(printed.find("summary: 600 frames"), std::string::npos) << printed;
  EXPECT_TRUE(std::filesystem::is_directory(options.dataDir)) << "the data folder is created";
}

// A driving scene played headless is driven as a player weaves through the traffic: it passes
// cars close by, which count as overtakes and chain into combos.
TEST(Program, AScriptedRunOvertakesTheTrafficAndChainsCombos) {
  testing::TempDir data;
  ProgramOptions options;
  options.headless = true;
  // A build index given as text. No frame count or time is set, so the run's length is the
  // program's default.
  options.scene = "2";
  options.dataDir = data.Path();
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(RunProgram(options), 0);
  const std::string printed = ::testing::internal::GetCapturedStdout();
  std::smatch figures;
  // Stops the test when nothing matches, as the groups are read next. "overtakes 12 best combo 3"
  // gives 12 and 3.
  ASSERT_TRUE(
      std::regex_search(printed, figures, std::regex(R"(overtakes (\d+) best combo (\d+))")))
      << printed;
  EXPECT_GT(std::stoi(figures[1]), 0) << printed;
  // A lone overtake would give 1, so at least two must have been chained.
  EXPECT_GT(std::stoi(figures[2]), 1) << "overtakes in a row make a combo";
}

TEST(Program, AtExitTheStoreIsWholeInItsOneFile) {
  testing::TempDir data;
  EXPECT_EQ(RunHeadless(data.Path(), 120), 0);
  ASSERT_TRUE(std::filesystem::exists(data.Path() / "prefs.sqlite3"));
  const std::filesystem::path log = data.Path() / "prefs.sqlite3-wal";
  // SQLite's write-ahead log holds commits not yet moved into the main file. Both a missing and an
  // empty log mean that nothing is left over. Existence is tested first because file_size throws
  // for a missing file.
  EXPECT_TRUE(!std::filesystem::exists(log) || std::filesystem::file_size(log) == 0)
      << "the store's log was left for the next start to apply";
}

TEST(Program, AFileSizeLimitFailsTheWritesInsteadOfEndingTheGame) {
  testing::TempDir data;
  // Played in a child process, since a file size limit holds for a whole process and would
  // otherwise bind the tests that follow.
  const int exitCode = testing::ExitCodeInChild([&] {
    // Writing past the limit raises SIGXFSZ, which by default ends the process. It is not ignored
    // here, so the program has to cope with it by itself.
    testing::LimitFileSize(4096, /*ignoreSignal=*/false);
    return RunHeadless(data.Path(), 120);
  });
  EXPECT_EQ(exitCode, 0) << "-1: a signal ended the game";
}

// The two test roads given as the first scene with the autopilot: each car drives off down its
// road.
TEST(Program, TheAutopilotDrivesTheTestRoadsCars) {
  // The car is looked up by a function after each run, because a run loads its scene anew and a
  // pointer kept from the previous one would be stale.
  const struct {
    const char* scene;
    std::function<const Transform*()> car;
  } cases[] = {
      {"VehicleTest",
       [] {
         const TORV_CarController* car = TORV_SceneManager::Instance().currentVehicle.Get();
         return car ? &car->GetTransform() : nullptr;
       }},
      {"PhysicsCarTest",
       [] {
         const PhysicsCarCourse* course = FindObjectOfType<PhysicsCarCourse>();
         return course && course->car ? &course->car->GetTransform() : nullptr;
       }},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.scene);
    testing::TempDir data;
    ProgramOptions options;
    options.headless = true;
    options.autopilot = true;
    options.scene = test.scene;
    options.dataDir = data.Path();
    // Reset for each scene but kept across its two runs, so that the second is compared with the
    // first.
    float travelled = 0.f;
    // Two runs of the scene from its start, a short and a longer one.
    for (const auto& [frames, atLeast] : {std::pair{240, 5.f}, std::pair{600, 40.f}}) {
      options.frames = frames;
      ::testing::internal::CaptureStdout();
      EXPECT_EQ(RunProgram(options), 0);
      ::testing::internal::GetCapturedStdout();
      const Transform* car = test.car();
      ASSERT_NE(car, nullptr);
      const float now = car->GetPosition().z;
      // Each run begins at the scene's start, so more frames must reach further along z. If 240
      // frames end at z 50, 600 frames must pass 50, not just 40; if they end at 20, the bound is
      // 40.
      EXPECT_GT(now, std::max(travelled, atLeast)) << "after " << frames << " frames";
      travelled = now;
    }
  }
}

TEST(Program, AnUnknownFirstSceneFails) {
  testing::TempDir data;
  ProgramOptions options;
  options.headless = true;
  options.frames = 1;
  options.dataDir = data.Path();
  // A name that matches no scene, and numbers on either side of the valid indices.
  for (const std::string scene : {"Nowhere", "-1", "999"}) {
    SCOPED_TRACE(scene);
    options.scene = scene;
    // Made anew for each scene and before the run, so that the count of one covers this run's
    // messages alone.
    testing::LogCapture log;
    EXPECT_NE(RunProgram(options), 0);
    EXPECT_EQ(log.CountContaining("--scene takes a scene name or build index; there is no scene"),
              1);
    EXPECT_EQ(log.CountContaining("build index -1"), 0);
  }
}

}  // namespace
}  // namespace vex
