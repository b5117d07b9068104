#pragma once

#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/net/web_transfer.hpp"

namespace vex {

// The one thread that runs every web transfer, side by side, through a libcurl multi handle.
// Finished transfers are posted to the main-thread queue.
class WebWorker {
 public:
  static WebWorker& Instance();
  ~WebWorker();
  WebWorker(const WebWorker&) = delete;
  WebWorker& operator=(const WebWorker&) = delete;

  void Submit(std::shared_ptr<WebTransfer> transfer);

 private:
  struct Active;

  WebWorker();
  void Run(std::stop_token stop);
  void StartQueued(std::list<Active>& active);
  void DropAborted(std::list<Active>& active);
  void FinishDone(std::list<Active>& active);
  static void Post(const std::shared_ptr<WebTransfer>& transfer);

  void* multi_ = nullptr;  // CURLM*, kept out of the header
  std::mutex mutex_;
  std::deque<std::shared_ptr<WebTransfer>> queued_;
  std::jthread thread_;
};

}  // namespace vex
