#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/web_request.hpp"

namespace vex {

// One request as the web worker sees it: a copy of what to fetch and, once finished, what came
// back. The worker writes the outcome fields, then posts the completion to the main thread,
// which is the only reader afterwards.
struct WebTransfer {
  std::string url;
  WebRequestLimits limits;
  std::weak_ptr<WebRequest> request;  // touched on the main thread only
  std::atomic<bool> aborted{false};

  WebResult result = WebResult::InProgress;
  long responseCode = 0;
  std::string error;
  std::vector<std::uint8_t> bytes;
  bool bodyTooLarge = false;
};

}  // namespace vex
