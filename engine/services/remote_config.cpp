/*
 * Keeps remote settings in three layers: defaults given by the game, a fetched set that waits, and
 * the active set that lookups read. Fetch fills the waiting set from an address or a data-folder
 * file, parsing on a worker and ending on the main thread; Activate then moves it into the active
 * set. Each operation returns a task that is delivered through the main-thread queue, never inside
 * the call. A fetch task is delivered on failure too, so the outcome is read from Info.
 */
#include "engine/services/remote_config.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/static_state.hpp"
#include "engine/net/reachability.hpp"
#include "engine/net/web_request.hpp"
#include "engine/services/remote_document.hpp"
#include "engine/storage/data_files.hpp"
#include "engine/storage/file_io.hpp"
#include "engine/tasks/main_thread_queue.hpp"
#include "engine/tasks/task_pool.hpp"

namespace vex {
namespace {

using Values = RemoteValues;

struct ConfigState {
  DependencyStatus dependencyStatus = DependencyStatus::Available;
  std::string sourceUrl;
  // Stored as text, whatever type the caller gave, so defaults and remote values are looked up
  // alike.
  Values defaults;
  std::optional<Values> fetched;  // waiting for Activate
  Values active;
  ConfigInfo info;
  // On the steady clock, so a change of the device's time cannot stretch or shorten the cache
  // period. Empty until a fetch succeeds.
  std::optional<std::chrono::steady_clock::time_point> lastSuccess;
  // Downloads and reads under way, each kept until it has delivered: a fetch started meanwhile
  // (the start-up sequence runs again on reconnection) must not cut off an earlier answer. Held
  // here rather than by themselves, so that what is still under way at exit goes with the state.
  std::vector<std::shared_ptr<void>> underWay;
  bool failureTold = false;  // the first failed fetch is told even in a silenced log
};

ConfigState& State() {
  static ConfigState state;
  return state;
}

// A relaunch (StaticState::ResetAll) puts the service back as a fresh process has it.
const bool kResetRegistered = [] {
  StaticState::RegisterReset([] { State() = ConfigState{}; });
  return true;
}();

// Posting rather than delivering at once gives the caller time to receive the task and attach to
// it. The lambda is mutable so that it can move its own copy of the value out.
template <class T>
void DeliverLater(const std::shared_ptr<Task<T>>& task, T value) {
  MainThreadQueue::Attach();
  MainThreadQueue::Post([task, value]() mutable { task->Deliver(std::move(value)); });
}

std::string TextOf(const ConfigDefault& value) {
  struct Visitor {
    std::string operator()(const std::string& text) const { return text; }
    // Gives the shortest text that reads back as the same number, so 0.5 is stored as "0.5".
    std::string operator()(double number) const { return fmt::format("{}", number); }
    std::string operator()(std::int64_t number) const { return std::to_string(number); }
    std::string operator()(bool flag) const { return flag ? "true" : "false"; }
  };
  return std::visit(Visitor{}, value);
}

// The void pointer lets one list own both downloads and worker reads.
void KeepUnderWay(std::shared_ptr<void> work) {
  State().underWay.push_back(std::move(work));
}

void LetGo(const void* work) {
  // Matches by address; if a reset has already emptied the list, nothing happens.
  std::erase_if(State().underWay, [work](const auto& held) { return held.get() == work; });
}

// Each fetch not answered from the cache ends here. No values means failure, while an empty set is
// a success that holds nothing. A failure leaves the waiting set, the active set and the time of
// the last success as they were.
void EndFetch(const std::shared_ptr<Task<std::monostate>>& task, std::optional<Values> values,
              std::string_view why) {
  ConfigState& state = State();
  if (values) {
    // Replaces an earlier fetched set that was never activated.
    state.fetched = std::move(*values);
    state.info.lastFetchStatus = LastFetchStatus::Success;
    // The wall clock gives a time that can be shown; the steady one below measures the cache
    // period.
    state.info.fetchTimeMilliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(
                                           std::chrono::system_clock::now().time_since_epoch())
                                           .count();
    state.lastSuccess = std::chrono::steady_clock::now();
  } else {
    state.info.lastFetchStatus = LastFetchStatus::Failure;
    // The source is the player's own choice (the command line's address, or the file in the
    // data folder): its first failure reaches them even in a release build.
    const std::string line = fmt::format("Remote configuration fetch failed: {}", why);
    if (!state.failureTold) {
      Log::WriteUnsilenced(LogLevel::Warning, line);
    } else {
      Log::Warning("{}", line);
    }
    state.failureTold = true;
  }
  DeliverLater(task, std::monostate{});
}

// The served document: its text, or the file that holds it.
struct Served {
  std::string text;
  // When set, the document is read from this file and `text` is ignored.
  std::optional<FileLocation> file;
};

// Reads (for a file) and parses the document on a worker, then ends the fetch on the main thread
// with one log line for the document.
void ReadOnWorker(const std::shared_ptr<Task<std::monostate>>& task, Served served,
                  std::string source) {
  // The worker gets its own copy of the source and does not touch the shared state, which needs no
  // lock for that reason.
  auto read = TaskPool::Shared().Run([served = std::move(served)](std::stop_token) {
    // Wrapped in an optional because all returns of the lambda must have one type.
    if (!served.file) return std::optional(ParseRemoteDocument(served.text));
    // Bounded like a download, so that a huge file is refused rather than read.
    const auto bytes = FileIo::ReadAll(*served.file, WebRequestLimits{}.maxBodyBytes);
    if (!bytes) return std::optional<RemoteDocument>();
    return std::optional(ParseRemoteDocument(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size())));
  });
  // Registered before the continuation is attached, so that LetGo finds it whenever that runs.
  KeepUnderWay(read);
  read->Then([task, source = std::move(source)](Task<std::optional<RemoteDocument>>& done) {
    // Three failures are told apart: no result means the task itself failed, an empty optional
    // that the file could not be read, and missing values that the text was not a JSON object.
    std::optional<RemoteDocument>* document = done.Result();
    if (!document) {
      EndFetch(task, std::nullopt, done.Error());
    } else if (!*document) {
      EndFetch(task, std::nullopt, "the file cannot be read");
    } else if (!(*document)->values) {
      EndFetch(task, std::nullopt, fmt::format("{} is not a JSON object", source));
    } else {
      EndFetch(task, AcceptRemoteDocument(std::move(**document), source), {});
    }
    // Done last, because the list may hold the final reference to this read.
    LetGo(&done);
  });
}

}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  return "Unknown";
}

const char* LastFetchStatusName(LastFetchStatus status) {
  switch (status) {
    case LastFetchStatus::Success:
      return "Success";
    case LastFetchStatus::Failure:
      return "Failure";
    case LastFetchStatus::Pending:
      return "Pending";
  }
  return "Unknown";
}

std::shared_ptr<Task<DependencyStatus>> RemoteConfig::CheckDependencies() {
  auto task = std::make_shared<Task<DependencyStatus>>();
  // The status is taken now; setting another one before delivery does not change this answer.
  DeliverLater(task, State().dependencyStatus);
  return task;
}

void RemoteConfig::SetDependencyStatus(DependencyStatus status) {
  State().dependencyStatus = status;
}

std::shared_ptr<Task<std::monostate>> RemoteConfig::SetDefaults(
    const std::map<std::string, ConfigDefault>& defaults) {
  Values& stored = State().defaults;
  // The new defaults replace the old set rather than merge with it, and lookups see them at once,
  // before the task is delivered.
  stored.clear();
  for (const auto& [key, value] : defaults) stored[key] = TextOf(value);
  auto task = std::make_shared<Task<std::monostate>>();
  DeliverLater(task, std::monostate{});
  return task;
}

std::shared_ptr<Task<std::monostate>> RemoteConfig::Fetch(double cacheSeconds) {
  ConfigState& state = State();
  auto task = std::make_shared<Task<std::monostate>>();
  // With 60 seconds allowed, a success 45 seconds ago is reused and one 75 seconds ago is not;
  // zero or less forces a fetch. This comes before the reachability check, so a recent result also
  // serves offline.
  const bool cached = cacheSeconds > 0 && state.lastSuccess &&
                      std::chrono::steady_clock::now() - *state.lastSuccess <
                          std::chrono::duration<double>(cacheSeconds);
  if (cached) {
    DeliverLater(task, std::monostate{});
    return task;
  }
  if (!Reachability::IsReachable()) {
    EndFetch(task, std::nullopt, "the network is not reachable");
    return task;
  }
  if (state.sourceUrl.empty()) {
    if (!DataFiles::Exists(kFileName)) {
      // This counts as a success, so activating it clears remote values from an earlier fetch.
      EndFetch(task, Values{}, {});  // the server holds no values: the defaults rule
      return task;
    }
    auto file = DataFiles::LocationOf(kFileName);
    if (!file) {
      EndFetch(task, std::nullopt, "the file cannot be read");
      return task;
    }
    ReadOnWorker(task, Served{.text = {}, .file = std::move(file)}, std::string(kFileName));
    return task;
  }
  auto download = WebRequest::Get(state.sourceUrl);
  KeepUnderWay(download);
  download->OnCompleted([task](WebRequest& request) {
    if (request.Result() == WebResult::Success) {
      // The text goes into a string of its own, since the request is let go below while the worker
      // is still parsing.
      ReadOnWorker(task, Served{.text = request.Text(), .file = std::nullopt}, request.Url());
    } else {
      EndFetch(task, std::nullopt,
               fmt::format("{} ({})", request.Error(), WebResultName(request.Result())));
    }
    LetGo(&request);
  });
  return task;
}

std::shared_ptr<Task<bool>> RemoteConfig::Activate() {
  ConfigState& state = State();
  const bool activated = state.fetched.has_value();
  // The waiting set is moved out and cleared, so a second call without a new fetch reports false
  // and keeps the active values.
  if (activated) {
    state.active = std::move(*state.fetched);
    state.fetched.reset();
  }
  auto task = std::make_shared<Task<bool>>();
  DeliverLater(task, activated);
  return task;
}

ConfigInfo RemoteConfig::Info() {
  return State().info;
}

// The active value wins, then the default, then an empty static value. With a default of "1" and a
// remote "2", the result is "2" marked Remote, and it carries "1" along as its default. A fetched
// set not yet activated is not consulted.
ConfigValue RemoteConfig::GetValue(std::string_view key) {
  const ConfigState& state = State();
  auto fallback = state.defaults.find(key);
  std::optional<std::string> defaultText;
  if (fallback != state.defaults.end()) defaultText = fallback->second;
  if (auto remote = state.active.find(key); remote != state.active.end()) {
    return ConfigValue(std::string(key), remote->second, ValueSource::Remote, defaultText);
  }
  if (defaultText)
    return ConfigValue(std::string(key), *defaultText, ValueSource::Default, std::nullopt);
  return ConfigValue(std::string(key), "", ValueSource::Static, std::nullopt);
}

std::vector<std::string> RemoteConfig::Keys() {
  const ConfigState& state = State();
  std::vector<std::string> keys;
  for (const auto& [key, value] : state.active) keys.push_back(key);
  for (const auto& [key, value] : state.defaults) {
    // Skips keys already taken from the active set, so a key present in both is listed once.
    if (!state.active.contains(key)) keys.push_back(key);
  }
  // Sorted again because the two runs were joined: active "b" and default "a" would otherwise come
  // out as "b", "a".
  std::sort(keys.begin(), keys.end());
  return keys;
}

// An empty address makes Fetch use the data-folder file.
void RemoteConfig::SetSourceUrl(std::string url) {
  State().sourceUrl = std::move(url);
}

}  // namespace vex
