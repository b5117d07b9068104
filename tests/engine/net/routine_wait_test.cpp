/*
 * Runs a routine that waits first for a download from a local server and then for a task on a
 * worker thread, while the test keeps stepping frames. The routine moves on as those frames are
 * stepped, and its results are read from the component's fields.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/routine.hpp"
#include "engine/net/reachability.hpp"
#include "engine/net/web_request.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/tasks/task_pool.hpp"
#include "tests/engine/net/local_web_server.hpp"

namespace vex {
namespace {

using namespace std::chrono_literals;

class Downloader : public Behaviour {
 public:
  // Downloads a text, then counts its letters on a worker, without holding up a frame.
  Routine Fetch(std::string url) {
    // The address is a by-value parameter, so it lives in the coroutine's own frame.
    auto request = WebRequest::Get(std::move(url));
    co_await request;
    text = request->Text();
    // The worker gets its own copy of the text and so shares no member with the main thread.
    auto count = TaskPool::Shared().Run([copy = text](std::stop_token) { return copy.size(); });
    co_await count;
    // Written last, so a non-zero count tells the test's loop that the text is there too.
    letters = *count->Result();
  }

  std::string text;
  std::size_t letters = 0;
};

TEST(RoutineWait, ARoutineWaitsForAWebRequestAndABackgroundTask) {
  Reachability::SetOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
  testing::LocalWebServer server;
  server.Server().Get("/motd", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("drive safe", "text/plain");
  });
  server.Start();
  Runtime runtime;
  auto* downloader = GameObject::Create("downloader")->AddComponent<Downloader>();
  downloader->StartRoutine(downloader->Fetch(server.Url("/motd")));
  int frames = 0;
  // The frame limit turns a routine that never finishes into a failed test instead of a hang.
  while (downloader->letters == 0 && frames < 5000) {
    runtime.Step();
    std::this_thread::sleep_for(1ms);
    ++frames;
  }
  EXPECT_EQ(downloader->text, "drive safe");
  EXPECT_EQ(downloader->letters, 10u);
  EXPECT_GT(frames, 1) << "the frames went on while the routine waited";
}

}  // namespace
}  // namespace vex
