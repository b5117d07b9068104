#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/services/config_value.hpp"
#include "engine/tasks/task.hpp"

namespace vex {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailableOther
};
const char* DependencyStatusName(DependencyStatus status);

enum class LastFetchStatus { Success, Failure, Pending };
const char* LastFetchStatusName(LastFetchStatus status);

struct ConfigInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
  std::int64_t fetchTimeMilliseconds = 0;  // wall clock of the last successful fetch; 0 before
};

using ConfigDefault = std::variant<std::string, double, std::int64_t, bool>;

// The remote-configuration service stand-in. Its "server" is `remote_config.json` in the data
// folder (a JSON object of texts, numbers and booleans) or, when a source address is set (the
// command line's remote-config address), that document fetched over http(s). Fetched values
// take effect at Activate. Completions come on the main thread in a later frame; the service
// keeps each task alive until it has delivered, so a caller may attach a continuation and let go.
class RemoteConfig {
 public:
  static constexpr std::string_view kFileName = "remote_config.json";

  // The platform check that comes before the service is used. Answers Available unless a test
  // set another status.
  static std::shared_ptr<Task<DependencyStatus>> CheckDependencies();
  static void SetDependencyStatus(DependencyStatus status);

  static std::shared_ptr<Task<std::monostate>> SetDefaults(
      const std::map<std::string, ConfigDefault>& defaults);
  // Fetches unless the last successful fetch is younger than `cacheSeconds` (0: always fetch).
  // A fetch that fails (unreadable document, no network) completes all the same, with the
  // failure in Info(), and keeps the values fetched before.
  static std::shared_ptr<Task<std::monostate>> Fetch(double cacheSeconds);
  // Makes the fetched values current; true when there were fetched values not yet activated.
  static std::shared_ptr<Task<bool>> Activate();

  static ConfigInfo Info();
  static ConfigValue GetValue(std::string_view key);
  static std::vector<std::string> Keys();

  // An http(s) address to fetch from instead of the data-folder file; empty: the file.
  static void SetSourceUrl(std::string url);
};

}  // namespace vex
