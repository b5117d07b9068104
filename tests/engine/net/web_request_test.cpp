/*
 * Sends real HTTP requests to a server inside the test process and checks how each ends: success,
 * protocol error, connection error or timeout. The fixture sets up the routes and starts the
 * server; a test then creates a request and steps the runtime through Await until the request is
 * done. Outcomes are delivered during those frames, apart from an abort, which ends the request at
 * once. Reachability is overridden so that the machine's own network state does not decide the
 * results.
 */
#include "engine/net/web_request.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/net/image_conversion.hpp"
#include "engine/net/reachability.hpp"
#include "engine/net/texture_request.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/tasks/main_thread_queue.hpp"
#include "tests/engine/net/local_web_server.hpp"

namespace vex {
namespace {

using namespace std::chrono_literals;

// Each test gets its own server and runtime. Handlers run on the server's threads, the test and
// its frames on the main one.
class WebRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reachability::SetOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
    auto& http = server.Server();
    http.Get("/hello", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("hello road", "text/plain");
    });
    http.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
      response.status = 404;
      response.set_content("no such page", "text/plain");
    });
    http.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
      // Answers after about 3 seconds, or sooner once the server is being stopped, so that the end
      // of a test does not wait for it.
      for (int i = 0; i < 300 && !server.Stopping(); ++i) std::this_thread::sleep_for(10ms);
      response.set_content("late", "text/plain");
    });
    http.Get("/loop", [](const httplib::Request&, httplib::Response& response) {
      response.set_redirect("/loop");
    });
    http.Get("/to-ftp", [](const httplib::Request&, httplib::Response& response) {
      response.set_redirect("ftp://127.0.0.1/file");
    });
    http.Get("/hop", [](const httplib::Request&, httplib::Response& response) {
      response.set_redirect("/hello");
    });
    http.Get("/big-chunked", [](const httplib::Request&, httplib::Response& response) {
      // No length up front: only the body writer can see that the limit is passed.
      response.set_chunked_content_provider("application/octet-stream",
                                            [](std::size_t offset, httplib::DataSink& sink) {
                                              constexpr std::size_t kTotal = 300 * 1024;
                                              constexpr std::size_t kChunk = 16 * 1024;
                                              // The provider is called again with the offset
                                              // reached so far. Whole chunks are sent, so 19 of
                                              // them go out, 304 KiB, before this ends the body.
                                              if (offset >= kTotal) {
                                                sink.done();
                                                return true;
                                              }
                                              const std::string chunk(kChunk, 'x');
                                              return sink.write(chunk.data(), chunk.size());
                                            });
    });
    http.Get("/big", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(std::string(300 * 1024, 'x'), "application/octet-stream");
    });
    http.Get("/picture.png", [this](const httplib::Request&, httplib::Response& response) {
      // Reads the member when the request arrives, so a test can fill it after SetUp as long as it
      // does so before asking.
      response.set_content(std::string(png.begin(), png.end()), "image/png");
    });
    // Comes last because all routes must be in place before the server listens.
    server.Start();
  }

  // Frames until the request ends; the transfer itself runs on real time.
  template <class Operation>
  void Await(const Operation& operation) {
    // Each round sleeps at least 1 ms, so a request has 5 seconds or more to finish before the
    // assertion fails. That assertion leaves this helper, not the test that called it.
    for (int frame = 0; frame < 5000 && !operation->IsDone(); ++frame) {
      runtime.Step();
      std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(operation->IsDone());
  }

  // Members are destroyed in reverse order: the runtime, then the server, whose destructor joins
  // its thread, then these bytes. They therefore outlive the handler that reads them.
  std::vector<std::uint8_t> png;
  testing::LocalWebServer server;
  Runtime runtime;
};

TEST_F(WebRequestTest, DownloadsTheBodyAndCompletesOnTheMainThread) {
  auto request = WebRequest::Get(server.Url("/hello"));
  bool completedOnMain = false;
  // Runs while Await steps the runtime, when the captured flag is still in scope.
  request->OnCompleted([&](WebRequest&) { completedOnMain = MainThreadQueue::IsMainThread(); });
  EXPECT_FALSE(request->IsDone());
  Await(request);
  EXPECT_EQ(request->Result(), WebResult::Success);
  EXPECT_EQ(request->ResponseCode(), 200);
  EXPECT_EQ(request->Text(), "hello road");
  EXPECT_TRUE(request->Error().empty());
  EXPECT_TRUE(completedOnMain);
}

TEST_F(WebRequestTest, FollowsARedirectAndReportsAnHttpErrorAsAProtocolErrorWithItsBody) {
  // Both requests are under way together, and the frames spent waiting for the first also serve
  // the second.
  auto hop = WebRequest::Get(server.Url("/hop"));
  auto missing = WebRequest::Get(server.Url("/missing"));
  Await(hop);
  Await(missing);
  EXPECT_EQ(hop->Result(), WebResult::Success);
  EXPECT_EQ(hop->Text(), "hello road");
  // The server did answer, so this is not a connection error, and the status and the body stay
  // readable.
  EXPECT_EQ(missing->Result(), WebResult::ProtocolError);
  EXPECT_EQ(missing->ResponseCode(), 404);
  EXPECT_EQ(missing->Text(), "no such page");
}

TEST_F(WebRequestTest, GivesUpOnASlowServerWithATimeout) {
  WebRequestLimits limits;
  limits.timeoutSeconds = 0.3f;
  const auto started = std::chrono::steady_clock::now();
  auto request = WebRequest::Get(server.Url("/slow"), limits);
  Await(request);
  EXPECT_EQ(request->Result(), WebResult::Timeout);
  // The slow route needs about 3 seconds, so ending within 2 shows that the limit cut it off and
  // not the answer.
  EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
}

TEST_F(WebRequestTest, StopsARedirectLoopAtTheLimit) {
  WebRequestLimits limits;
  limits.maxRedirects = 3;
  auto request = WebRequest::Get(server.Url("/loop"), limits);
  Await(request);
  EXPECT_EQ(request->Result(), WebResult::ConnectionError);
  // The number in the message comes from the limit set above, so the two must be changed together.
  EXPECT_NE(request->Error().find("more than 3 redirects"), std::string::npos) << request->Error();
}

TEST_F(WebRequestTest, CutsABodyOverTheSizeLimit) {
  WebRequestLimits limits;
  // Both bodies are about three times this. One announces its length and the other does not, so
  // the limit must hold with and without that hint.
  limits.maxBodyBytes = 100 * 1024;
  for (const std::string path : {"/big", "/big-chunked"}) {
    SCOPED_TRACE(path);
    auto request = WebRequest::Get(server.Url(path), limits);
    Await(request);
    EXPECT_EQ(request->Result(), WebResult::ConnectionError);
    // The part received before the cut is not handed out.
    EXPECT_TRUE(request->Bytes().empty());
    EXPECT_NE(request->Error().find("larger than"), std::string::npos) << request->Error();
  }
}

TEST_F(WebRequestTest, RefusesEverySchemeButHttpAndHttpsAlsoBehindARedirect) {
  for (const std::string url :
       {"file:///etc/passwd", "ftp://127.0.0.1/file", "javascript:alert(1)", "no address"}) {
    auto request = WebRequest::Get(url);
    EXPECT_FALSE(request->IsDone()) << "a refusal is delivered like any outcome, in a later frame";
    Await(request);
    EXPECT_EQ(request->Result(), WebResult::ConnectionError) << url;
    EXPECT_TRUE(request->Bytes().empty()) << url;
  }
  // The first address is acceptable, so the check has to be repeated for the address a redirect
  // names.
  auto redirected = WebRequest::Get(server.Url("/to-ftp"));
  Await(redirected);
  EXPECT_EQ(redirected->Result(), WebResult::ConnectionError);
  // The refusal itself, not a failed connection to a port where nothing listens.
  EXPECT_NE(redirected->Error().find("redirected to an address that is not fetched"),
            std::string::npos)
      << redirected->Error();
}

TEST_F(WebRequestTest, FailsEveryRequestWhileTheNetworkIsNotReachable) {
  // The server is up and would answer this route, so the failure comes from the override. It
  // replaces the one from SetUp, which the next test sets again.
  Reachability::SetOverride(NetworkReachability::NotReachable);
  auto request = WebRequest::Get(server.Url("/hello"));
  Await(request);
  EXPECT_EQ(request->Result(), WebResult::ConnectionError);
  EXPECT_FALSE(Reachability::IsReachable());
  Reachability::ClearOverride();
  EXPECT_EQ(Reachability::Override(), std::nullopt);
}

TEST_F(WebRequestTest, AnAbortedRequestEndsAtOnceAndIgnoresTheLateAnswer) {
  auto request = WebRequest::Get(server.Url("/slow"));
  int completions = 0;
  request->OnCompleted([&](WebRequest&) { ++completions; });
  request->Abort();
  // No frame has been stepped since the request was made, so Abort itself must finish it.
  EXPECT_TRUE(request->IsDone());
  EXPECT_EQ(request->Result(), WebResult::ConnectionError);
  runtime.RunFrames(10);
  // The callback runs exactly once, and the later frames must not add a second call.
  EXPECT_EQ(completions, 1);
}

TEST_F(WebRequestTest, DownloadsAPictureIntoATexture) {
  Texture2D source(3, 2);
  source.SetPixel(0, 0, {255, 0, 0, 255});
  source.SetPixel(2, 1, {0, 0, 255, 128});
  png = ImageConversion::EncodeToPNG(source);
  auto picture = TextureRequest::Get(server.Url("/picture.png"));
  // Plain text in place of a picture: the transfer succeeds and the decoding does not. The result
  // then stays Success with a null texture and an error text, so a caller has to test the texture,
  // not just the result.
  auto notPicture = TextureRequest::Get(server.Url("/hello"));
  Await(picture);
  Await(notPicture);
  ASSERT_NE(picture->Texture(), nullptr);
  EXPECT_EQ(picture->Texture()->Width(), 3);
  EXPECT_EQ(picture->Texture()->GetPixel(2, 1), (Color32{0, 0, 255, 128}));
  EXPECT_EQ(notPicture->Result(), WebResult::Success);
  EXPECT_EQ(notPicture->Texture(), nullptr);
  EXPECT_FALSE(notPicture->Error().empty());
}

}  // namespace
}  // namespace vex
