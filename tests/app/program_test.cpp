#include "app/program.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "engine/core/scene.hpp"
#include "engine/time/time.hpp"
#include "tests/support/temp_dir.hpp"

namespace vex {
namespace {

std::optional<ProgramOptions> Parse(std::vector<std::string> words, int& exitCode) {
  std::vector<char*> argv;
  for (auto& word : words) argv.push_back(word.data());
  return ParseCommandLine(static_cast<int>(argv.size()), argv.data(), exitCode);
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
  EXPECT_FALSE(Parse({"vexroad", "--help"}, exitCode));
  EXPECT_EQ(exitCode, 0);
}

TEST(Program, AHeadlessRunPlaysItsFramesAndPrintsASummary) {
  testing::TempDir data;
  ProgramOptions options;
  options.headless = true;
  options.frames = 600;
  options.dataDir = data.Path() / "nested" / "vexroad";
  ::testing::internal::CaptureStdout();
  const int exitCode = RunProgram(options);
  const std::string printed = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(Time::FrameCount(), 600);
  EXPECT_EQ(Scene::Active().GetBuildIndex(), 0);
  EXPECT_NE(printed.find("scene: Launch (0)"), std::string::npos) << printed;
  EXPECT_NE(printed.find("summary: 600 frames"), std::string::npos) << printed;
  EXPECT_TRUE(std::filesystem::is_directory(options.dataDir)) << "the data folder is created";
}

TEST(Program, AnUnknownFirstSceneFails) {
  testing::TempDir data;
  ProgramOptions options;
  options.headless = true;
  options.frames = 1;
  options.dataDir = data.Path();
  options.scene = "Nowhere";
  EXPECT_NE(RunProgram(options), 0);
}

}  // namespace
}  // namespace vex
