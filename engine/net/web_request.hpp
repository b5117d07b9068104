#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/time/async_operation.hpp"

namespace vex {

enum class WebResult { InProgress, Success, ConnectionError, ProtocolError, Timeout };

const char* WebResultName(WebResult result);

// What one request may cost. Anything past a limit ends the request with an error instead of
// letting a bad server hold the game.
struct WebRequestLimits {
  float timeoutSeconds = 20.f;                    // whole request, connection included
  int maxRedirects = 5;                           // redirects followed before giving up
  std::size_t maxBodyBytes = 8u * 1024u * 1024u;  // a longer response is cut and fails
};

struct WebTransfer;

// An HTTP GET run on the web worker thread (libcurl). Only `http` and `https` addresses are
// fetched, redirects included. The outcome is applied on the main thread at the start of a
// frame: the bytes on success, otherwise a connection error (also for a refused scheme, a body
// over the size limit, too many redirects or no network), a protocol error (HTTP status 400 or
// more; the body is kept) or a timeout. A routine can `co_await` the request.
class WebRequest final : public AsyncOperation {
 public:
  using Completion = std::function<void(WebRequest&)>;

  // Call from the main thread.
  static std::shared_ptr<WebRequest> Get(std::string url, WebRequestLimits limits = {});

  ~WebRequest() override;

  bool IsDone() const override { return result_ != WebResult::InProgress; }
  WebResult Result() const { return result_; }
  const std::string& Url() const { return url_; }
  // HTTP status of the last response; 0 when none arrived.
  long ResponseCode() const { return responseCode_; }
  // Empty on success.
  const std::string& Error() const { return error_; }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  std::string Text() const { return {bytes_.begin(), bytes_.end()}; }

  // Runs on the main thread when the request ends; at once if it already has.
  void OnCompleted(Completion completion);
  // Stops the transfer; the request ends at once with a connection error.
  void Abort();

  // Applies a finished transfer (main thread; used by the web worker's posted completion).
  void Complete(WebTransfer& transfer);

  explicit WebRequest(std::string url);  // use Get

 private:
  void Finish(WebResult result, std::string error);

  std::string url_;
  std::shared_ptr<WebTransfer> transfer_;
  WebResult result_ = WebResult::InProgress;
  long responseCode_ = 0;
  std::string error_;
  std::vector<std::uint8_t> bytes_;
  Completion completion_;
};

}  // namespace vex
