#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace vex::testing {

// A real HTTP server on 127.0.0.1 for the length of a test. Add routes on Server() before Start.
class LocalWebServer {
 public:
  ~LocalWebServer() {
    stopping_ = true;
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }

  httplib::Server& Server() { return server_; }
  // True while the test runs; slow handlers poll it so that the server stops quickly.
  bool Stopping() const { return stopping_; }

  void Start() {
    // One request per connection: a kept-alive connection would hold the stop for seconds.
    server_.set_keep_alive_max_count(1);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  std::atomic<bool> stopping_{false};
  int port_ = 0;
};

}  // namespace vex::testing
