/*
 * Drives every transfer from a single thread around one curl multi handle. Submit puts a transfer
 * in the locked queue and wakes the loop; Run then starts queued transfers, drops aborted ones,
 * lets curl work, and classifies and posts what has finished. The mutex guards the queue alone:
 * the active list is local to Run and needs no lock. Cancellation arrives through the transfer's
 * atomic flag.
 */
#include "engine/net/web_worker.hpp"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>

#include "engine/net/url_scheme.hpp"
#include "engine/tasks/main_thread_queue.hpp"

namespace vex {
namespace {

// Upper bound on one sleep of the loop. Setting the aborted flag does not wake it, so an abort may
// go unnoticed for about this long.
constexpr int kPollMilliseconds = 100;
constexpr const char* kAllowedSchemes = "http,https";
// An https request is never redirected to plain http: what was asked for privately stays so.
constexpr const char* kSecureSchemes = "https";

CURLM* Multi(void* handle) {
  return static_cast<CURLM*>(handle);
}

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<WebTransfer*>(user);
  const size_t length = size * count;
  // The limit itself is allowed: with a limit of 1000 and 900 bytes held, a chunk of 100 is stored
  // and one of 101 stops the transfer. The flag is needed because curl's write error alone would
  // not tell Classify the cause.
  if (transfer->bytes.size() + length > transfer->limits.maxBodyBytes) {
    transfer->bodyTooLarge = true;
    return 0;  // makes curl stop with a write error
  }
  transfer->bytes.insert(transfer->bytes.end(), data, data + length);
  return length;
}

// Turns curl's answer into the request's outcome.
void Classify(WebTransfer& transfer, CURLcode code, CURL* easy, const char* detail) {
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &transfer.responseCode);
  const std::string reason = detail[0] != '\0' ? detail : curl_easy_strerror(code);
  if (code == CURLE_OK) {
    // To curl a 404 is a completed transfer, so the status decides here: it becomes ProtocolError
    // with "HTTP 404" and the body stays, while 399 still counts as success.
    if (transfer.responseCode >= 400) {
      transfer.result = WebResult::ProtocolError;
      transfer.error = fmt::format("HTTP {}", transfer.responseCode);
    } else {
      transfer.result = WebResult::Success;
    }
    return;
  }
  transfer.bytes.clear();
  if (code == CURLE_OPERATION_TIMEDOUT) {
    transfer.result = WebResult::Timeout;
    transfer.error = fmt::format("no answer within {} s", transfer.limits.timeoutSeconds);
    return;
  }
  transfer.result = WebResult::ConnectionError;
  if (transfer.bodyTooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    transfer.error =
        fmt::format("the response is larger than {} bytes", transfer.limits.maxBodyBytes);
  } else if (code == CURLE_TOO_MANY_REDIRECTS) {
    transfer.error = fmt::format("more than {} redirects", transfer.limits.maxRedirects);
  } else if (code == CURLE_UNSUPPORTED_PROTOCOL) {
    // WebRequest::Get has already refused other schemes in the requested address, so this error
    // points to a redirect.
    transfer.error = "redirected to an address that is not fetched: " + reason;
  } else {
    transfer.error = reason;
  }
}

}  // namespace

struct WebWorker::Active {
  std::shared_ptr<WebTransfer> transfer;
  CURL* easy = nullptr;
  char errorText[CURL_ERROR_SIZE] = {};
};

WebWorker& WebWorker::Instance() {
  static WebWorker worker;
  return worker;
}

WebWorker::WebWorker() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
  thread_ = std::jthread([this](std::stop_token stop) { Run(stop); });
}

WebWorker::~WebWorker() {
  thread_.request_stop();
  // Cuts the wait in curl_multi_poll short. The join has to come before the cleanup, because Run
  // uses the multi handle until it returns.
  curl_multi_wakeup(Multi(multi_));
  thread_.join();
  curl_multi_cleanup(Multi(multi_));
}

void WebWorker::Submit(std::shared_ptr<WebTransfer> transfer) {
  {
    std::lock_guard lock(mutex_);
    queued_.push_back(std::move(transfer));
  }
  curl_multi_wakeup(Multi(multi_));
}

void WebWorker::Post(const std::shared_ptr<WebTransfer>& transfer) {
  MainThreadQueue::Post([transfer] {
    // The weak pointer is locked inside the posted callback, so the worker thread never holds a
    // reference that could destroy the request there.
    if (auto request = transfer->request.lock()) request->Complete(*transfer);
  });
}

void WebWorker::Run(std::stop_token stop) {
  // A list keeps addresses stable: curl holds a pointer to each error buffer.
  std::list<Active> active;
  while (!stop.stop_requested()) {
    StartQueued(active);
    DropAborted(active);
    int running = 0;
    curl_multi_perform(Multi(multi_), &running);
    FinishDone(active);
    curl_multi_poll(Multi(multi_), nullptr, 0, kPollMilliseconds, nullptr);
  }
  for (Active& entry : active) {
    curl_multi_remove_handle(Multi(multi_), entry.easy);
    curl_easy_cleanup(entry.easy);
  }
}

void WebWorker::StartQueued(std::list<Active>& active) {
  std::deque<std::shared_ptr<WebTransfer>> starting;
  {
    std::lock_guard lock(mutex_);
    starting.swap(queued_);
  }
  for (auto& transfer : starting) {
    if (transfer->aborted.load()) continue;
    Active& entry = active.emplace_back();
    entry.transfer = std::move(transfer);
    CURL* easy = curl_easy_init();
    entry.easy = easy;
    const WebRequestLimits& limits = entry.transfer->limits;
    curl_easy_setopt(easy, CURLOPT_URL, entry.transfer->url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kAllowedSchemes);
    const bool secure = UrlScheme(entry.transfer->url) == "https";
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, secure ? kSecureSchemes : kAllowedSchemes);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    // curl reads -1 as no limit, so negative values are raised to 0, which follows no redirect.
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(std::max(limits.maxRedirects, 0)));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeoutSeconds * 1000.f));
    // Ends the transfer early when the server announces a larger size; WriteBody catches bodies
    // whose length is not known beforehand.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "VexRoad");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
    // curl keeps only the raw pointer. The entry's shared_ptr holds the transfer alive until the
    // easy handle is cleaned up.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, entry.transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, entry.errorText);
    curl_multi_add_handle(Multi(multi_), easy);
  }
}

void WebWorker::DropAborted(std::list<Active>& active) {
  std::erase_if(active, [this](Active& entry) {
    // No outcome is posted for these: the flag is set by Abort, which has ended the request
    // itself, or by the request's destructor.
    if (!entry.transfer->aborted.load()) return false;
    curl_multi_remove_handle(Multi(multi_), entry.easy);
    curl_easy_cleanup(entry.easy);
    return true;
  });
}

void WebWorker::FinishDone(std::list<Active>& active) {
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    auto found = std::find_if(active.begin(), active.end(), [&](const Active& entry) {
      return entry.easy == message->easy_handle;
    });
    if (found == active.end()) continue;
    // Has to come before the removal, which invalidates the message, and before the cleanup, which
    // frees the handle that Classify queries.
    Classify(*found->transfer, message->data.result, found->easy, found->errorText);
    curl_multi_remove_handle(Multi(multi_), found->easy);
    curl_easy_cleanup(found->easy);
    // The worker writes nothing to the transfer after this point, so the main thread can read the
    // outcome without a lock.
    Post(found->transfer);
    active.erase(found);
  }
}

}  // namespace vex
