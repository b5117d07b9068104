/*
 * Runs the main-thread side of a GET. Get screens the scheme and the network, then either submits
 * a WebTransfer to the worker or posts a refusal. Both routes come back through Complete; Complete
 * and Abort both end in Finish, which sets the outcome and runs the completion.
 */
#include "engine/net/web_request.hpp"

#include <utility>

#include "engine/net/reachability.hpp"
#include "engine/net/url_scheme.hpp"
#include "engine/net/web_transfer.hpp"
#include "engine/net/web_worker.hpp"
#include "engine/tasks/main_thread_queue.hpp"

namespace vex {

const char* WebResultName(WebResult result) {
  switch (result) {
    case WebResult::InProgress:
      return "InProgress";
    case WebResult::Success:
      return "Success";
    case WebResult::ConnectionError:
      return "ConnectionError";
    case WebResult::ProtocolError:
      return "ProtocolError";
    case WebResult::Timeout:
      return "Timeout";
  }
  return "Unknown";
}

WebRequest::WebRequest(std::string url) : url_(std::move(url)) {}

WebRequest::~WebRequest() {
  // The worker holds its own reference to the transfer, so this flag is how it learns that nobody
  // waits for the answer any more.
  if (transfer_) transfer_->aborted.store(true);
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, WebRequestLimits limits) {
  MainThreadQueue::Attach();
  auto request = std::make_shared<WebRequest>(url);
  auto transfer = std::make_shared<WebTransfer>();
  transfer->url = std::move(url);
  transfer->limits = limits;
  // A weak pointer, so pending work does not keep a dropped request alive; the posted completion
  // then finds nothing to lock.
  transfer->request = request;

  std::string refusal;
  const std::string scheme = UrlScheme(transfer->url);
  if (scheme != "http" && scheme != "https") {
    refusal = scheme.empty() ? "not a web address" : "the scheme '" + scheme + "' is not fetched";
  } else if (!Reachability::IsReachable()) {
    refusal = "the network is not reachable";
  }
  if (!refusal.empty()) {
    // Refusals arrive like any other outcome, on a later frame, so callers have one code path.
    transfer->result = WebResult::ConnectionError;
    transfer->error = std::move(refusal);
    MainThreadQueue::Post([transfer] {
      if (auto alive = transfer->request.lock()) alive->Complete(*transfer);
    });
    return request;
  }
  // Set only for submitted transfers; a refused request has nothing to abort on the worker.
  request->transfer_ = transfer;
  WebWorker::Instance().Submit(std::move(transfer));
  return request;
}

void WebRequest::OnCompleted(Completion completion) {
  if (IsDone()) {
    completion(*this);
  } else {
    // One completion is kept: a second call before the end replaces the first.
    completion_ = std::move(completion);
  }
}

void WebRequest::Abort() {
  if (IsDone()) return;
  if (transfer_) transfer_->aborted.store(true);
  Finish(WebResult::ConnectionError, "the request was aborted");
}

void WebRequest::Complete(WebTransfer& transfer) {
  // An abort may have ended the request while its completion was already queued; the first outcome
  // stands.
  if (IsDone()) return;
  responseCode_ = transfer.responseCode;
  bytes_ = std::move(transfer.bytes);
  Finish(transfer.result, std::move(transfer.error));
}

void WebRequest::Finish(WebResult result, std::string error) {
  result_ = result;
  error_ = std::move(error);
  transfer_.reset();
  if (completion_) {
    // The member is emptied before the call, so the callback runs once and its captures are
    // released afterwards. The result is already set, so an OnCompleted call made from inside it
    // runs at once.
    Completion completion = std::move(completion_);
    completion_ = nullptr;
    completion(*this);
  }
}

}  // namespace vex
