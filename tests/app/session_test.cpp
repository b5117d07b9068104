/*
 * Checks the program's command line and its scripted sessions, which play a list of scenes, each
 * with a number of frames to stay. The fixture registers two tiny scenes by name and a driver for
 * "Road". The driver writes the accelerate key into the input feed, a behaviour in the scene reads
 * it back, and the session records visits, runs and a summary that the tests compare. Scenes,
 * drivers and the key count are static state, so they have to be in place before a session runs.
 * The last test plays the real launch against a local web server that answers late.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/game_content.hpp"
#include "app/session/autopilot.hpp"
#include "app/session/scripted_session.hpp"
#include "engine/core/application.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/net/reachability.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/services/remote_config.hpp"
#include "tests/engine/net/local_web_server.hpp"
#include "tests/support/temp_dir.hpp"

namespace vex {
namespace {

// The words are taken by value because the parser wants writable `char*` arguments. The pointers
// in `argv` reach into this copy, which ends with the call, so the options handed back must hold
// strings of their own.
std::optional<ProgramOptions> Parse(std::vector<std::string> words, int& exitCode) {
  std::vector<char*> argv;
  for (auto& word : words) argv.push_back(word.data());
  return ParseCommandLine(static_cast<int>(argv.size()), argv.data(), exitCode);
}

TEST(ProgramWindowFlags, SizeFullscreenAutopilotAndScreenshots) {
  int exitCode = -1;
  const auto options = Parse({"vexroad", "--window", "1600x740", "--fullscreen", "--autopilot",
                              "--screenshot", "shots", "--screenshot-at", "120,Menu,E0@600"},
                             exitCode);
  ASSERT_TRUE(options);
  EXPECT_EQ(options->windowSize, (std::pair{1600, 740}));
  EXPECT_TRUE(options->fullscreen);
  EXPECT_TRUE(options->autopilot);
  EXPECT_EQ(options->screenshotDir, "shots");
  // The list is split at its commas and the entries stay text: "E0@600" comes through whole, with
  // its "@600" still on it.
  EXPECT_EQ(options->screenshotAt, (std::vector<std::string>{"120", "Menu", "E0@600"}));

  // Each word breaks the size in its own way: no separator, no height, no width, a zero, a
  // negative number, no digits, and a width that is too large.
  for (const char* bad : {"1600", "1600x", "x740", "0x740", "1600x-1", "wide", "99999x740"}) {
    SCOPED_TRACE(bad);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(Parse({"vexroad", "--window", bad}, exitCode));
    ::testing::internal::GetCapturedStderr();
    EXPECT_NE(exitCode, 0);
  }
}

// Counts the frames in which the player's accelerate key is held, as a run's controls read it.
class PedalWatcher final : public Behaviour {
 public:
  // Static, so the test can read the count without a pointer to the component, and after the
  // session has moved on from "Road".
  static inline int held = 0;
  void Update() override { held += Input::GetKey(KeyCode::UpArrow) ? 1 : 0; }
};

// Holds the accelerate key for 30 frames, then says its run is over.
class KeyDriver final : public AutopilotDriver {
 public:
  void Drive() override {
    ++frames_;
    // The count goes up first, so calls 1 to 30 hold the key and call 31 lets it go.
    InputFeed::SetKey(KeyCode::UpArrow, frames_ <= 30);
  }
  // First true at 41, which leaves the key up for 11 frames before the run ends. The 30 held
  // frames therefore come from the key's release and not from the end of the visit.
  bool Finished() const override { return frames_ > 40; }
  // Fixed values, so that the summary's line about the run can be compared word for word.
  std::optional<RunReport> Report() const override {
    return RunReport{.mode = "Endless", .level = "1", .distanceMetres = 812, .result = "win"};
  }

 private:
  int frames_ = 0;
};

class ScriptedSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneManager::Register(0, "Start", [](Scene&) { GameObject::Create("title"); });
    SceneManager::Register(
        1, "Road", [](Scene&) { GameObject::Create("player")->AddComponent<PedalWatcher>(); });
    // The driver is tied to its scene by name, so this must be the name "Road" was registered
    // under above.
    Autopilots::Register("Road", [] { return std::make_unique<KeyDriver>(); });
    SceneManager::LoadSceneNow(0);
  }
  Runtime runtime;
};

TEST_F(ScriptedSessionTest, VisitsItsScenesDrivesTheRunThroughTheInputAndReportsIt) {
  // The middle step's 1000 frames are an upper limit that the driver cuts short. The outer two
  // have nothing to end them early and use up their 20 and 10.
  ScriptedSession session({{"Start", 20}, {"Road", 1000}, {"Start", 10}});
  ASSERT_TRUE(session.Run(runtime));
  ASSERT_EQ(session.Visits().size(), 3u);
  EXPECT_EQ(session.Visits()[0].frames, 20);
  EXPECT_EQ(session.Visits()[1].scene, "Road");
  EXPECT_EQ(session.Visits()[1].frames, 41) << "the run ended when its driver finished";
  EXPECT_EQ(session.Visits()[2].frames, 10);
  EXPECT_EQ(PedalWatcher::held, 30) << "the driver's key reached the game in its own frames";
  ASSERT_EQ(session.Runs().size(), 1u);
  const std::string summary = session.Summary();
  EXPECT_NE(summary.find("session: scene Road: 41 frames"), std::string::npos) << summary;
  EXPECT_NE(summary.find("session: run Endless 1: 812 m"), std::string::npos) << summary;
  EXPECT_NE(summary.find("win"), std::string::npos) << summary;
  EXPECT_NE(summary.find("peak memory"), std::string::npos) << summary;
}

// Ends the session's run in its third frame, as a run's results opening does.
class RunThatEnds final : public Behaviour {
 public:
  // Set by the test after the component is added. It is used unchecked in the third frame, so it
  // must be set before the session runs.
  ScriptedSession* session = nullptr;
  int frames = 0;
  void Update() override {
    // Testing for exactly 3 reports the end once, although the updates go on while the results are
    // up.
    if (++frames == 3) session->RunEnded("run: mode CarrierMode level 1 result won");
  }
};

// A run that ends leaves its results up for a while, then the session goes on.
TEST_F(ScriptedSessionTest, AnEndedRunShowsItsResultsAndTheSessionGoesOn) {
  ScriptedSession session({{"Start", 1000}, {"Road", 5}});
  GameObject::Create("run")->AddComponent<RunThatEnds>()->session = &session;
  ASSERT_TRUE(session.Run(runtime));
  ASSERT_EQ(session.Visits().size(), 2u);
  // Three frames until the run ends and then the time for its results: the step ends by this sum
  // and not by its 1000 frames.
  EXPECT_EQ(session.Visits()[0].frames, 3 + ScriptedSession::kResultsFrames);
  EXPECT_NE(session.Summary().find("session: run: mode CarrierMode level 1 result won"),
            std::string::npos);
}

TEST_F(ScriptedSessionTest, AStepNamingNoSceneStopsTheSession) {
  ScriptedSession session({{"Start", 5}, {"Nowhere", 5}, {"Road", 5}});
  EXPECT_FALSE(session.Run(runtime));
  // The step that failed is not listed as a visit, and "Road" after it is not tried.
  EXPECT_EQ(session.Visits().size(), 1u);
}

// The remote values answer late (as a slow network does): the session's launch waits for the
// launch to hand over to the menu by itself.
TEST(ScriptedLaunch, ALateRemoteAnswerIsWaitedForAndTheMenuComes) {
  // Declared first and so destroyed last: the folder outlives the server and the runtime.
  testing::TempDir data;
  Application::SetPersistentDataPath(data.Path());
  Application::SetHeadless(true);
  Reachability::SetOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
  testing::LocalWebServer server;
  server.Server().Get("/values.json", [&](const httplib::Request&, httplib::Response& response) {
    // Waits up to 1.5 seconds in slices of 10 ms, looking at `Stopping` between them, so a server
    // that is shutting down is not held up by a sleeping request.
    for (int waited = 0; waited < 1500 && !server.Stopping(); waited += 10) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    response.set_content("{}", "application/json");
  });
  server.Start();
  // The address has to be set before scene 0 is loaded, because the launch that starts there is to
  // ask this server.
  RemoteConfig::SetSourceUrl(server.Url("/values.json"));
  RegisterGameContent();
  SceneManager::LoadSceneNow(0);
  const std::vector<SessionStep> steps = ScriptedSession::DefaultSteps("unused");
  // The launch step keeps its own number of frames, and the scene after it is cut to 5 to keep the
  // test short.
  ScriptedSession session({steps[0], {steps[1].scene, 5}});
  // Game time moves 1/60 s a frame, while the server's delay passes in real time. The number of
  // frames the launch waits therefore does not follow from the 1.5 seconds.
  Runtime runtime(Runtime::Settings{.simulatedClock = true, .frameTime = 1.f / 60.f});
  ASSERT_TRUE(session.Run(runtime));
  EXPECT_EQ(Scene::Active().GetName(), steps[1].scene) << session.Summary();
  ASSERT_EQ(session.Visits().size(), 2u);
  EXPECT_EQ(session.Visits()[1].frames, 5) << "the menu came by itself, not by a forced load";
}

}  // namespace
}  // namespace vex
